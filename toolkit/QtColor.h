#pragma once
// The toolkit's colours as Qt's, system colours looked up.

#include "Colors.h"

#include <QColor>

inline QColor ToQColor(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}
