/*
 * An event filter waits for the first paint its ready check accepts, then leaves the rest to a
 * zero-delay timer. There it either runs the follow-up or prints the figures and ends the process.
 * The exit status carries the result of the shown check.
 */
#include "Probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace {

// Gives 0 when the status file or its VmRSS line cannot be read.
long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

} // namespace

// The window is the probe's parent and deletes it, so callers can create it with new and keep no
// pointer.
FirstPaintProbe::FirstPaintProbe(QWidget* window, Check ready, std::function<bool()> shown,
                                 Then then)
    : QObject(window), window_(window), ready_(std::move(ready)), shown_(std::move(shown)),
      then_(std::move(then))
{
    window_->installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event)
{
    // done_ is set before the timer fires, so paints arriving in between cannot report twice.
    if (watched == window_ && event->type() == QEvent::Paint && !done_ &&
        ready_(static_cast<const QPaintEvent&>(*event))) {
        done_ = true;
        // After the paint has been handled and flushed to the screen.
        QTimer::singleShot(0, this, [this] {
            if (then_) {
                if (shown_ && !shown_()) {
                    std::_Exit(1);
                }
                then_();
                return;
            }
            // Printed ahead of the dump and the shown check, so neither adds to the figures.
            std::printf("%lld %ld\n", MonotonicNanoseconds(), ResidentKilobytes());
            std::fflush(stdout);
            // The mappings at that moment, to see where the memory goes (heap, pictures, ...).
            if (const char* dump = std::getenv("KARUNIA_PROBE_SMAPS")) {
                std::ifstream in("/proc/self/smaps");
                std::ofstream out(dump);
                out << in.rdbuf();
            }
            // _Exit flushes no stdio buffers, hence the fflush above.
            std::_Exit(!shown_ || shown_() ? 0 : 1);
        });
    }
    return false;
}
