#pragma once
// Modal message boxes: one small dialog of our own with an icon, a caption, text wrapped at
// word boundaries to half the screen width, and a row of buttons; each lies whole on the screen.

#include <QDialog>
#include <initializer_list>
#include <string>
#include <vector>

enum TMsgDlgType
{
    mtInformation
};
enum TMsgDlgBtn
{
    mbYes,
    mbNo,
    mbOK
};
using TMsgDlgButtons = std::initializer_list<TMsgDlgBtn>;

enum TModalResult
{
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrYes = 6,
    mrNo = 7
};

// The dialog itself; the calls below build and run it.
class TMessageDialog : public QDialog
{
public:
    enum class Icon
    {
        None,
        Information,
        Error
    };

    TMessageDialog(const std::string& caption, const std::string& text, Icon icon,
                   const std::vector<TMsgDlgBtn>& buttons);
    // Runs it modally at the given screen point, or centred on the screen when x or y is
    // negative, and repaints what it covered of our forms once it is gone.
    TModalResult Run(int x = -1, int y = -1);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void BelongToOpener();

    TMsgDlgBtn cancelButton_;
    bool hasCancel_ = false;
};

// Plain box, no icon, the application's title as caption, one OK button.
void ShowMessage(const std::string& text);
TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                        int helpContext);
TModalResult MessageDlgPosHelp(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                               int helpContext, int x, int y, const std::string& helpFileName);
// Stop icon, the application's title as caption, one OK button.
void ShowErrorBox(const std::string& text);
