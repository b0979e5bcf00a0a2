#pragma once
// The desktop rules that need no window system: the platform to ask for, the fit of the design
// to a work area, and the scaling between the design's pixels and the screen's. qt/Desktop.h puts
// them on Qt's types.

#include "Types.h"

#include <functional>
#include <optional>
#include <string>

namespace desktop {

struct TExtent
{
    int Width = 0;
    int Height = 0;
};

struct TFit
{
    double Scale = 1.0;
    // Where the screen's corner of the design lands, in screen pixels.
    TPoint Origin;
    friend bool operator==(const TFit&, const TFit&) = default;
};

// The designed places stand as they are when every window, frame included, lies inside the
// work area; otherwise they are counted from the work area's corner, and the interface shrinks
// by the one factor (never grows) that makes the design's extent fit beside the frames.
// extent: the right and bottom edges of the windows' client areas at their designed places.
TFit FitToWorkArea(const TRect& workArea, TExtent extent, TExtent frame);

// The platform to ask Qt for, or none to leave Qt's own choice: under Wayland, X11 (Xwayland,
// where windows stand where they are put) when an X display is there, unless the user chose.
// env reads one environment variable ("" when unset).
std::optional<std::string> PreferredPlatform(const std::function<std::string(const char*)>& env);

// The X display that must open for the program to start, or none when Qt goes to another
// platform (or may fall back to one): read after the platform has been chosen. The display
// name may be empty (DISPLAY unset).
std::optional<std::string> RequiredX11Display(const std::function<std::string(const char*)>& env);

// A length, point or rectangle scaled to the screen (rectangles grow to whole pixels), and a
// screen point or rectangle back in the design.
int ScaledLength(int length, double scale);
TPoint ScaledPoint(TPoint point, double scale);
TRect ScaledRect(const TRect& rect, double scale);
TPoint UnscaledPoint(double x, double y, double scale);
TRect UnscaledRect(const TRect& rect, double scale);

} // namespace desktop
