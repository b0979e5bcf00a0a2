#include "Colors.h"

#include <array>
#include <cstdio>
#include <utility>

namespace {

struct NamedColor
{
    TColor color;
    const char* name;
};

constexpr std::array kNamedColors{
    NamedColor{clBlack, "clBlack"},
    NamedColor{clMaroon, "clMaroon"},
    NamedColor{clGreen, "clGreen"},
    NamedColor{clOlive, "clOlive"},
    NamedColor{clNavy, "clNavy"},
    NamedColor{clPurple, "clPurple"},
    NamedColor{clTeal, "clTeal"},
    NamedColor{clGray, "clGray"},
    NamedColor{clSilver, "clSilver"},
    NamedColor{clRed, "clRed"},
    NamedColor{clLime, "clLime"},
    NamedColor{clYellow, "clYellow"},
    NamedColor{clBlue, "clBlue"},
    NamedColor{clFuchsia, "clFuchsia"},
    NamedColor{clAqua, "clAqua"},
    NamedColor{clWhite, "clWhite"},
    NamedColor{clBackground, "clBackground"},
    NamedColor{clBtnFace, "clBtnFace"},
};

// Button face as most desktops paint it. The desktop colour, which no system here gives us, is
// the tangram's ground: a deep sea teal that stands plainly apart from all seven piece colours
// and the purple line and keeps the yellow instructions readable.
TColor btnFaceValue = RGBColor(239, 239, 239);
TColor backgroundValue = RGBColor(0, 104, 112);

} // namespace

void SetSystemColorValue(TColor systemColor, TColor rgb)
{
    // Only these two system colours can be set; any other argument is ignored.
    if (systemColor == clBtnFace) {
        btnFaceValue = rgb;
    } else if (systemColor == clBackground) {
        backgroundValue = rgb;
    }
}

TColor ColorToRGB(TColor color)
{
    if (color == clBtnFace) {
        return btnFaceValue;
    }
    if (color == clBackground) {
        return backgroundValue;
    }
    // A system colour with no value here, such as SystemColor(5), becomes black; a plain colour
    // comes back unchanged.
    return IsSystemColor(color) ? clBlack : color;
}

std::string ColorToString(TColor color)
{
    // Compares the unresolved integer, so clBtnFace gives its own name whatever RGB it stands for.
    for (const auto& named : kNamedColors) {
        if (named.color == color) {
            return named.name;
        }
    }
    char text[16];
    // RGBColor(1, 2, 3) gives "$00030201", blue first.
    std::snprintf(text, sizeof text, "$%.8X", static_cast<unsigned>(color));
    return text;
}

std::optional<TColor> IdentToColor(std::string_view name)
{
    for (const auto& named : kNamedColors) {
        if (named.name == name) {
            return named.color;
        }
    }
    return std::nullopt;
}
