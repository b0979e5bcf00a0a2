#include "Karunia.h"

#include "Desktop.h"
#include "Forms.h"
#include "GraphicControls.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

void CreateForms()
{
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    Application->CreateForm(Form4);
    Application->CreateForm(Form5);
    Application->CreateForm(Form6);
}

namespace {

// Window managers and docks draw this in the title bar, taskbar and window switcher.
QIcon ProgramIcon()
{
    QIcon icon;
    // Raw pixels, like all our pictures: decoding a PNG would load Qt's image plugins.
    for (const int size : {16, 32, 48, 64, 128}) {
        icon.addPixmap(
            QPixmap::fromImage(StoredPicture(QStringLiteral(":/icon/%1.argb32").arg(size))));
    }
    return icon;
}

} // namespace

int RunProgram(int argc, char** argv, const std::function<void()>& beforeRun)
{
    // The program reads no command line, so Qt gets only its name: options such as -reverse,
    // -style or -platform change nothing.
    static char fallbackName[] = "karunia";
    char* name = argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName;
    int qtArgc = 1;
    char* qtArgv[] = {name, nullptr};
    PreferPlatform();
    QApplication qt(qtArgc, qtArgv);
    QGuiApplication::setDesktopFileName(QStringLiteral(KARUNIA_APP_ID));
    QGuiApplication::setWindowIcon(ProgramIcon());
    TApplication application(name);
    application.SetDesktop(FitDesktop(kDesignExtent));
    application.Initialize();
    CreateForms();
    if (beforeRun) {
        beforeRun();
    }
    application.Run();
    return 0;
}
