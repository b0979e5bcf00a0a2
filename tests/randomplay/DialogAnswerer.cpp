/*
 * Watches the whole application's events for modal dialogs being shown, counts each by its masked
 * first line, and queues Answer to run from the event loop. Answer makes one random choice and
 * queues itself again, until it finds the box gone or runs out of attempts. The counts and the
 * failure text are kept for the caller to read.
 */
#include "DialogAnswerer.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <iostream>
#include <vector>

namespace {

// A box that no answer closes would hang the run.
constexpr int kMaxAttempts = 50;

constexpr const char* kNo = "&No";

std::string FirstLine(const QDialog& dialog)
{
    const auto* text = dialog.findChild<QLabel*>("text");
    const QString all = text != nullptr ? text->text() : QString();
    // Scores differ only in their numbers.
    QString first = all.section('\n', 0, 0).left(60);
    // Each digit becomes one #, so 15 and 27 share an entry while 7 and 100 do not.
    for (QChar& c : first) {
        if (c.isDigit()) {
            c = '#';
        }
    }
    return first.toStdString();
}

} // namespace

// The generator is kept by reference, so it must outlive this object, and every pick advances the
// caller's sequence.
DialogAnswerer::DialogAnswerer(std::mt19937_64& random, bool trace) : random_(random), trace_(trace)
{
    qApp->installEventFilter(this);
}

DialogAnswerer::~DialogAnswerer()
{
    qApp->removeEventFilter(this);
}

bool DialogAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog != nullptr && dialog->isModal()) {
            ++seen_[FirstLine(*dialog)];
            if (trace_) {
                std::cout << "  dialog: " << FirstLine(*dialog) << std::endl;
            }
            // The box may be deleted before the timer fires; the QPointer then reads as null.
            QPointer<QDialog> guarded(dialog);
            // Inside the box's own loop, once it is up.
            QTimer::singleShot(0, this, [this, guarded] { Answer(guarded, 1); });
        }
    }
    return QObject::eventFilter(watched, event);
}

void DialogAnswerer::Answer(const QPointer<QDialog>& dialog, int attempt)
{
    // Success is noticed one call late: the answer that closed the box is counted by the attempt
    // after it.
    if (dialog.isNull() || !dialog->isVisible()) {
        ++answered_;
        return;
    }
    if (attempt > kMaxAttempts) {
        failure_ = "a box stayed open after " + std::to_string(kMaxAttempts) +
                   " answers: " + FirstLine(*dialog);
        // Forces the box shut so that the run can go on to report the failure; it is not counted
        // as answered.
        dialog->done(QDialog::Rejected);
        return;
    }
    std::vector<QPushButton*> buttons;
    bool hasNo = false;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == kNo) {
            hasNo = true;
        } else {
            buttons.push_back(button);
        }
    }
    // Enter and Space press the default button, which is never No.
    enum Way
    {
        Click,
        Enter,
        Space,
        Escape,
        CloseBox
    };
    std::vector<Way> ways{Enter, Space, CloseBox};
    if (!buttons.empty()) {
        ways.push_back(Click);
    }
    // Where there is a No button, Escape would mean No, so it is left out.
    if (!hasNo) {
        ways.push_back(Escape);
    }
    const Way way = ways[std::uniform_int_distribution<std::size_t>(0, ways.size() - 1)(random_)];
    QWindow* window = dialog->windowHandle();
    switch (way) {
    case Click:
        buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(random_)]
            ->click();
        break;
    case Enter:
        QTest::keyClick(window, Qt::Key_Return);
        break;
    case Space:
        QTest::keyClick(window, Qt::Key_Space);
        break;
    case Escape:
        QTest::keyClick(window, Qt::Key_Escape);
        break;
    case CloseBox:
        dialog->close();
        break;
    }
    // Queued rather than called directly, so the answer's own events are handled before the box is
    // looked at again.
    QTimer::singleShot(0, this, [this, dialog, attempt] { Answer(dialog, attempt + 1); });
}
