#pragma once
// A window's layout as the build generates it from the window's layout table (see
// cmake/KaruniaLayout.cmake): the same table renders the art onto the grounds it stands on.

#include "Colors.h"
#include "Rules.h"
#include "Types.h"

#include <algorithm>
#include <initializer_list>

// Where a form opens at its first showing (its type named, so it can be declared alone).
enum TPosition : int
{
    poDesigned,
    poMainFormCenter
};

struct TFormLayout
{
    int Width = 0; // client size
    int Height = 0;
    TColor Color = clBlack;
    TPosition Position = poDesigned;
    int Left = 0; // the designed place; the main form centred on itself opens there
    int Top = 0;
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

// Where a form's client area opens at its first showing, the main form at its designed place.
constexpr TPoint FirstPlace(const TFormLayout& form, const TFormLayout& main)
{
    if (form.Position != poMainFormCenter) {
        return {form.Left, form.Top};
    }
    return CentredOnMain({main.Left, main.Top}, main.Width, main.Height, form.Width, form.Height);
}

// The right and bottom edges of the forms' client areas at their first places; the first form
// is the main form.
constexpr TPoint DesignReach(std::initializer_list<TFormLayout> forms)
{
    TPoint reach;
    for (const TFormLayout& form : forms) {
        const TPoint place = FirstPlace(form, *forms.begin());
        reach = {std::max(reach.X, place.X + form.Width), std::max(reach.Y, place.Y + form.Height)};
    }
    return reach;
}
