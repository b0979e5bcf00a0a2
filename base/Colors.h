#pragma once
// Colours as one integer, red in the least significant byte (0x00BBGGRR). System colours carry
// the high bit and an index, and are turned into RGB only when something is drawn with them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using TColor = std::int32_t;

constexpr TColor RGBColor(int r, int g, int b)
{
    return static_cast<TColor>((b << 16) | (g << 8) | r);
}
constexpr int GetRValue(TColor c)
{
    return c & 0xFF;
}
constexpr int GetGValue(TColor c)
{
    return (c >> 8) & 0xFF;
}
constexpr int GetBValue(TColor c)
{
    return (c >> 16) & 0xFF;
}

constexpr TColor clBlack = RGBColor(0, 0, 0);
constexpr TColor clMaroon = RGBColor(128, 0, 0);
constexpr TColor clGreen = RGBColor(0, 128, 0);
constexpr TColor clOlive = RGBColor(128, 128, 0);
constexpr TColor clNavy = RGBColor(0, 0, 128);
constexpr TColor clPurple = RGBColor(128, 0, 128);
constexpr TColor clTeal = RGBColor(0, 128, 128);
constexpr TColor clGray = RGBColor(128, 128, 128);
constexpr TColor clSilver = RGBColor(192, 192, 192);
constexpr TColor clRed = RGBColor(255, 0, 0);
constexpr TColor clLime = RGBColor(0, 255, 0);
constexpr TColor clYellow = RGBColor(255, 255, 0);
constexpr TColor clBlue = RGBColor(0, 0, 255);
constexpr TColor clFuchsia = RGBColor(255, 0, 255);
constexpr TColor clAqua = RGBColor(0, 255, 255);
constexpr TColor clWhite = RGBColor(255, 255, 255);

constexpr TColor SystemColor(int index)
{
    return static_cast<TColor>(0x80000000u | static_cast<std::uint32_t>(index));
}
constexpr TColor clBackground = SystemColor(1);
constexpr TColor clBtnFace = SystemColor(15);
constexpr bool IsSystemColor(TColor c)
{
    return c < 0;
}

// The desktop's value for a system colour; the toolkit sets clBtnFace from the palette.
void SetSystemColorValue(TColor systemColor, TColor rgb);
// The RGB value of any colour, system colours looked up.
TColor ColorToRGB(TColor color);

// The name of the colour constant ("clRed"), or "$" and eight hexadecimal digits.
std::string ColorToString(TColor color);
// The colour a constant's name ("clRed") stands for; none for any other text.
std::optional<TColor> IdentToColor(std::string_view name);
