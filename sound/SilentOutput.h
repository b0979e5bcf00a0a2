#pragma once
// The output of a machine without sound: takes the samples a device would have played by now,
// once a second on a thread of its own, and drops them, so a tune plays out in its own time.

#include "SoundOutput.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class TSilentOutput : public TSoundOutput
{
public:
    explicit TSilentOutput(std::shared_ptr<TSoundPump> pump) : pump_(std::move(pump)) {}
    ~TSilentOutput() override;
    TSilentOutput(const TSilentOutput&) = delete;
    TSilentOutput& operator=(const TSilentOutput&) = delete;

    // Safe from any thread.
    void Start(std::uint64_t ticket) override;
    void Stop() override;

private:
    void Run();
    // Takes what is due; false once the pump runs dry.
    bool TakeDue(std::unique_lock<std::mutex>& lock);

    std::shared_ptr<TSoundPump> pump_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool running_ = false;
    bool quit_ = false;
    std::uint64_t ticket_ = 0;
    std::chrono::steady_clock::time_point since_;
    std::int64_t framesTaken_ = 0;
    std::vector<std::int16_t> pulled_; // the same buffer for every pull, on the thread only
    std::thread thread_;               // started at the first tune
};
