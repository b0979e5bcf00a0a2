#pragma once
// The last frames an output wrote, unscaled, so that it can write them again at a new volume:
// a ring of a fixed size, never moved nor grown while playing.

#include "Mp3Stream.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class TSoundHistory
{
public:
    explicit TSoundHistory(std::size_t frames) : frames_(frames), ring_(frames * kChannels) {}

    void Clear() { end_ = 0; }
    // Frames written since the last Clear.
    std::int64_t End() const { return end_; }
    // The first of them still kept.
    std::int64_t Start() const
    {
        return std::max<std::int64_t>(0, end_ - static_cast<std::int64_t>(frames_));
    }

    // Interleaved stereo frames, after those written before.
    void Append(std::span<const std::int16_t> samples)
    {
        // Of more than the ring holds, only the last frames stay.
        const std::size_t kept = std::min(samples.size(), ring_.size());
        end_ += static_cast<std::int64_t>((samples.size() - kept) / kChannels);
        samples = samples.last(kept);
        for (std::size_t done = 0; done < samples.size();) {
            const std::size_t at = Slot(end_);
            const std::size_t part = std::min(samples.size() - done, ring_.size() - at);
            std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(done), part,
                        ring_.begin() + static_cast<std::ptrdiff_t>(at));
            done += part;
            end_ += static_cast<std::int64_t>(part / kChannels);
        }
    }

    // The frames from `from` on, as many as `out` holds; all of them between Start and End.
    void CopyOut(std::int64_t from, std::span<std::int16_t> out) const
    {
        for (std::size_t done = 0; done < out.size();) {
            const std::size_t at = Slot(from);
            const std::size_t part = std::min(out.size() - done, ring_.size() - at);
            std::copy_n(ring_.begin() + static_cast<std::ptrdiff_t>(at), part,
                        out.begin() + static_cast<std::ptrdiff_t>(done));
            done += part;
            from += static_cast<std::int64_t>(part / kChannels);
        }
    }

private:
    std::size_t Slot(std::int64_t frame) const
    {
        return static_cast<std::size_t>(frame % static_cast<std::int64_t>(frames_)) * kChannels;
    }

    std::size_t frames_;
    std::vector<std::int16_t> ring_;
    std::int64_t end_ = 0;
};
