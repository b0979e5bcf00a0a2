/*
 * Runs a precise Qt timer whose timeouts hand OnTimer to DispatchEvent. Real changes of state or
 * interval go through one restart, which begins a full new interval.
 */
#include "Timer.h"

#include "Forms.h"

TTimer::TTimer(QObject* owner) : QObject(owner)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { DispatchEvent(OnTimer); });
    Restart();
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled_ != enabled) {
        enabled_ = enabled;
        Restart();
    }
}

void TTimer::SetInterval(int milliseconds)
{
    if (interval_ != milliseconds) {
        interval_ = milliseconds;
        Restart();
    }
}

void TTimer::Restart()
{
    timer_.stop();
    // Zero or a negative interval keeps the timer stopped, even while enabled.
    if (enabled_ && interval_ > 0) {
        timer_.start(interval_);
    }
}
