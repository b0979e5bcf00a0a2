#include "MMSystem.h"

#include <atomic>
#include <cstddef>

namespace {
std::atomic<DWORD> waveVolume{0xFFFFFFFFu};
} // namespace

MMRESULT waveOutSetVolume(UINT device, DWORD volume)
{
    if (device != WAVE_MAPPER && device != 0) {
        return MMSYSERR_BADDEVICEID;
    }
    waveVolume.store(volume, std::memory_order_relaxed);
    return MMSYSERR_NOERROR;
}

DWORD WaveOutVolume()
{
    return waveVolume.load(std::memory_order_relaxed);
}

void ScaleFrames(std::int16_t* samples, std::size_t frames, TChannelVolume volume)
{
    if (volume.Left == 0xFFFF && volume.Right == 0xFFFF) {
        return;
    }
    for (std::size_t i = 0; i < frames; ++i) {
        samples[2 * i] = ScaleSample(samples[2 * i], volume.Left);
        samples[2 * i + 1] = ScaleSample(samples[2 * i + 1], volume.Right);
    }
}
