#include "qt/Desktop.h"

#include "qt/QtTypes.h"

#include <QByteArray>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

} // namespace

void KeepOutOfTaskbar(QWidget& window)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        return;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return;
    }
    // Asked once: the program keeps one connection to its display.
    static xcb_connection_t* known = nullptr;
    static xcb_atom_t state = XCB_ATOM_NONE;
    static std::array<xcb_atom_t, 2> skip{};
    if (known != connection) {
        known = connection;
        state = Atom(connection, "_NET_WM_STATE");
        skip = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    }
    // Qt keeps the states it finds on a window that is not yet mapped and adds its own.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(skip.size()), skip.data());
}

namespace {

// Qt aborts when its X display does not open; a newcomer is better told in one line.
void RequireDisplay()
{
    const auto display = desktop::RequiredX11Display(Env);
    if (!display) {
        return;
    }
    int screen = 0;
    xcb_connection_t* connection =
        xcb_connect(display->empty() ? nullptr : display->c_str(), &screen);
    const bool open = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (open) {
        return;
    }
    if (display->empty()) {
        std::fprintf(stderr,
                     "%s: needs a graphical desktop: no display is set (DISPLAY is empty)\n",
                     program_invocation_short_name);
    } else {
        std::fprintf(stderr, "%s: needs a graphical desktop: cannot open the display %s\n",
                     program_invocation_short_name, display->c_str());
    }
    std::exit(1);
}

} // namespace

void PreferPlatform()
{
    if (const auto platform = desktop::PreferredPlatform(Env)) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
    }
    RequireDisplay();
}

TDesktopFit FitDesktop(desktop::TExtent extent)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (QGuiApplication::platformName() != QStringLiteral("xcb") || screen == nullptr) {
        return {};
    }
    return desktop::FitToWorkArea(FromQRect(screen->availableGeometry()), extent, kFrameAllowance);
}

QPoint ScaledPoint(QPoint point, double scale)
{
    return ToQPoint(desktop::ScaledPoint(FromQPoint(point), scale));
}

QRect ScaledRect(const QRect& rect, double scale)
{
    return ToQRect(desktop::ScaledRect(FromQRect(rect), scale));
}

QPoint UnscaledPoint(QPointF point, double scale)
{
    return ToQPoint(desktop::UnscaledPoint(point.x(), point.y(), scale));
}

QRect UnscaledRect(const QRect& rect, double scale)
{
    return ToQRect(desktop::UnscaledRect(FromQRect(rect), scale));
}

void PlaceControl(QWidget& control, const TRect& bounds, double scale)
{
    control.setGeometry(ScaledRect(ToQRect(bounds), scale));
    if (scale != 1.0) {
        control.setFont(ScaledFont(control.font(), scale));
    }
}

QFont ScaledFont(const QFont& font, double scale)
{
    if (scale == 1.0) {
        return font;
    }
    QFont scaled = font;
    scaled.setPixelSize(
        std::max(1, static_cast<int>(std::floor(QFontInfo(font).pixelSize() * scale))));
    return scaled;
}
