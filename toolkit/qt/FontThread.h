#pragma once
// Font work ahead of need, on a thread of its own. Fontconfig reads its configuration (some
// hundred files) at the first font, and Qt then lists every font: together longer than the
// rest of start-up. The thread does both while Qt connects to the display and the forms are
// made, so the title's first measurement finds them done. Qt keeps that font database for all
// threads, behind a lock; the fonts a paint draws with are each thread's own, so every pixel is
// still drawn on the window's thread, as before.

#include <condition_variable>
#include <mutex>
#include <thread>

class TFontThread
{
public:
    // Starts fontconfig at once.
    TFontThread();
    // Waits for the thread.
    ~TFontThread();
    TFontThread(const TFontThread&) = delete;
    TFontThread& operator=(const TFontThread&) = delete;

    // Qt's application exists: the thread may list the fonts.
    void PlatformReady();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    bool platformReady_ = false;
    bool stopping_ = false;
    std::thread thread_;
};
