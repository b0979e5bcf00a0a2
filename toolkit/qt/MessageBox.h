#pragma once
// The one message box of the toolkit: an icon, a caption, text wrapped at word boundaries to
// half the screen width, and a row of buttons; it lies whole on the screen.

#include "UITypes.h"

#include <QDialog>
#include <string>
#include <vector>

class TWindowStack;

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
    // negative, above our other windows, and repaints what it covered of them once it is gone.
    TModalResult Run(TWindowStack& windows, int x = -1, int y = -1);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void BelongTo(QWidget* opener);

    TMsgDlgBtn cancelButton_;
    bool hasCancel_ = false;
};

// Stop icon, one OK button.
void RunErrorBox(const std::string& caption, const std::string& text, TWindowStack& windows);
