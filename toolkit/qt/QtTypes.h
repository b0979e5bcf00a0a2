#pragma once
// The toolkit's own values as Qt's: colours (system colours looked up), points and rectangles.
// The one place where they are turned into each other.

#include "Colors.h"
#include "Types.h"

#include <QColor>
#include <QPoint>
#include <QRect>

inline QColor ToQColor(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

inline QPoint ToQPoint(TPoint point)
{
    return QPoint(point.X, point.Y);
}

inline TPoint FromQPoint(QPoint point)
{
    return {point.x(), point.y()};
}

inline QRect ToQRect(const TRect& rect)
{
    return QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}

inline TRect FromQRect(const QRect& rect)
{
    return Bounds(rect.x(), rect.y(), rect.width(), rect.height());
}
