#pragma once
// What the start-up benchmark's two probes report once their window has first been painted.

#include <QObject>
#include <QPaintEvent>
#include <QWidget>
#include <functional>

// Watches a window's paints; the first one for which `ready` holds ends the process after
// printing the monotonic clock (nanoseconds) and the resident memory (kilobytes). Then
// `shown`, when given, confirms what the window showed: the process fails if it does not hold.
// With `then`, the process goes on instead (after the check), and `then` runs.
class FirstPaintProbe : public QObject
{
public:
    using Check = std::function<bool(const QPaintEvent&)>;
    using Then = std::function<void()>;
    FirstPaintProbe(QWidget* window, Check ready, std::function<bool()> shown = {}, Then then = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    Check ready_;
    std::function<bool()> shown_;
    Then then_;
    bool done_ = false;
};
