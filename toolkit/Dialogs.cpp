#include "Dialogs.h"

#include "Forms.h"
#include "qt/Desktop.h"
#include "qt/MessageBox.h"
#include "qt/QtTypes.h"

#include <vector>

namespace {

// A given point is a designed place, counted from where the design stands.
QPoint OnScreen(int x, int y)
{
    const TDesktopFit& fit = Application->Desktop();
    return ToQPoint(fit.Origin) + ScaledPoint(QPoint(x, y), fit.Scale);
}

TModalResult RunBox(TMessageDialog& dialog, int x = -1, int y = -1)
{
    if (x < 0 || y < 0) {
        return dialog.Run(Application->Windows());
    }
    const QPoint place = OnScreen(x, y);
    return dialog.Run(Application->Windows(), place.x(), place.y());
}

// The one dialog type the program asks for: the information box.
TModalResult RunDialog(const std::string& text, TMsgDlgType /*type*/, TMsgDlgButtons buttons, int x,
                       int y)
{
    TMessageDialog dialog("Information", text, TMessageDialog::Icon::Information,
                          std::vector<TMsgDlgBtn>(buttons));
    return RunBox(dialog, x, y);
}

} // namespace

void ShowMessage(const std::string& text)
{
    TMessageDialog dialog(Application->Title(), text, TMessageDialog::Icon::None, {mbOK});
    RunBox(dialog);
}

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                        int /*helpContext*/)
{
    return RunDialog(text, type, buttons, -1, -1);
}

TModalResult MessageDlgPosHelp(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                               int /*helpContext*/, int x, int y,
                               const std::string& /*helpFileName*/)
{
    // No help button is offered, so the help file is never opened.
    return RunDialog(text, type, buttons, x, y);
}

void ShowErrorBox(const std::string& text)
{
    RunErrorBox(Application->Title(), text, Application->Windows());
}
