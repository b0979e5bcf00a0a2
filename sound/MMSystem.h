#pragma once
// The wave output volume. As on current desktop systems, the wave mapper's volume belongs to
// the program: it scales this program's own samples, channel by channel, and leaves the
// user's system mixer alone.

#include <cstddef>
#include <cstdint>
#include <functional>

using UINT = std::uint32_t;
using DWORD = std::uint32_t;
using MMRESULT = std::uint32_t;

constexpr UINT WAVE_MAPPER = 0xFFFFFFFFu;
constexpr MMRESULT MMSYSERR_NOERROR = 0;
constexpr MMRESULT MMSYSERR_BADDEVICEID = 2;

// Left channel in the low 16 bits, right channel in the high 16 bits; 0xFFFF is full volume.
// The program has one output, so the wave mapper and device 0 both name it.
MMRESULT waveOutSetVolume(UINT device, DWORD volume);
// The word last set (full volume on both channels until then); safe from any thread.
DWORD WaveOutVolume();

// While it lives, `changed` runs on the setting thread after each waveOutSetVolume: an output
// that holds sound ahead rescales it, so a move of the slider is heard at once.
class TWaveVolumeWatch
{
public:
    explicit TWaveVolumeWatch(std::function<void()> changed);
    ~TWaveVolumeWatch();
    TWaveVolumeWatch(const TWaveVolumeWatch&) = delete;
    TWaveVolumeWatch& operator=(const TWaveVolumeWatch&) = delete;

private:
    friend MMRESULT waveOutSetVolume(UINT, DWORD);
    std::function<void()> changed_;
};

struct TChannelVolume
{
    std::uint16_t Left = 0;
    std::uint16_t Right = 0;
    friend bool operator==(const TChannelVolume&, const TChannelVolume&) = default;
};

constexpr TChannelVolume SplitVolume(DWORD volume)
{
    return {static_cast<std::uint16_t>(volume & 0xFFFFu), static_cast<std::uint16_t>(volume >> 16)};
}

// A sample at a channel's volume, truncated toward zero.
constexpr std::int16_t ScaleSample(std::int16_t sample, std::uint16_t volume)
{
    return static_cast<std::int16_t>(std::int32_t{sample} * std::int32_t{volume} / 0xFFFF);
}

// Interleaved stereo frames scaled in place, left and right each by their own volume.
void ScaleFrames(std::int16_t* samples, std::size_t frames, TChannelVolume volume);
