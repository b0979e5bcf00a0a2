#include "Karunia.h"

#include "Forms.h"
#include "Icon.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"

#include <string>
#include <vector>

void CreateForms()
{
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    Application->CreateForm(Form4);
    Application->CreateForm(Form5);
    Application->CreateForm(Form6);
    Application->SetMusicForm(Form6);
}

namespace {

// Window managers and docks draw this in the title bar, taskbar and window switcher. Raw
// pixels, like all our pictures: decoding a PNG would load Qt's image plugins.
std::vector<std::string> ProgramIcon()
{
    return {std::begin(kIconPictures), std::end(kIconPictures)};
}

} // namespace

int RunProgram(int argc, char** argv, const std::function<void()>& beforeRun)
{
    TApplication application(argc > 0 && argv[0] != nullptr ? argv[0] : "karunia");
    application.SetIcon(ProgramIcon());
    application.SetDesignExtent(kDesignExtent);
    application.Initialize();
    CreateForms();
    if (beforeRun) {
        beforeRun();
    }
    application.Run();
    return 0;
}
