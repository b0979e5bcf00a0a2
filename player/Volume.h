#pragma once
// The player's volume rule: the slider's distance from the bottom, 6500 a step, on both
// channels of the wave volume word (left in the low 16 bits, right in the high 16 bits).

#include <cstdint>

constexpr int kVolumeStep = 6500;

// position 0 (top, loudest) to maximum (bottom, silent).
std::uint32_t VolumeWord(int position, int maximum);
