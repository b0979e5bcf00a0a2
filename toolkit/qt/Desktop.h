#pragma once
// The desktop the windows stand on: which platform the program asks Qt for, and, where the
// windows' designed places do not fit the screen's work area, one scale for the whole interface
// and an origin inside the work area that every designed place is counted from.

#include "DesktopModel.h"

#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <functional>
#include <vector>

using TDesktopFit = desktop::TFit;

// Room a window manager's frame takes around a client area: the widest title bar and borders
// of the common desktops, so that a window fits with any of them.
inline constexpr desktop::TExtent kFrameAllowance{12, 40};

// Before the QApplication exists: asks for the preferred platform, and ends the program (status
// 1, one line on the standard error) when the X display it needs does not open.
void PreferPlatform();

// Once the QApplication exists: the fit of the design to the primary screen's work area, on a
// platform where windows stand where they are put (X11); elsewhere the design as it is.
TDesktopFit FitDesktop(desktop::TExtent extent);

class QWidget;

// Marks a hidden top-level window, before it is shown, as one that stands in no taskbar or
// pager (X11 only): the main window is the program's one entry there.
void KeepOutOfTaskbar(QWidget& window);

// Raises a shown top-level window as a pager asks it (X11 only): window managers that refuse a
// program's own raise of a window without focus (mutter) carry out that request.
void RaiseAsPager(QWidget& window);

// Calls back each time the desktop stops showing the bare desktop ("show desktop" ends), on
// X11; a window manager may end it by bringing back only the window it was asked for. An empty
// callback stops the watch.
void OnShowDesktopEnded(std::function<void()> ended);

// Calls back each time the window manager restacks any window (X11 only); an empty callback
// stops the watch. And which of `windows` it stacks, bottom first (none off X11).
void OnStackingChanged(std::function<void()> changed);
std::vector<QWidget*> StackedBottomFirst(const std::vector<QWidget*>& windows);

// Between the design's pixels and the screen's under a scale: a point or rectangle scaled to the
// screen (rectangles grow to whole pixels), and a screen point or rectangle back in the design;
// the rules of DesktopModel.h on Qt's types.
using desktop::ScaledLength;
QPoint ScaledPoint(QPoint point, double scale);
QRect ScaledRect(const QRect& rect, double scale);
QPoint UnscaledPoint(QPointF point, double scale);
QRect UnscaledRect(const QRect& rect, double scale);

// A windowed control at its bounds in client pixels, its letters scaled with its form; and a
// font scaled so (rounded down: letters a little smaller than their box never push text out).
void PlaceControl(QWidget& control, const TRect& bounds, double scale);
QFont ScaledFont(const QFont& font, double scale);
