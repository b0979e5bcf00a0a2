/*
 * Works out how a photo is cut and scaled for a puzzle place, swaps a file for new bytes in one
 * step, and picks the games folder from two candidate paths. The functions share no state and need
 * no order of calls. Failure comes back as a value: no fit, an errno or an empty string.
 */
#include "PictureFit.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace picturetool {

namespace {

// Rounds down to a multiple of 4. The tiny addition keeps a length that floating point leaves a
// hair short, such as 487.9999999999, at 488 instead of 484.
int DownToFour(double length)
{
    return static_cast<int>(std::floor(length / 4 + 1e-9)) * 4;
}

} // namespace

std::optional<TFit> FitToPlace(TSize photo, TSize place, TSize limit)
{
    if (photo.Width < 4 || photo.Height < 4 || place.Width <= 0 || place.Height <= 0) {
        return std::nullopt;
    }
    // The smallest ratio wins, so neither limit nor photo is exceeded. A 4000 by 3000 photo for a
    // 400 by 300 place gets 488 / 400 = 1.22 under the default limit: 488 by 366, rounded down to
    // 488 by 364.
    const double scale = std::min({static_cast<double>(limit.Width) / place.Width,
                                   static_cast<double>(limit.Height) / place.Height,
                                   static_cast<double>(photo.Width) / place.Width,
                                   static_cast<double>(photo.Height) / place.Height});
    const TSize size{DownToFour(scale * place.Width), DownToFour(scale * place.Height)};
    if (size.Width < 4 || size.Height < 4) {
        return std::nullopt;
    }
    // The widest centred part with the proportions of the picture written, so nothing is
    // stretched.
    int cropWidth = photo.Width;
    int cropHeight = photo.Height;
    // Cross products compare the proportions without dividing. In that example 4000 * 364 is below
    // 3000 * 488, so the width stays and the height becomes 2984, with 8 rows cut above and below.
    if (static_cast<long long>(photo.Width) * size.Height >
        static_cast<long long>(photo.Height) * size.Width) {
        cropWidth = static_cast<int>(
            std::lround(static_cast<double>(photo.Height) * size.Width / size.Height));
    } else {
        cropHeight = static_cast<int>(
            std::lround(static_cast<double>(photo.Width) * size.Height / size.Width));
    }
    const int left = (photo.Width - cropWidth) / 2;
    const int top = (photo.Height - cropHeight) / 2;
    return TFit{Bounds(left, top, cropWidth, cropHeight), size};
}

int ReplaceFile(const std::string& path, std::span<const char> bytes, const TWrite& write)
{
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The same folder, because rename cannot cross file systems: "a/b.bmp" gives
    // "a/.b.bmp.XXXXXX".
    std::string pattern = folder + (slash == std::string::npos ? "/." : ".") + name + ".XXXXXX";
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return errno;
    }
    int error = 0;
    std::size_t done = 0;
    // A write may take only part of the bytes; an EINTR matches no branch and is simply tried
    // again.
    while (error == 0 && done < bytes.size()) {
        const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno != EINTR) {
            error = errno;
        } else if (written == 0) {
            error = ENOSPC;
        } else if (written > 0) {
            done += static_cast<std::size_t>(written);
        }
    }
    // Readable by everyone like the demo pictures; mkstemp makes the file private.
    if (error == 0 && ::fchmod(fd, 0644) != 0) {
        error = errno;
    }
    // A full disk may show only when the data reaches it.
    if (error == 0 && ::fsync(fd) != 0) {
        error = errno;
    }
    // Closed on success and failure alike, but an earlier errno is kept as the cause.
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(temporary.data(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.data());
    }
    return error;
}

int ReplaceFile(const std::string& path, std::span<const char> bytes)
{
    return ReplaceFile(path, bytes, [](int fd, const void* data, std::size_t size) {
        return ::write(fd, data, size);
    });
}

std::string GamesFolder(const std::string& xdgDataHome, const std::string& home)
{
    if (xdgDataHome.starts_with('/')) {
        return xdgDataHome + "/karunia";
    }
    if (home.starts_with('/')) {
        return home + "/.local/share/karunia";
    }
    return {};
}

} // namespace picturetool
