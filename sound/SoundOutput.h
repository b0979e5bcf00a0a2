#pragma once
// Where the pump's samples go. The player calls Start and Stop on the user-interface thread
// and they return at once; the work happens where the output pulls.

#include "SoundPump.h"

#include <cstdint>
#include <memory>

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
