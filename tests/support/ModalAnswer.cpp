/*
 * Plays the user for a test: on each timer tick Poll looks for a visible active modal widget,
 * notes a newly met one in seen and then applies the answer. Ticks arrive only while an event loop
 * runs, which a dialog's own modal loop provides while the test's code waits for it to return.
 */
#include "ModalAnswer.h"

#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

namespace {
constexpr int kPollMs = 5;
constexpr int kWatchdogTicks = 2000; // ten seconds
} // namespace

ModalAnswer::ModalAnswer(std::string answer) : answer_(std::move(answer))
{
    connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
    timer_.start(kPollMs);
}

void ModalAnswer::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
    // One dialog can stay open over many ticks; it is noted on the first, and its tick count
    // starts from zero there.
    if (modal != current_) {
        current_ = modal;
        ticksOpen_ = 0;
        SeenDialog dialog;
        dialog.caption = modal->windowTitle().toStdString();
        if (auto* text = modal->findChild<QLabel*>("text")) {
            dialog.text = text->text().toStdString();
            dialog.textRect = QRect(text->mapTo(modal, QPoint(0, 0)), text->size());
            dialog.textPixels = QFontInfo(text->font()).pixelSize();
        }
        dialog.hasIcon = modal->findChild<QLabel*>("icon") != nullptr;
        dialog.place = modal->pos();
        dialog.width = modal->width();
        dialog.height = modal->height();
        // Without a native window there is no transient parent to ask for, and owner stays null.
        if (const QWindow* window = modal->windowHandle()) {
            dialog.owner = window->transientParent();
        }
        for (auto* button : modal->findChildren<QPushButton*>()) {
            dialog.buttons.push_back(button->text().toStdString());
            if (button->isDefault()) {
                dialog.defaultButton = button->text().toStdString();
            }
        }
        seen.push_back(dialog);
    }
    // An answer that matches no button leaves the dialog open, so the count climbs until tick 2001
    // closes it.
    if (++ticksOpen_ > kWatchdogTicks) {
        watchdogFired = true;
        modal->close();
        return;
    }
    if (answer_ == CloseBox) {
        modal->close();
    } else if (answer_ == Escape) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(modal, &press);
    } else {
        for (auto* button : modal->findChildren<QPushButton*>()) {
            if (button->text().toStdString() == answer_) {
                button->click();
                // The click can end the dialog and its buttons, so the rest of the list is not
                // touched.
                return;
            }
        }
    }
}
