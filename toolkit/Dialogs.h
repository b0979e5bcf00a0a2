#pragma once
// Modal message boxes, each built from the toolkit's one message box and owned by the window
// that opened it.

#include "UITypes.h"

#include <string>

// Plain box, no icon, the application's title as caption, one OK button.
void ShowMessage(const std::string& text);
TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                        int helpContext);
// At a designed place of the screen.
TModalResult MessageDlgPosHelp(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                               int helpContext, int x, int y, const std::string& helpFileName);
// Stop icon, the application's title as caption, one OK button.
void ShowErrorBox(const std::string& text);
