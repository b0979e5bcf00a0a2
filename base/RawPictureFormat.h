#pragma once
// Raw 32-bit pixels as the program stores its pictures: four letters, width and height as
// 32-bit numbers in the machine's byte order, then the rows, four bytes a pixel. The letters say
// what the pixels' top byte holds:
//   "KRGB"  nothing (opaque pixels);
//   "KKEY"  the colour key: 0 where the pixel has the colour of the bottom-left pixel, else 255;
//   "KARG"  alpha, with the colours premultiplied by it.
// The build's picture tools write it and the toolkit reads it, in place, from this one account.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

enum class RawAlpha
{
    Opaque,
    ColourKey,
    Premultiplied
};

struct TRawHeader
{
    RawAlpha Alpha = RawAlpha::Opaque;
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
};

inline constexpr std::size_t RawHeaderSize = 12;

inline constexpr std::array<const char*, 3> RawLetters = {"KRGB", "KKEY", "KARG"};

// The bytes that stand before the rows.
inline std::array<char, RawHeaderSize> RawHeaderBytes(const TRawHeader& header)
{
    std::array<char, RawHeaderSize> bytes{};
    std::memcpy(bytes.data(), RawLetters[static_cast<std::size_t>(header.Alpha)], 4);
    const std::uint32_t size[2] = {header.Width, header.Height};
    std::memcpy(bytes.data() + 4, size, sizeof size);
    return bytes;
}

// The header of a whole stored picture of size bytes; none when the letters are not one of the
// three or the rows are not exactly as long as the header says.
inline std::optional<TRawHeader> ReadRawHeader(const char* data, std::size_t size)
{
    if (size < RawHeaderSize) {
        return std::nullopt;
    }
    TRawHeader header;
    std::size_t kind = 0;
    while (kind < RawLetters.size() && std::memcmp(data, RawLetters[kind], 4) != 0) {
        ++kind;
    }
    if (kind == RawLetters.size()) {
        return std::nullopt;
    }
    header.Alpha = static_cast<RawAlpha>(kind);
    std::uint32_t extent[2];
    std::memcpy(extent, data + 4, sizeof extent);
    header.Width = extent[0];
    header.Height = extent[1];
    constexpr std::uint32_t largest = 0x7FFFFFFF; // a side a signed int holds
    if (header.Width > largest || header.Height > largest ||
        size - RawHeaderSize != std::uint64_t{header.Width} * header.Height * 4) {
        return std::nullopt;
    }
    return header;
}
