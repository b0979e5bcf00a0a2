/*
 * Joins the toolkit's windows to the desktop. One half talks to the X server over Qt's own xcb
 * connection, setting window properties, watching the root window and sending requests to the
 * window manager; on another platform, or without a connection, those functions return having done
 * nothing. The other half converts between Qt's types and the toolkit's and leaves the arithmetic
 * to the functions in the desktop namespace, which need no Qt. PreferPlatform has to run before
 * the application object is made, because Qt reads QT_QPA_PLATFORM while constructing it.
 */
#include "Desktop.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <array>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// An unset variable and an empty one both come back as an empty string, so callers test only for
// empty.
std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

QRect ToQRect(const TRect& rect)
{
    return QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}

TRect FromQRect(const QRect& rect)
{
    // Position and size are passed, not edges: QRect::right() is x + width - 1, so x 10 and width
    // 5 would give 14, one short of an exclusive right edge.
    return Bounds(rect.x(), rect.y(), rect.width(), rect.height());
}

QPoint ToQPoint(TPoint point)
{
    return QPoint(point.X, point.Y);
}

// Waits for the server's reply, so each call costs a round trip. The 0 asks the server to create
// the name if it does not exist yet; a failed request gives XCB_ATOM_NONE. The reply is allocated
// by xcb and belongs to the caller, and freeing a null one does nothing.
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
    // Atoms are valid only for the server that gave them out, so a different connection means
    // asking again.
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

// Watches the root window's _NET_SHOWING_DESKTOP, which Qt already hears of.
class TShowDesktopWatch : public QAbstractNativeEventFilter
{
public:
    TShowDesktopWatch(xcb_connection_t* connection, std::function<void()> ended)
        : connection_(connection), atom_(Atom(connection, "_NET_SHOWING_DESKTOP")),
          ended_(std::move(ended)), showing_(Showing())
    {
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit of response_type marks events sent by another client, so it is masked off
        // before the type is compared.
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY ||
            reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom != atom_) {
            return false;
        }
        // Only the change from showing to not showing runs the callback. A notification that
        // leaves the value as it was, or turns the mode on, just updates showing_.
        const bool was = showing_;
        showing_ = Showing();
        if (was && !showing_) {
            ended_();
        }
        // False even for the event handled here, so that Qt goes on to process it as well.
        return false;
    }

private:
    bool Showing() const
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        // Reads at most one 32-bit unit. A property that is not set answers with length 0, which
        // counts as not showing, as does a failed request.
        const auto cookie = xcb_get_property(connection_, 0, root, atom_, XCB_ATOM_CARDINAL, 0, 1);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, cookie, nullptr);
        bool showing = false;
        if (reply != nullptr && xcb_get_property_value_length(reply) >= 4) {
            showing = *static_cast<const uint32_t*>(xcb_get_property_value(reply)) != 0;
        }
        std::free(reply);
        return showing;
    }

    xcb_connection_t* connection_;
    xcb_atom_t atom_;
    std::function<void()> ended_;
    // Declared after connection_ and atom_, because members are initialised in this order and
    // Showing() reads both.
    bool showing_;
};

} // namespace

void OnShowDesktopEnded(std::function<void()> ended)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        return;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return;
    }
    // One watch at a time; Qt keeps no ownership of a filter. No callback ends the watch.
    static TShowDesktopWatch* watch = nullptr;
    // The old watch goes first even when the new callback is empty, which is how a caller stops
    // watching.
    if (watch != nullptr) {
        qGuiApp->removeNativeEventFilter(watch);
        delete watch;
        watch = nullptr;
    }
    if (!ended) {
        return;
    }
    watch = new TShowDesktopWatch(connection, std::move(ended));
    qGuiApp->installNativeEventFilter(watch);
}

// Asks the window manager for the raise instead of restacking the window directly. The request is
// a client message about the window, sent to the root with the substructure masks, which is where
// a window manager listens for such requests.
void RaiseAsPager(QWidget& window)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        return;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return;
    }
    static xcb_connection_t* known = nullptr;
    static xcb_atom_t restack = XCB_ATOM_NONE;
    if (known != connection) {
        known = connection;
        restack = Atom(connection, "_NET_RESTACK_WINDOW");
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // The source indication of the window manager protocol: 1 stands for an ordinary application,
    // 2 for a pager or similar tool acting for the user.
    constexpr uint32_t kFromPager = 2;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = restack;
    message.data.data32[0] = kFromPager;
    message.data.data32[1] = XCB_NONE; // no sibling
    message.data.data32[2] = XCB_STACK_MODE_ABOVE;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // xcb only buffers requests; without the flush the message could wait until something else is
    // sent.
    xcb_flush(connection);
}

void PreferPlatform()
{
    if (const auto platform = desktop::PreferredPlatform(Env)) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
    }
}

TDesktopFit FitDesktop(const QSize& extent)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Outside X11, or with no screen, the default fit is returned and the work area is not
    // consulted.
    if (QGuiApplication::platformName() != QStringLiteral("xcb") || screen == nullptr) {
        return {};
    }
    const desktop::TFit fit = desktop::FitToWorkArea(
        FromQRect(screen->availableGeometry()), {extent.width(), extent.height()},
        {kFrameAllowance.width(), kFrameAllowance.height()});
    return {fit.Scale, ToQPoint(fit.Origin)};
}

QPoint ScaledPoint(QPoint point, double scale)
{
    return ToQPoint(desktop::ScaledPoint({point.x(), point.y()}, scale));
}

QRect ScaledRect(const QRect& rect, double scale)
{
    return ToQRect(desktop::ScaledRect(FromQRect(rect), scale));
}

// Takes a QPointF so that the fraction of a pointer position survives until the division by the
// scale, and is rounded down only after it.
QPoint UnscaledPoint(QPointF point, double scale)
{
    return ToQPoint(desktop::UnscaledPoint(point.x(), point.y(), scale));
}

QRect UnscaledRect(const QRect& rect, double scale)
{
    return ToQRect(desktop::UnscaledRect(FromQRect(rect), scale));
}
