#pragma once
// Where the pump's samples go. The player calls Start and Stop on the user-interface thread
// and they return at once; the work happens where the output pulls.

#include "SoundPump.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class TSoundOutput
{
public:
    virtual ~TSoundOutput() = default;
    // Pull from the pump with this ticket, from now on, until Stop; drops what an earlier
    // start left queued.
    virtual void Start(std::uint64_t ticket) = 0;
    // Stop pulling and drop what is queued.
    virtual void Stop() = 0;
};

// The default sound output: a stream of our own to the sound server (PulseAudio, or PipeWire's
// pulse server) on a thread of its own, so that a stall of the user-interface thread is no gap
// in the music. Where there is no server, or it refuses or goes away, the silent output takes
// the tune's samples at real-time pace instead; each new start asks the server again.
std::unique_ptr<TSoundOutput> MakeDeviceOutput(std::shared_ptr<TSoundPump> pump);

// For tests: pulls only when asked, on the caller's thread, exactly as a sink would.
class TCaptureOutput : public TSoundOutput
{
public:
    explicit TCaptureOutput(std::shared_ptr<TSoundPump> pump) : pump_(std::move(pump)) {}
    void Start(std::uint64_t ticket) override;
    void Stop() override;

    // Interleaved stereo samples, up to `frames` frames; fewer when the pump gives no more.
    std::vector<std::int16_t> Capture(std::size_t frames);
    bool Running() const { return running_; }
    int Starts() const { return starts_; }

private:
    std::shared_ptr<TSoundPump> pump_;
    std::uint64_t ticket_ = 0;
    bool running_ = false;
    int starts_ = 0;
};
