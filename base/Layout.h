#pragma once
// A window's layout as the build generates it from the window's layout table (see
// cmake/KaruniaLayout.cmake): the same table renders the art onto the grounds it stands on.

#include "Colors.h"

struct TFormLayout
{
    int Width = 0; // client size
    int Height = 0;
    TColor Color = clBlack;
};

// A picture control: its place and size in the client area and the picture it shows.
struct TImageLayout
{
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    const char* Picture = ""; // the program's own picture, by its resource name
    bool Transparent = false;
    bool Center = false;
};
