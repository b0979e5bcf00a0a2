#pragma once
// The rules of the picture tool that need no window: how a photo is cut to a puzzle place's
// proportions and scaled for the board, how a picture file is replaced without ever leaving half
// of one, and where the games folder is.

#include "Types.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <sys/types.h>

namespace picturetool {

struct TSize
{
    int Width = 0;
    int Height = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

// The puzzle's free area: the board is painted from the window's corner and must stay left of
// the thumbnails and above the lower row.
inline constexpr TSize kBoardLimit{488, 568};

struct TFit
{
    TRect Crop; // the part of the photo (as it is shown, turned upright) that is kept
    TSize Size; // the picture written: the crop scaled, both sides divisible by 4
    friend bool operator==(const TFit&, const TFit&) = default;
};

// The largest picture with the place's proportions that fits the limit and is no larger than
// the photo (a small photo is not blown up), both sides divisible by 4 so that the tiles are
// even; the crop is the centred part of the photo with exactly those proportions. None when
// the photo is too small for a 4 by 4 board.
std::optional<TFit> FitToPlace(TSize photo, TSize place, TSize limit = kBoardLimit);

// write(2) or a stand-in for it.
using TWrite = std::function<ssize_t(int fd, const void* data, std::size_t size)>;

// Writes the bytes to a temporary file in the same folder and renames it over the file, so that
// the file is either the old one or the whole new one. Returns 0, or the errno of the step that
// failed (the temporary file is then removed).
int ReplaceFile(const std::string& path, std::span<const char> bytes, const TWrite& write);
int ReplaceFile(const std::string& path, std::span<const char> bytes);

// The games folder the launcher makes: $XDG_DATA_HOME/karunia, else ~/.local/share/karunia;
// relative values are passed over. Empty when there is none.
std::string GamesFolder(const std::string& xdgDataHome, const std::string& home);

} // namespace picturetool
