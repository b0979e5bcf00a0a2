#include "Desktop.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

int Floor(double value)
{
    return static_cast<int>(std::floor(value));
}

int Ceil(double value)
{
    return static_cast<int>(std::ceil(value));
}

// Both ends of a span, outwards to whole pixels.
QRect Enclosing(double left, double top, double right, double bottom)
{
    return QRect(QPoint(Floor(left), Floor(top)), QPoint(Ceil(right) - 1, Ceil(bottom) - 1));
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

TDesktopFit FitToWorkArea(const QRect& workArea, const QSize& extent, const QSize& frame)
{
    if (workArea.contains(QRect(QPoint(0, 0), extent + frame))) {
        return {};
    }
    const auto room = [](int area, int frameSide, int design) {
        return static_cast<double>(area - frameSide) / design;
    };
    const double fit = std::min({1.0, room(workArea.width(), frame.width(), extent.width()),
                                 room(workArea.height(), frame.height(), extent.height())});
    if (fit >= 1.0) {
        return {1.0, workArea.topLeft()};
    }
    // Kept a little under the exact factor, so that a window's pixels rounded up still fit.
    const double scale = std::max(0.1, std::floor(fit * 1000 - 1) / 1000);
    return {scale, workArea.topLeft()};
}

std::optional<std::string> PreferredPlatform(const std::function<std::string(const char*)>& env)
{
    if (!env("QT_QPA_PLATFORM").empty() || env("DISPLAY").empty()) {
        return std::nullopt;
    }
    if (!env("WAYLAND_DISPLAY").empty() || env("XDG_SESSION_TYPE") == "wayland") {
        return "xcb";
    }
    return std::nullopt;
}

void PreferPlatform()
{
    if (const auto platform = PreferredPlatform(Env)) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
    }
}

TDesktopFit FitDesktop(const QSize& extent)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (QGuiApplication::platformName() != QStringLiteral("xcb") || screen == nullptr) {
        return {};
    }
    return FitToWorkArea(screen->availableGeometry(), extent, kFrameAllowance);
}

int ScaledLength(int length, double scale)
{
    return static_cast<int>(std::lround(length * scale));
}

QPoint ScaledPoint(QPoint point, double scale)
{
    return QPoint(ScaledLength(point.x(), scale), ScaledLength(point.y(), scale));
}

QRect ScaledRect(const QRect& rect, double scale)
{
    return Enclosing(rect.x() * scale, rect.y() * scale, (rect.x() + rect.width()) * scale,
                     (rect.y() + rect.height()) * scale);
}

QPoint UnscaledPoint(QPointF point, double scale)
{
    return QPoint(Floor(point.x() / scale), Floor(point.y() / scale));
}

QRect UnscaledRect(const QRect& rect, double scale)
{
    return Enclosing(rect.x() / scale, rect.y() / scale, (rect.x() + rect.width()) / scale,
                     (rect.y() + rect.height()) / scale);
}
