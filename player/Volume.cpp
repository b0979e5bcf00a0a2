#include "Volume.h"

std::uint32_t VolumeWord(int position, int maximum)
{
    const auto v = static_cast<std::uint32_t>((maximum - position) * kVolumeStep);
    // v + v x 65536, modulo 2^32.
    return v + v * 65536u;
}
