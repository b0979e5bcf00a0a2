/*
 * Works out how a window of a fixed design size is fitted to the work area, which Qt platform to
 * use, and how coordinates pass between design and scaled pixels. Everything comes in as
 * arguments, the environment included, so no function here depends on Qt or on shared state.
 */
#include "DesktopModel.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

int Floor(double value)
{
    return static_cast<int>(std::floor(value));
}

int Ceil(double value)
{
    return static_cast<int>(std::ceil(value));
}

// Both ends of a span, outwards to whole pixels.
TRect Enclosing(double left, double top, double right, double bottom)
{
    return Rect(Floor(left), Floor(top), Ceil(right), Ceil(bottom));
}

} // namespace

TFit FitToWorkArea(const TRect& workArea, TExtent extent, TExtent frame)
{
    if (workArea.Left <= 0 && workArea.Top <= 0 && extent.Width + frame.Width <= workArea.Right &&
        extent.Height + frame.Height <= workArea.Bottom) {
        return {};
    }
    const auto room = [](int area, int frameSide, int design) {
        return static_cast<double>(area - frameSide) / design;
    };
    // The tighter direction decides, and nothing is enlarged. With a height of 768, a frame of 30
    // and a design of 800 the factor is 738 / 800 = 0.9225, kept as 0.921; 800 pixels then become
    // 737, within the 738 available.
    const double fit = std::min({1.0, room(workArea.Width(), frame.Width, extent.Width),
                                 room(workArea.Height(), frame.Height, extent.Height)});
    const TPoint corner{workArea.Left, workArea.Top};
    if (fit >= 1.0) {
        return {1.0, corner};
    }
    // Kept a little under the exact factor, so that a window's pixels rounded up still fit.
    const double scale = std::max(0.1, std::floor(fit * 1000 - 1) / 1000);
    return {scale, corner};
}

std::optional<std::string> PreferredPlatform(const std::function<std::string(const char*)>& env)
{
    // A platform already chosen is respected, and without DISPLAY there is no X server to prefer.
    if (!env("QT_QPA_PLATFORM").empty() || env("DISPLAY").empty()) {
        return std::nullopt;
    }
    if (!env("WAYLAND_DISPLAY").empty() || env("XDG_SESSION_TYPE") == "wayland") {
        return "xcb";
    }
    return std::nullopt;
}

// No value means X11 is not needed; an empty string means it is needed but DISPLAY is not set.
std::optional<std::string> RequiredX11Display(const std::function<std::string(const char*)>& env)
{
    const std::string platform = env("QT_QPA_PLATFORM");
    if (platform == "xcb" || platform.starts_with("xcb:")) {
        return env("DISPLAY");
    }
    // Qt's own choice is X11, but Wayland in a Wayland session.
    if (platform.empty() && env("WAYLAND_DISPLAY").empty() &&
        env("XDG_SESSION_TYPE") != "wayland") {
        return env("DISPLAY");
    }
    return std::nullopt;
}

int ScaledLength(int length, double scale)
{
    return static_cast<int>(std::lround(length * scale));
}

TPoint ScaledPoint(TPoint point, double scale)
{
    return {ScaledLength(point.X, scale), ScaledLength(point.Y, scale)};
}

TRect ScaledRect(const TRect& rect, double scale)
{
    // Rounds outwards, so a repaint area never loses a partly covered pixel: 3 to 5 at scale 0.5
    // is 1.5 to 2.5 and becomes 1 to 3.
    return Enclosing(rect.Left * scale, rect.Top * scale, rect.Right * scale, rect.Bottom * scale);
}

TPoint UnscaledPoint(double x, double y, double scale)
{
    // Floor, not truncation: -0.4 has to give -1, outside the window, and not 0.
    return {Floor(x / scale), Floor(y / scale)};
}

TRect UnscaledRect(const TRect& rect, double scale)
{
    return Enclosing(rect.Left / scale, rect.Top / scale, rect.Right / scale, rect.Bottom / scale);
}

} // namespace desktop
