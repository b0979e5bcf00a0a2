/*
 * Connects the toolkit to the desktop: it chooses and checks the platform before Qt starts, talks
 * to the X window manager afterwards, and converts between design and screen pixels. The window
 * manager functions first ask for Qt's own X connection and do nothing when there is none. They
 * work through properties and messages named by atoms, which are looked up once and remembered.
 * Changes on the desktop arrive through event filters, one for each kind of watch, which must be
 * set up from the application's thread. The geometry functions only translate types around the
 * rules of the desktop model.
 */
#include "qt/Desktop.h"

#include "qt/QtTypes.h"

#include <QAbstractNativeEventFilter>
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
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

namespace {

std::string Env(const char* name)
{
    // A std::string must not be built from null, so an unset variable reads the same as an empty
    // one.
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The program's connection to its X display; none on another platform.
xcb_connection_t* X11Connection()
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        return nullptr;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Asked of the server once per name: an atom stays the same while the connection lasts, and
// the program keeps one connection to its display.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    static xcb_connection_t* known = nullptr;
    static std::map<std::string, xcb_atom_t, std::less<>> atoms;
    if (known != connection) {
        known = connection;
        atoms.clear();
    }
    if (const auto it = atoms.find(std::string_view(name)); it != atoms.end()) {
        return it->second;
    }
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    // A failed request is remembered as XCB_ATOM_NONE too, and is not repeated on this connection.
    atoms.emplace(name, atom);
    return atom;
}

} // namespace

