#pragma once
// The output to the sound server: one stream of our own per tune, on the output's own thread,
// asked for two seconds at a time into six seconds of the server's buffer, so the thread
// sleeps two seconds between writes whatever the sink does; a change of volume writes again
// what has not been played yet. A stop drops
// the stream and the sound it holds at once.
// What the server cannot take (no server, a refusal, a server gone mid-tune, no libpulse)
// goes to the fallback output; the next start asks the server again.

#include "SoundOutput.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

struct pa_mainloop;
struct pollfd;

class TPulseOutput : public TSoundOutput
{
public:
    TPulseOutput(std::shared_ptr<TSoundPump> pump, std::unique_ptr<TSoundOutput> fallback);
    ~TPulseOutput() override;
    TPulseOutput(const TPulseOutput&) = delete;
    TPulseOutput& operator=(const TPulseOutput&) = delete;

    void Start(std::uint64_t ticket) override;
    void Stop() override;

private:
    // What the user-interface thread asks of the output thread; the newest wins.
    struct TRequests
    {
        bool start = false;
        bool stop = false;
        std::uint64_t ticket = 0;
        bool volumeChanged = false;
        bool quit = false;
        bool Any() const { return start || stop || volumeChanged || quit; }
    };
    class TWorker;

    void Post(const TRequests& requests);
    void Run();
    void RunWithoutServer();
    static int Poll(pollfd* fds, unsigned long count, int timeout, void* self);

    std::shared_ptr<TSoundPump> pump_;
    std::unique_ptr<TSoundOutput> fallback_;
    std::mutex mutex_;
    std::condition_variable wake_; // where there is no main loop to wake
    TRequests requests_;
    pa_mainloop* loop_ = nullptr;
    std::thread thread_; // started at the first tune, which also loads libpulse
    std::unique_ptr<class TWaveVolumeWatch> volumeWatch_;
};
