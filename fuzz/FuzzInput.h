#pragma once
// The fuzz input as a file the loaders open by name: an anonymous file in memory, rewritten for
// each input, so that nothing is left on the disk and parallel jobs never meet.

#include <cstddef>
#include <cstdint>
#include <string>

// The path of a file holding exactly these bytes until the next call.
std::string FileHolding(const std::uint8_t* data, std::size_t size);