void KeepOutOfTaskbar(QWidget& window)
{
    xcb_connection_t* const connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    const std::array<xcb_atom_t, 2> skip{Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                         Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    // Qt keeps the states it finds on a window that is not yet mapped and adds its own.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()),
                        Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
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
    // An empty name is passed as null, which makes xcb look at DISPLAY itself.
    xcb_connection_t* connection =
        xcb_connect(display->empty() ? nullptr : display->c_str(), &screen);
    // xcb_connect does not return null on failure but a connection in an error state, which has to
    // be disconnected like a good one.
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

xcb_window_t RootWindow(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Each change of one property of the root window, which Qt already hears of.
class TRootPropertyWatch : public QAbstractNativeEventFilter
{
public:
    TRootPropertyWatch(xcb_atom_t atom, std::function<void()> changed)
        : atom_(atom), changed_(std::move(changed))
    {
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        // The cast below holds for this message type only.
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The mask strips the top bit, which marks events sent by another client: 156 (28 with
        // that bit) still counts as 28, a property change.
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == atom_) {
            changed_();
        }
        // False lets Qt go on handling the event as well.
        return false;
    }

private:
    xcb_atom_t atom_;
    std::function<void()> changed_;
};

// One watch per property at a time, kept by its slot; Qt takes no ownership of a filter. No
// callback ends the watch.
void Watch(std::unique_ptr<TRootPropertyWatch>& slot, xcb_atom_t atom,
           std::function<void()> changed)
{
    // The old watch comes down before a new one goes in, so a slot never has two listening. An
    // empty callback leaves the slot empty.
    if (slot) {
        qGuiApp->removeNativeEventFilter(slot.get());
        slot.reset();
    }
    if (changed) {
        slot = std::make_unique<TRootPropertyWatch>(atom, std::move(changed));
        qGuiApp->installNativeEventFilter(slot.get());
    }
}

// Reads up to `longest` 32-bit values. A property that is absent, or not of 32-bit format, gives
// an empty list.
std::vector<uint32_t> RootProperty(xcb_connection_t* connection, xcb_atom_t atom, xcb_atom_t type,
                                   uint32_t longest)
{
    const auto cookie =
        xcb_get_property(connection, 0, RootWindow(connection), atom, type, 0, longest);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::vector<uint32_t> values;
    if (reply != nullptr && reply->format == 32) {
        const auto* first = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // The reply's length is in bytes: 12 bytes are three values.
        values.assign(first, first + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

} // namespace

void OnShowDesktopEnded(std::function<void()> ended)
{
    xcb_connection_t* const connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    static std::unique_ptr<TRootPropertyWatch> watch;
    if (!ended) {
        Watch(watch, XCB_ATOM_NONE, {});
        return;
    }
    const xcb_atom_t atom = Atom(connection, "_NET_SHOWING_DESKTOP");
    const auto showing = [connection, atom] {
        const std::vector<uint32_t> value = RootProperty(connection, atom, XCB_ATOM_CARDINAL, 1);
        return !value.empty() && value.front() != 0;
    };
    // `was` starts from the state at registration, so a bare desktop already showing counts when
    // it ends. Each change stores the new state and tests the old: 1 to 0 calls back, while 0 to 1
    // and a repeated value do not.
    Watch(watch, atom, [showing, ended = std::move(ended), was = showing()]() mutable {
        if (std::exchange(was, showing()) && !was) {
            ended();
        }
    });
}

void OnStackingChanged(std::function<void()> changed)
{
    xcb_connection_t* const connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    static std::unique_ptr<TRootPropertyWatch> watch;
    // Stopping the watch needs no atom, so the server is not asked for one.
    const xcb_atom_t atom =
        changed ? Atom(connection, "_NET_CLIENT_LIST_STACKING") : xcb_atom_t{XCB_ATOM_NONE};
    Watch(watch, atom, std::move(changed));
}

std::vector<QWidget*> StackedBottomFirst(const std::vector<QWidget*>& windows)
{
    xcb_connection_t* const connection = X11Connection();
    if (connection == nullptr) {
        return {};
    }
    constexpr uint32_t kLongestList = 4096;
    const std::vector<uint32_t> stacking = RootProperty(
        connection, Atom(connection, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW, kLongestList);
    std::vector<QWidget*> stacked;
    // The result follows the window manager's order. Windows of other programs find no match and
    // drop out, as do ours that it does not list, so the result can be shorter than `windows`.
    for (const uint32_t id : stacking) {
        const auto it = std::find_if(windows.begin(), windows.end(), [id](QWidget* window) {
            // Tested before winId(), which would otherwise create a native window just to compare
            // its number.
            return window->testAttribute(Qt::WA_WState_Created) &&
                   static_cast<uint32_t>(window->winId()) == id;
        });
        if (it != windows.end()) {
            stacked.push_back(*it);
        }
    }
    return stacked;
}

void RaiseAsPager(QWidget& window)
{
    xcb_connection_t* const connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    const xcb_window_t root = RootWindow(connection);
    constexpr uint32_t kFromPager = 2;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = Atom(connection, "_NET_RESTACK_WINDOW");
    message.data.data32[0] = kFromPager;
    message.data.data32[1] = XCB_NONE; // no sibling
    message.data.data32[2] = XCB_STACK_MODE_ABOVE;
    // Sent to the root window with the substructure masks, because that is where a window manager
    // listens for such requests; the window meant is named inside the message.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // xcb buffers requests, so without the flush the raise could wait for some later traffic.
    xcb_flush(connection);
}

void PreferPlatform()
{
    if (const auto platform = desktop::PreferredPlatform(Env)) {
        // Qt reads this variable while the application object is built, so it has to be set
        // earlier.
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
    }
    // Comes after the platform is set, since the check reads the environment again and must see
    // that choice.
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
    // The position goes in with its fraction, not first rounded to a whole screen pixel.
    return ToQPoint(desktop::UnscaledPoint(point.x(), point.y(), scale));
}

QRect UnscaledRect(const QRect& rect, double scale)
{
    return ToQRect(desktop::UnscaledRect(FromQRect(rect), scale));
}

void PlaceControl(QWidget& control, const TRect& bounds, double scale)
{
    control.setGeometry(ScaledRect(ToQRect(bounds), scale));
    // The control's current font is the base, so a second call scales the result of the first: at
    // 0.5, 16 pixels become 8, then 4.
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
    // QFontInfo gives a pixel size even for a font set in points, whose own pixelSize() is -1. 13
    // pixels at 0.75 make 9.75, so 9; the floor of 1 is there because Qt refuses a pixel size of
    // zero.
    scaled.setPixelSize(
        std::max(1, static_cast<int>(std::floor(QFontInfo(font).pixelSize() * scale))));
    return scaled;
}
