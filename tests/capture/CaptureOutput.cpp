/*
 * Drives a sound pump by hand: Start keeps the ticket that Capture hands to each Pull, and Capture
 * yields samples only between Start and Stop.
 */
#include "CaptureOutput.h"

void TCaptureOutput::Start(std::uint64_t ticket)
{
    ticket_ = ticket;
    running_ = true;
    ++starts_;
}

void TCaptureOutput::Stop()
{
    running_ = false;
}

std::vector<std::int16_t> TCaptureOutput::Capture(std::size_t frames)
{
    std::vector<std::int16_t> samples(frames * kChannels);
    std::size_t filled = 0;
    while (running_ && filled < frames) {
        const std::size_t got =
            pump_->Pull(ticket_, samples.data() + filled * kChannels, frames - filled);
        // Without this an exhausted pump would keep the loop going forever.
        if (got == 0) {
            break;
        }
        filled += got;
    }
    // Drops the unfilled tail, so the size tells how much really came.
    samples.resize(filled * kChannels);
    return samples;
}
