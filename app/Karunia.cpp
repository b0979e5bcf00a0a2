#include "Karunia.h"

#include "Application.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"

#include <QApplication>

void CreateForms()
{
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    Application->CreateForm(Form4);
    Application->CreateForm(Form5);
    Application->CreateForm(Form6);
}

int RunProgram(int argc, char** argv, const std::function<void()>& beforeRun)
{
    // The program reads no command line, so Qt gets only its name: options such as -reverse,
    // -style or -platform change nothing.
    static char fallbackName[] = "karunia";
    char* name = argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName;
    int qtArgc = 1;
    char* qtArgv[] = {name, nullptr};
    QApplication qt(qtArgc, qtArgv);
    TApplication application(name);
    application.Initialize();
    CreateForms();
    if (beforeRun) {
        beforeRun();
    }
    application.Run();
    return 0;
}
