/*
 * Hands decoded frames to the sink that holds the current ticket. Load puts a stream in place,
 * Start makes it available under a new ticket, and each pull checks both under the mutex before
 * reading.
 */
#include "SoundPump.h"

#include "MMSystem.h"

std::unique_ptr<TMp3Stream> TSoundPump::Load(std::unique_ptr<TMp3Stream> stream)
{
    const std::lock_guard lock(mutex_);
    started_ = false;
    // After the swap the old stream belongs to the caller, so it is closed outside the lock.
    std::swap(stream_, stream);
    return stream;
}

std::unique_ptr<TMp3Stream> TSoundPump::Unload()
{
    return Load(nullptr);
}

std::uint64_t TSoundPump::Start()
{
    const std::lock_guard lock(mutex_);
    started_ = stream_ != nullptr;
    // The ticket advances even with no stream loaded, which still shuts out sinks of earlier
    // starts.
    return ++ticket_;
}

void TSoundPump::Stop()
{
    const std::lock_guard lock(mutex_);
    started_ = false;
}

std::size_t TSoundPump::Pull(std::uint64_t ticket, std::int16_t* samples, std::size_t frames)
{
    // Called without holding mutex_, which PullUnscaled locks itself and which is not recursive;
    // scaling then runs outside the lock.
    const std::size_t read = PullUnscaled(ticket, samples, frames);
    ScaleFrames(samples, read, SplitVolume(WaveOutVolume()));
    return read;
}

std::size_t TSoundPump::PullUnscaled(std::uint64_t ticket, std::int16_t* samples,
                                     std::size_t frames)
{
    const std::lock_guard lock(mutex_);
    if (!started_ || ticket != ticket_ || stream_ == nullptr) {
        return 0;
    }
    return stream_->Read(samples, frames);
}

bool TSoundPump::Loaded() const
{
    const std::lock_guard lock(mutex_);
    return stream_ != nullptr;
}

bool TSoundPump::Playing() const
{
    const std::lock_guard lock(mutex_);
    return started_ && stream_ != nullptr && !stream_->AtEnd();
}

std::int64_t TSoundPump::Position() const
{
    const std::lock_guard lock(mutex_);
    return stream_ != nullptr ? stream_->Position() : 0;
}
