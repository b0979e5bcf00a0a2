#pragma once
// What the start-up benchmark's two probes report once their window has first been painted.

#include <QObject>
#include <QWidget>
#include <functional>

// Watches a window's paints; the first one for which `ready` holds ends the process after
// printing the monotonic clock (nanoseconds) and the resident memory (kilobytes).
class FirstPaintProbe : public QObject
{
public:
    FirstPaintProbe(QWidget* window, std::function<bool()> ready);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<bool()> ready_;
    bool done_ = false;
};
