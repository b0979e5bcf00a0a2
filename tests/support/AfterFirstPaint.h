#pragma once
// Calls back once a window's first paint has been handled and reached the screen, before what
// the program left for its idle moment after that paint.

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget& window, std::function<void()> then) : then_(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && then_) {
            watched->removeEventFilter(this);
            // Queued before anything the paint itself leaves for later.
            QTimer::singleShot(0, this, std::move(then_));
        }
        return false;
    }

private:
    std::function<void()> then_;
};
