/*
 * Checks the calculations that fit a fixed-size design to a desktop and choose how Qt connects to
 * it. No window is opened: work areas are plain rectangles, and environment variables come from a
 * map through a lookup function. The scaling tests pin down how lengths, points and rectangles are
 * rounded on the way to the screen and back.
 */
#include "DesktopModel.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using desktop::ScaledLength;
using desktop::UnscaledPoint;

// The design without window frames. Together with the frame allowance below it needs 1041 x 793
// pixels to stay at full size.
constexpr desktop::TExtent kExtent{1029, 753};
constexpr desktop::TExtent kFrame{12, 40};

// Shared edges count as inside, so a window that fills the work area exactly still fits.
bool Inside(const TRect& outer, const TRect& inner)
{
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

} // namespace

TEST(FitToWorkArea, KeepsTheDesignWhereItFitsAndElseShrinksItIntoTheWorkAreasCorner)
{
    const struct
    {
        const char* desktop;
        TRect workArea; // left, top, width, height
        // The frames are taken off first, and the tighter direction decides. For 1366 x 738, (738
        // - 40) / 753 is 0.92696; less a thousandth and rounded down that gives 0.925. For the
        // narrow screen the width decides: 788 / 1029 = 0.7658 gives 0.764.
        double scale;
        TPoint origin;
    } cases[] = {
        {"a bare 1280 x 1024 screen", {0, 0, 1280, 1024}, 1.0, {0, 0}},
        {"1920 x 1080, a panel at the bottom", {0, 0, 1920, 1050}, 1.0, {0, 0}},
        {"just room for the frames", {0, 0, 1029 + 12, 753 + 40}, 1.0, {0, 0}},
        {"a panel at the top: same size, moved below it", {0, 28, 1920, 1052}, 1.0, {0, 28}},
        {"a panel on the left", {48, 0, 1872, 1080}, 1.0, {48, 0}},
        {"1366 x 768, a panel at the bottom", {0, 0, 1366, 738}, 0.925, {0, 0}},
        {"1366 x 768, panels top and bottom", {0, 27, 1366, 693}, 0.866, {0, 27}},
        {"one pixel too low", {0, 0, 1920, 753 + 40 - 1}, 0.997, {0, 0}},
        {"a narrow screen", {0, 0, 800, 1200}, 0.764, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desktop);
        const TRect workArea =
            Bounds(c.workArea.Left, c.workArea.Top, c.workArea.Right, c.workArea.Bottom);
        const desktop::TFit fit = desktop::FitToWorkArea(workArea, kExtent, kFrame);
        EXPECT_EQ(fit.Origin, c.origin);
        // A shrunk design: a thousandth under the exact factor, rounded down to thousandths, so
        // that a window's place and size, each rounded on its own, never outgrow the work area.
        EXPECT_DOUBLE_EQ(fit.Scale, c.scale);
        // A design at full size may have room to spare, so a larger factor could still fit and the
        // check below wouldn't hold.
        if (c.scale == 1.0) {
            continue;
        }
        // The outer size of the window at a given factor. Only the design is scaled; the frames
        // keep their pixels.
        const auto reach = [&](double scale) {
            return Bounds(fit.Origin.X, fit.Origin.Y,
                          ScaledLength(kExtent.Width, scale) + kFrame.Width,
                          ScaledLength(kExtent.Height, scale) + kFrame.Height);
        };
        EXPECT_TRUE(Inside(workArea, reach(fit.Scale)));
        // The chosen factor is less than 0.002 under the exact one, so 0.003 more must overshoot.
        // In the 738 case 753 x 0.928 is 698.8, where 698 are free.
        EXPECT_FALSE(Inside(workArea, reach(fit.Scale + 0.003)));
    }
}

