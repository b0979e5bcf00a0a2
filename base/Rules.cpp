#include "Rules.h"

#include "Utf8.h"

#include <algorithm>

namespace {

// Lower case for ASCII and the Cyrillic block, the letters an executable name may hold here.
char32_t LowerLetter(char32_t c)
{
    if (c >= U'A' && c <= U'Z') {
        return c + (U'a' - U'A');
    }
    if (c >= 0x410 && c <= 0x42F) {
        return c + 0x20;
    }
    // This row lies 0x50 below its small letters, not 0x20: Ё is U+0401 and ё is U+0451.
    if (c >= 0x400 && c <= 0x40F) {
        return c + 0x50;
    }
    return c;
}

} // namespace

std::string ApplicationTitleFromPath(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The first dot counts, not the last: "/opt/KARUNIA.EXE.bak" ends up as "Karunia".
    if (const auto dot = name.find('.'); dot != std::string::npos) {
        name.resize(dot);
    }
    std::u32string letters = DecodeUtf8(name);
    // An empty name has no second position to start from.
    if (letters.size() > 1) {
        std::transform(letters.begin() + 1, letters.end(), letters.begin() + 1, LowerLetter);
    }
    return EncodeUtf8(letters);
}

std::string WithFullStop(const std::string& message)
{
    // Any byte of a multi-byte character sorts after ".", as every letter of the code page does.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        // "Ready?" gains a full stop, since "?" sorts after "."; "Ready!" does not.
        return message + '.';
    }
    return message;
}

TPoint FittedInto(TRect area, TPoint wanted, int width, int height)
{
    const auto fit = [](int from, int to, int at, int size) {
        // For an area from 0 to 1000, a box of 200 wanted at 950 moves to 800. The outer max must
        // come last: a box of 1200 gives -200, which it brings back to 0.
        return std::max(from, std::min(at, to - size));
    };
    return {fit(area.Left, area.Right, wanted.X, width),
            fit(area.Top, area.Bottom, wanted.Y, height)};
}
