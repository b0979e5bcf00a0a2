#pragma once
// Small rules of the application shell, kept free of any window so they test alone.

#include "Types.h"

#include <algorithm>
#include <string>

// The title shown in message and error boxes: the executable's file name without its folder,
// cut at its first ".", every letter after the first in lower case.
std::string ApplicationTitleFromPath(const std::string& path);

// An error box adds a full stop when the message's last character sorts after ".".
std::string WithFullStop(const std::string& message);

// Where a window opens at its first showing: centred on the main window, never off the top-left.
constexpr TPoint CentredOnMain(TPoint mainTopLeft, int mainWidth, int mainHeight, int width,
                               int height)
{
    const int x = mainTopLeft.X + (mainWidth - width) / 2;
    const int y = mainTopLeft.Y + (mainHeight - height) / 2;
    return {std::max(x, 0), std::max(y, 0)};
}

// Where a box of this size lies whole inside the area: at the wanted point when it fits there,
// else moved in just enough; a box larger than the area keeps to its top-left corner.
TPoint FittedInto(TRect area, TPoint wanted, int width, int height);
