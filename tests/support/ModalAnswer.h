#pragma once
// Answers the modal dialogs a test opens: records what each showed, then presses a button by
// its text (or the close box, or Escape). A dialog left open longer than the watchdog's time
// is closed and reported, so no test hangs.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <string>
#include <vector>

class QWindow;

struct SeenDialog
{
    std::string caption;
    std::string text;
    QPoint place;
    int width = 0;
    int height = 0;
    // Where the text stands in the box, and the pixel size of its letters.
    QRect textRect;
    int textPixels = 0;
    std::vector<std::string> buttons;
    std::string defaultButton;
    bool hasIcon = false;
    // The window the dialog belongs to (stays above), if any.
    const QWindow* owner = nullptr;
};

class ModalAnswer : public QObject
{
public:
    static constexpr const char* CloseBox = "<close box>";
    static constexpr const char* Escape = "<escape>";

    // Answers every dialog with `answer` until destroyed.
    explicit ModalAnswer(std::string answer);

    std::vector<SeenDialog> seen;
    bool watchdogFired = false;

private:
    void Poll();
    std::string answer_;
    QTimer timer_;
    // Guarded: a later dialog may be built where a closed one was.
    QPointer<QObject> current_;
    int ticksOpen_ = 0;
};
