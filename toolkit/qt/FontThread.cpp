/*
 * Loads fontconfig, then Qt's font list, on one thread that waits in between until the application
 * exists or the owner is ending.
 */
#include "qt/FontThread.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>

// The thread is the last member declared, so the lock and flags exist before Run uses them.
TFontThread::TFontThread() : thread_([this] { Run(); }) {}

TFontThread::~TFontThread()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void TFontThread::PlatformReady()
{
    {
        const std::lock_guard lock(mutex_);
        platformReady_ = true;
    }
    wake_.notify_one();
}

void TFontThread::Run()
{
    FcInit();
    {
        std::unique_lock lock(mutex_);
        // Qt's font database needs its application; a program ending before then lists none.
        wake_.wait(lock, [this] { return platformReady_ || stopping_; });
        // With both flags set the fonts are still listed, and the destructor waits for that.
        if (!platformReady_) {
            return;
        }
    }
    QFontDatabase::families();
}
