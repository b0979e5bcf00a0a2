/*
 * Works out box titles, message endings and window positions from its arguments alone, with no
 * stored state. Titles are decoded from UTF-8 to whole characters, lowered and encoded again,
 * because a Cyrillic letter takes two bytes and cannot be changed byte by byte.
 */
#include "Rules.h"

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

std::u32string DecodeUtf8(const std::string& text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        // The mask keeps the lead byte's payload: 0x1F for two-byte characters, 0x0F for three,
        // 0x07 for four.
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        // A sequence cut off by the end of the text yields the bits gathered so far.
        for (int k = 1; k <= extra && i + k < text.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string EncodeUtf8(const std::u32string& text)
{
    std::string out;
    for (const char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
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

TPoint CentredOnMain(TPoint mainTopLeft, int mainWidth, int mainHeight, int width, int height)
{
    // A window 1024 wide over a main window 1026 wide at X = 2 opens at 2 + 1 = 3. A wider window
    // gives a negative offset, which the clamp below stops at 0.
    const int x = mainTopLeft.X + (mainWidth - width) / 2;
    const int y = mainTopLeft.Y + (mainHeight - height) / 2;
    return {std::max(x, 0), std::max(y, 0)};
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
