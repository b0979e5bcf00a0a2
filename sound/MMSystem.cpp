#include "MMSystem.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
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
    // Four frames at a time in lanes of 32 bits: the player scales every sample it plays, and
    // one at a time that cost as much as a tenth of the playing. For a magnitude m and a
    // volume v, m * v / 65535 is (p + (p >> 16) + 1) >> 16 with p = m * v, for all of them.
    using Shorts = std::int16_t __attribute__((vector_size(16)));
    using Ints = std::int32_t __attribute__((vector_size(32)));
    using Words = std::uint32_t __attribute__((vector_size(32)));
    const std::uint32_t left = volume.Left;
    const std::uint32_t right = volume.Right;
    const Words volumes = {left, right, left, right, left, right, left, right};
    const std::size_t count = 2 * frames;
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        Shorts in;
        std::memcpy(&in, samples + i, sizeof in);
        const Ints x = __builtin_convertvector(in, Ints);
        const Ints negative = x >> 31;
        const Words p = __builtin_convertvector((x ^ negative) - negative, Words) * volumes;
        const Ints q = __builtin_convertvector((p + (p >> 16) + 1) >> 16, Ints);
        const Shorts out = __builtin_convertvector((q ^ negative) - negative, Shorts);
        std::memcpy(samples + i, &out, sizeof out);
    }
    for (; i < count; ++i) {
        samples[i] = ScaleSample(samples[i], i % 2 == 0 ? volume.Left : volume.Right);
    }
}
