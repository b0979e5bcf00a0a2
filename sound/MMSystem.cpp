/*
 * Keeps the program's wave volume in one atomic word and scales sample buffers by a given volume.
 * waveOutSetVolume stores the word before it calls the registered watches, so a callback that
 * reads WaveOutVolume does not find the old value.
 */
#include "MMSystem.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <vector>

namespace {
std::atomic<DWORD> waveVolume{0xFFFFFFFFu};
std::mutex watchesMutex;
std::vector<TWaveVolumeWatch*> watches;
} // namespace

TWaveVolumeWatch::TWaveVolumeWatch(std::function<void()> changed) : changed_(std::move(changed))
{
    const std::lock_guard lock(watchesMutex);
    watches.push_back(this);
}

TWaveVolumeWatch::~TWaveVolumeWatch()
{
    const std::lock_guard lock(watchesMutex);
    watches.erase(std::find(watches.begin(), watches.end(), this));
}

MMRESULT waveOutSetVolume(UINT device, DWORD volume)
{
    if (device != WAVE_MAPPER && device != 0) {
        return MMSYSERR_BADDEVICEID;
    }
    waveVolume.store(volume, std::memory_order_relaxed);
    const std::lock_guard lock(watchesMutex);
    // The lock is held during the callbacks, so a callback must not create or destroy a watch: it
    // would wait for itself.
    for (const TWaveVolumeWatch* watch : watches) {
        watch->changed_();
    }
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
    // At volume 0x8000 a sample of 1000 becomes 1000 * 32768 / 65535 = 500.
    for (std::size_t i = 0; i < frames; ++i) {
        samples[2 * i] = ScaleSample(samples[2 * i], volume.Left);
        samples[2 * i + 1] = ScaleSample(samples[2 * i + 1], volume.Right);
    }
}