// Either Wayland variable marks a Wayland session, but xcb is chosen only if DISPLAY is set too,
// and a platform named by the user is left alone.
TEST(PreferredPlatform, X11UnderWaylandWhenThereIsAnXServerAndTheUserChoseNone)
{
    using Env = std::map<std::string, std::string>;
    const struct
    {
        Env env;
        const char* platform; // nullptr: Qt's own choice
    } cases[] = {
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, "xcb"},
        {{{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":1"}}, "xcb"},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, nullptr},
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}},
         nullptr},
        {{{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}}, nullptr},
        {{}, nullptr},
    };
    for (const auto& c : cases) {
        // Stands in for reading the real environment, so the result doesn't depend on the desktop
        // the tests run on. A variable that isn't set reads as an empty string.
        const auto platform = desktop::PreferredPlatform([&](const char* name) {
            const auto it = c.env.find(name);
            return it != c.env.end() ? it->second : std::string();
        });
        EXPECT_EQ(platform.has_value(), c.platform != nullptr);
        if (platform && c.platform != nullptr) {
            EXPECT_EQ(*platform, c.platform);
        }
    }
}

// Options after a colon still mean xcb alone, while a list with a semicolon gives Qt another
// platform to fall back on, so no display is required then. A Wayland session requires none
// either, even with DISPLAY set.
TEST(RequiredX11Display, TheDisplayQtWillOpenWithoutAFallback)
{
    using Env = std::map<std::string, std::string>;
    const struct
    {
        Env env;
        const char* display; // nullptr: none is checked
    } cases[] = {
        {{}, ""},
        {{{"DISPLAY", ":0"}}, ":0"},
        {{{"DISPLAY", ":2"}, {"QT_QPA_PLATFORM", "xcb"}}, ":2"},
        {{{"QT_QPA_PLATFORM", "xcb:nograb"}}, ""},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, nullptr},
        {{{"QT_QPA_PLATFORM", "xcb;wayland"}}, nullptr},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, nullptr},
        {{{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}}, nullptr},
        {{{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":1"}}, ":1"},
    };
    for (const auto& c : cases) {
        const auto display = desktop::RequiredX11Display([&](const char* name) {
            const auto it = c.env.find(name);
            return it != c.env.end() ? it->second : std::string();
        });
        // Fatal, because the comparison below would otherwise read a null display.
        ASSERT_EQ(display.has_value(), c.display != nullptr) << (c.display ? c.display : "none");
        if (display) {
            EXPECT_EQ(*display, c.display);
        }
    }
}

TEST(Scaling, RectanglesCoverEveryPixelTheyTouchAndPointsComeBackIntoTheirPixel)
{
    using desktop::ScaledRect;
    using desktop::UnscaledRect;
    EXPECT_EQ(ScaledRect(Bounds(10, 20, 30, 40), 1.0), Bounds(10, 20, 30, 40));
    EXPECT_EQ(ScaledRect(Bounds(10, 20, 30, 40), 0.5), Bounds(5, 10, 15, 20));
    // 3..7.8 and 4.2..10.2 grow to whole pixels.
    EXPECT_EQ(ScaledRect(Bounds(5, 7, 8, 10), 0.6), Rect(3, 4, 8, 11));
    // Left and top round down, right and bottom up: 3 / 0.6 = 5, 4 / 0.6 = 6.7 gives 6, 8 / 0.6 =
    // 13.3 gives 14 and 11 / 0.6 = 18.3 gives 19.
    EXPECT_EQ(UnscaledRect(Bounds(3, 4, 5, 7), 0.6), Rect(5, 6, 14, 19));
    for (const double scale : {1.0, 0.9, 0.6, 0.5}) {
        for (int x = 0; x < 200; ++x) {
            // Every screen pixel maps to the design pixel whose area it starts in.
            const TPoint back = UnscaledPoint(x, x, scale);
            // At 0.6, pixel 7 comes from 7 / 0.6 = 11.67, so design pixel 11, which covers 6.6 to
            // 7.2. The tiny allowance is for products that should be whole but aren't quite in
            // floating point.
            EXPECT_LE(back.X * scale, x + 1e-9);
            EXPECT_GT((back.X + 1) * scale, x);
        }
    }
    // 1.85 becomes 2 and 0.925 becomes 1. Cut down to 1 instead, the first would come back as 1 /
    // 0.925 = 1.08, design pixel 1 and not 2.
    EXPECT_EQ(desktop::ScaledPoint({2, 1}, 0.925), (TPoint{2, 1}));
    EXPECT_EQ(desktop::ScaledPoint({100, 501}, 0.6), (TPoint{60, 301}));
}
