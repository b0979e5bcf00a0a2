#include "SilentOutput.h"

#include <algorithm>
#include <pthread.h>

namespace {

// Seldom: a wake-up of a thread costs more than decoding the sound it carries.
constexpr auto kTick = std::chrono::seconds(1);
// Decoded a piece at a time, so that the window's calls into the player, which wait for the
// pump, never wait long.
constexpr std::size_t kPullFrames = kSampleRate / 10;

} // namespace

TSilentOutput::~TSilentOutput()
{
    {
        // Set under the mutex so the thread cannot miss it between its check and its wait; the
        // lock must be gone before the join, as Run needs it to finish.
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void TSilentOutput::Start(std::uint64_t ticket)
{
    {
        const std::lock_guard lock(mutex_);
        ticket_ = ticket;
        running_ = true;
        since_ = std::chrono::steady_clock::now();
        framesTaken_ = 0;
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { Run(); });
        }
    }
    wake_.notify_all();
}

void TSilentOutput::Stop()
{
    const std::lock_guard lock(mutex_);
    running_ = false;
}

void TSilentOutput::Run()
{
    pthread_setname_np(pthread_self(), "silent output");
    std::unique_lock lock(mutex_);
    while (!quit_) {
        if (!running_) {
            wake_.wait(lock);
            continue;
        }
        wake_.wait_for(lock, kTick);
        if (running_ && !quit_) {
            running_ = TakeDue(lock);
        }
    }
}

bool TSilentOutput::TakeDue(std::unique_lock<std::mutex>& lock)
{
    const auto elapsed = std::chrono::steady_clock::now() - since_;
    const std::int64_t due =
        std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() * kSampleRate /
        1'000'000;
    pulled_.resize(kPullFrames * kChannels);
    const std::uint64_t ticket = ticket_;
    while (framesTaken_ < due) {
        const auto want = static_cast<std::size_t>(
            std::min<std::int64_t>(due - framesTaken_, std::int64_t{kPullFrames}));
        // The pump guards itself; a start or stop meanwhile must not wait for the decoding.
        lock.unlock();
        const std::size_t got = pump_->Pull(ticket, pulled_.data(), want);
        lock.lock();
        if (ticket != ticket_) {
            return running_;
        }
        framesTaken_ += static_cast<std::int64_t>(got);
        if (got < want) {
            return false;
        }
    }
    return true;
}
