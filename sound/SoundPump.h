#pragma once
// The samples every sink pulls: the open stream's frames while it plays, at the wave volume.
// The user-interface thread loads, starts and stops it; a sink's thread pulls. One mutex
// guards it, held only for one pull's decoding.

#include "Mp3Stream.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

class TSoundPump
{
public:
    // A new stream, not yet playing; the one loaded before comes back to be closed.
    std::unique_ptr<TMp3Stream> Load(std::unique_ptr<TMp3Stream> stream);
    std::unique_ptr<TMp3Stream> Unload();

    // Starting gives a new ticket: a sink pulls with the ticket of the start that started it,
    // so a sink still running from an earlier start never takes the new stream's frames.
    std::uint64_t Start();
    void Stop();

    // Up to `frames` stereo frames for the holder of the ticket; 0 when stopped, at the end of
    // the stream, or for an old ticket.
    std::size_t Pull(std::uint64_t ticket, std::int16_t* samples, std::size_t frames);
    // The same frames before the wave volume, for an output that keeps them to rescale.
    std::size_t PullUnscaled(std::uint64_t ticket, std::int16_t* samples, std::size_t frames);

    bool Loaded() const;
    // Started and not yet at the end of its stream.
    bool Playing() const;
    std::int64_t Position() const;

private:
    mutable std::mutex mutex_;
    std::unique_ptr<TMp3Stream> stream_;
    bool started_ = false;
    std::uint64_t ticket_ = 0;
};
