/*
 * Lists where a press can land in each window, with a weight for each place. PlacesOf picks the
 * builder for the form, and the builders read the live controls and game state on every call, so
 * the list fits only the moment it was made. Hidden controls are left out, and some weights change
 * with the state of the game. Places may overlap, as pieces or the player's list and its items do.
 */
#include "Places.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "QtAccess.h"
#include "StdCtrls.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"

#include <cstdlib>
#include <iterator>

namespace {

void AddControl(std::vector<Place>& places, const std::string& name, const TControl* control,
                double weight)
{
    if (control->Visible()) {
        places.push_back({name, ToQRect(control->BoundsRect()), weight});
    }
}

// geometry() is relative to the parent widget, so it gives client pixels of the form only for a
// widget that sits directly on it. isVisible() is also false while a parent is hidden, so a hidden
// window yields none of these.
void AddWidget(std::vector<Place>& places, const std::string& name, const QWidget* widget,
               double weight)
{
    if (widget->isVisible()) {
        places.push_back({name, widget->geometry(), weight});
    }
}

std::vector<Place> TitlePlaces()
{
    std::vector<Place> places;
    AddControl(places, "start picture", Form1->Image4, 6);
    AddControl(places, "music picture", Form1->Image6, 2);
    // Ends the program: rare, so games get played between restarts.
    AddControl(places, "end picture", Form1->Image5, 0.1);
    return places;
}

std::vector<Place> MenuPlaces()
{
    std::vector<Place> places;
    AddControl(places, "catch-me picture", Form2->Image1, 4);
    AddControl(places, "puzzle picture", Form2->Image2, 4);
    AddControl(places, "tangram picture", Form2->Image3, 4);
    AddControl(places, "help picture", Form2->Image5, 1);
    AddControl(places, "exit picture", Form2->Image6, 1);
    AddControl(places, "music picture", Form2->Image7, 1);
    return places;
}

std::vector<Place> CatchMePlaces()
{
    std::vector<Place> places;
    // While the timer runs, the face weighs 12 instead of 1 and the exit 0.3 instead of 1, so a
    // game is seldom left early.
    const bool playing = Form3->Timer1->Enabled();
    places.push_back(
        {"face", QRect(CatchMe.FaceX + 1, CatchMe.FaceY + 1, 28, 28), playing ? 12.0 : 1.0});
    AddControl(places, "new-game picture", Form3->Image1, 4);
    AddControl(places, "exit picture", Form3->Image2, playing ? 0.3 : 1.0);
    AddControl(places, "music picture", Form3->Image3, 0.5);
    return places;
}

std::vector<Place> PuzzlePlaces()
{
    std::vector<Place> places;
    // Before a picture has set the tile size there are no cells, and the radio buttons below get
    // the higher weight instead.
    if (TileWidth > 0 && TileHeight > 0) {
        for (int row = 1; row <= 4; ++row) {
            for (int col = 1; col <= 4; ++col) {
                // Counts steps along rows and columns, so 1 means a tile beside the gap. With the
                // gap at row 2, column 3, the cell 2,4 gives 1 and weighs 4, while the diagonal
                // 3,4 gives 2 and weighs 0.2. The gap itself gives 0 and also weighs 0.2.
                const int along = std::abs(row - Board.EmptyRow) + std::abs(col - Board.EmptyCol);
                places.push_back(
                    {"cell " + std::to_string(row) + "," + std::to_string(col),
                     QRect((col - 1) * TileWidth, (row - 1) * TileHeight, TileWidth, TileHeight),
                     along == 1 ? 4.0 : 0.2});
            }
        }
    }
    const TRadioButton* buttons[] = {
        Form4->RadioButton1, Form4->RadioButton2,  Form4->RadioButton3,  Form4->RadioButton4,
        Form4->RadioButton5, Form4->RadioButton6,  Form4->RadioButton7,  Form4->RadioButton8,
        Form4->RadioButton9, Form4->RadioButton10, Form4->RadioButton11, Form4->RadioButton12};
    // Counts from 1, so the names match the member names of the buttons.
    int number = 1;
    for (const TRadioButton* button : buttons) {
        AddWidget(places, "radio button " + std::to_string(number++), Widget(button),
                  TileWidth > 0 ? 0.3 : 1.0);
    }
    AddControl(places, "thumbnail", Form4->Image3, 0.2);
    AddControl(places, "exit picture", Form4->Image13, 0.5);
    AddControl(places, "music picture", Form4->Image14, 0.5);
    return places;
}

std::vector<Place> TangramPlaces()
{
    std::vector<Place> places;
    // The last value of each place carries the piece number. With the anchor at x = 100 the square
    // runs from 65 to 134.
    for (int n = 1; n <= PieceCount; ++n) {
        // Most of a piece lies within this square around its anchor.
        places.push_back({"piece " + std::to_string(n),
                          QRect(Tangram.PieceX[n] - 35, Tangram.PieceY[n] - 35, 70, 70), 2, n});
    }
    // Figures count from 1, the button array from 0.
    for (int figure = 1; figure <= FigureCount; ++figure) {
        AddWidget(places, "radio button " + std::to_string(figure),
                  Widget(Form5->RadioButtons[static_cast<std::size_t>(figure - 1)]), 0.25);
    }
    AddWidget(places, "check button", Widget(Form5->BitBtn1), 2);
    AddWidget(places, "hint button", Widget(Form5->BitBtn2), 0.6);
    AddWidget(places, "back button", Widget(Form5->BitBtn3), 0.8);
    AddWidget(places, "instruction", Widget(Form5->Edit1), 0.1);
    AddControl(places, "new-game picture", Form5->Image5, 0.6);
    AddControl(places, "silhouettes", Form5->Image1, 0.2);
    AddControl(places, "exit picture", Form5->Image3, 0.5);
    AddControl(places, "music picture", Form5->Image4, 0.5);
    return places;
}

std::vector<Place> PlayerPlaces()
{
    std::vector<Place> places;
    const TListBox& list = *Form6->ListBox1;
    for (int i = 0; i < list.Count(); ++i) {
        const QRect item = Widget(&list)->ItemRect(i);
        // An empty rectangle holds no point to press, so such an item gets no place.
        if (!item.isEmpty()) {
            // Item rectangles are in pixels of the list's viewport, so the corner is mapped to the
            // form; the size stays the same.
            places.push_back({"item " + list.Items(i),
                              QRect(Widget(&list)->viewport()->mapTo(Widget(Form6), item.topLeft()),
                                    item.size()),
                              1.5});
        }
    }
    // Covers the items as well, so a press on the list can also land where no item is.
    AddWidget(places, "list", Widget(Form6->ListBox1), 0.5);
    AddWidget(places, "slider", Widget(Form6->TrackBar1), 3);
    AddControl(places, "play button", Form6->SpeedButton2, 1.5);
    return places;
}

} // namespace

// The form is matched by address against the six global pointers, which must be live because the
// builders read through them. Any other window gets an empty list, so the caller must be ready for
// no places.
std::vector<Place> PlacesOf(const TForm* form)
{
    if (form == Form1) {
        return TitlePlaces();
    }
    if (form == Form2) {
        return MenuPlaces();
    }
    if (form == Form3) {
        return CatchMePlaces();
    }
    if (form == Form4) {
        return PuzzlePlaces();
    }
    if (form == Form5) {
        return TangramPlaces();
    }
    if (form == Form6) {
        return PlayerPlaces();
    }
    return {};
}

std::string FormName(const TForm* form)
{
    const TForm* forms[] = {Form1, Form2, Form3, Form4, Form5, Form6};
    for (std::size_t i = 0; i < std::size(forms); ++i) {
        if (form == forms[i]) {
            // The index starts at 0 and the names at 1: index 2 gives "Form3".
            return "Form" + std::to_string(i + 1);
        }
    }
    return "a window";
}
