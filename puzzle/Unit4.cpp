/*
 * Runs the fifteen puzzle in its window: a radio button loads a bitmap, NewGame derives the tile
 * size from it, shuffles the board and has ShowPole draw it from the window's top left corner. A
 * mouse press becomes a column and row for MoveTile, which slides the tile, redraws and, on a win,
 * asks a question and deals again. The board, bitmap and tile size are globals shared by the
 * form's methods and the free functions, which reach the window through Form4. FormCreate has to
 * run before a picture is chosen, because it makes the bitmap that LoadAndDeal fills.
 */
#include "Unit4.h"

#include "Dialogs.h"
#include "Forms.h"
#include "Pictures.h"
#include "PuzzleLayout.h"
#include "Rtl.h"

#include <memory>

TForm4* Form4 = nullptr;

TBoard Board;
TBitmap* PuzzleBitmap = nullptr;
// Both stay 0 until a picture is dealt; FormMouseDown takes that as having no cells.
std::int32_t TileWidth = 0;
std::int32_t TileHeight = 0;

// Leaves Form4 and PuzzleBitmap alone: only the board and the tile size go back to zero.
void ResetUnit4State()
{
    Board = TBoard{};
    TileWidth = 0;
    TileHeight = 0;
}

namespace {

// The picture object lives as long as the program.
std::unique_ptr<TBitmap> puzzleBitmapObject;

struct Thumbnail
{
    TImage* TForm4::*image;
    int left, top;
    const pictures::TPicture& picture;
};

// In the order of the images' numbers.
const Thumbnail kThumbnails[] = {
    {&TForm4::Image1, 488, 16, pictures::Ducks},
    {&TForm4::Image2, 488, 168, pictures::Tiger},
    {&TForm4::Image3, 488, 320, pictures::Flower},
    {&TForm4::Image4, 856, 320, pictures::Snowdrops},
    {&TForm4::Image5, 848, 24, pictures::Dolphin},
    {&TForm4::Image6, 680, 320, pictures::Hedgehog},
    {&TForm4::Image7, 16, 568, pictures::Tortoise},
    {&TForm4::Image8, 684, 168, pictures::Fox},
    {&TForm4::Image9, 848, 168, pictures::Mushroom},
    {&TForm4::Image10, 192, 568, pictures::Wolf},
    {&TForm4::Image11, 680, 24, pictures::Nature},
    {&TForm4::Image12, 376, 568, pictures::Parrot},
};

// Pairs a button with its click handler through member pointers, so one loop in the constructor
// can create and wire them all.
struct Choice
{
    TRadioButton* TForm4::*button;
    void (TForm4::*handler)();
    int left, top;
};

// In the tab order.
const Choice kChoices[] = {
    {&TForm4::RadioButton1, &TForm4::RadioButton1Click, 488, 16},
    {&TForm4::RadioButton2, &TForm4::RadioButton2Click, 488, 168},
    {&TForm4::RadioButton3, &TForm4::RadioButton3Click, 488, 320},
    {&TForm4::RadioButton4, &TForm4::RadioButton4Click, 856, 320},
    {&TForm4::RadioButton5, &TForm4::RadioButton5Click, 848, 24},
    {&TForm4::RadioButton6, &TForm4::RadioButton6Click, 680, 320},
    {&TForm4::RadioButton7, &TForm4::RadioButton7Click, 848, 168},
    {&TForm4::RadioButton8, &TForm4::RadioButton8Click, 16, 568},
    {&TForm4::RadioButton9, &TForm4::RadioButton9Click, 680, 168},
    {&TForm4::RadioButton10, &TForm4::RadioButton10Click, 192, 568},
    {&TForm4::RadioButton11, &TForm4::RadioButton11Click, 680, 20},
    {&TForm4::RadioButton12, &TForm4::RadioButton12Click, 376, 568},
};

} // namespace

TForm4::TForm4() : TForm(puzzle_layout::Form.Width, puzzle_layout::Form.Height)
{
    SetCaption(std::string(58, ' ') + "С О Б Е Р И    К А Р Т И Н К У !!!!!!!!");
    SetColor(puzzle_layout::Form.Color);
    SetCursor(crHandPoint);
    SetPosition(puzzle_layout::Form.Position, puzzle_layout::Form.Left, puzzle_layout::Form.Top);
    for (const Thumbnail& t : kThumbnails) {
        this->*t.image = AddImage(t.left, t.top, t.picture.ThumbnailWidth,
                                  t.picture.ThumbnailHeight, t.picture.Thumbnail, false);
    }
    Image13 = AddImage(puzzle_layout::Image13);
    Image13->OnClick = [this] { Image13Click(); };
    Image14 = AddImage(puzzle_layout::Image14);
    Image14->OnClick = [this] { Image14Click(); };
    int number = 1;
    for (const Choice& c : kChoices) {
        // The caption does not fit in the width: only the mark shows.
        auto* button = Add<TRadioButton>(c.left, c.top, 17, 25, clRed,
                                         "RadioButton" + std::to_string(number++));
        button->OnClick = [this, handler = c.handler] { (this->*handler)(); };
        this->*c.button = button;
    }
}

void TForm4::FormCreate()
{
    // The unique_ptr owns the bitmap and PuzzleBitmap only points at it, so both are set together:
    // a second call would destroy the earlier bitmap.
    puzzleBitmapObject = std::make_unique<TBitmap>();
    PuzzleBitmap = puzzleBitmapObject.get();
}

void TForm4::FormMouseDown(TMouseButton, TShiftState, int X, int Y)
{
    // No picture yet, or one too small to be cut: there are no cells to press.
    if (TileWidth <= 0 || TileHeight <= 0) {
        return;
    }
    // Cells count from 1. With 100-pixel tiles, X = 99 gives column 1, X = 100 gives 2 and X = 400
    // gives 5, which is off the board and which SlideTile refuses.
    const auto Col = static_cast<int>(Trunc(static_cast<long double>(X) / TileWidth) + 1);
    const auto Row = static_cast<int>(Trunc(static_cast<long double>(Y) / TileHeight) + 1);
    MoveTile(Col, Row);
}

void TForm4::FormPaint()
{
    ShowPole();
}

void TForm4::ShowPole()
{
    for (int i = 1; i <= 4; ++i) {
        for (int j = 1; j <= 4; ++j) {
            const int v = Board.At(i, j);
            const int left = (j - 1) * TileWidth;
            const int top = (i - 1) * TileHeight;
            if (v != 0) {
                // The value fixes the source and the cell fixes the target: value 7 is piece
                // column 2, row 1, so with 100-pixel tiles it is copied from (200, 100) wherever
                // it now lies.
                const TPicturePlace piece = PieceOf(v);
                Canvas->CopyRect(Bounds(left, top, TileWidth, TileHeight), *PuzzleBitmap->Canvas,
                                 Bounds(piece.Column * TileWidth, piece.Row * TileHeight, TileWidth,
                                        TileHeight));
            } else {
                Canvas->Rectangle(left, top, j * TileWidth, i * TileHeight);
            }
        }
    }
}

void TForm4::Mixer()
{
    Randomize();
    ShuffleBoard(Board, Random);
}

void TForm4::NewGame()
{
    // The old board's size has to be taken before the tile size is overwritten; it is 0 for the
    // first game.
    const int shownWidth = 4 * TileWidth;
    const int shownHeight = 4 * TileHeight;
    // Integer division drops the remainder: a picture 403 pixels wide gives 100-pixel tiles, and
    // its last 3 columns are never drawn.
    TileHeight = PuzzleBitmap->Height() / 4;
    TileWidth = PuzzleBitmap->Width() / 4;
    UncoverShrunkBoard(shownWidth, shownHeight);
    // The shuffle starts its walk at row 4, column 4, so the solved order, with the empty cell
    // there, has to be restored first.
    ResetBoard(Board);
    Mixer();
    ShowPole();
}

void TForm4::UncoverShrunkBoard(int shownWidth, int shownHeight)
{
    // A smaller board leaves bands of the old one that it never paints over: a repaint gives
    // them the window's colour and the controls back.
    const int width = 4 * TileWidth;
    const int height = 4 * TileHeight;
    // Going from 400 x 400 to 300 x 200 invalidates x 300 to 400 over the full old height, then y
    // 200 to 400 over the full old width; the two overlap in the corner.
    if (shownWidth > width) {
        InvalidateRect(Rect(width, 0, shownWidth, shownHeight));
    }
    if (shownHeight > height) {
        InvalidateRect(Rect(0, height, shownWidth, shownHeight));
    }
}

void TForm4::LoadAndDeal(const std::string& fileName)
{
    // Has to come before NewGame, which reads the bitmap's size. If loading throws, the board and
    // tile size stay as they were.
    PuzzleBitmap->LoadFromFile(fileName);
    NewGame();
}

void TForm4::RadioButton1Click()
{
    LoadAndDeal(pictures::Ducks.File);
}

void TForm4::RadioButton2Click()
{
    LoadAndDeal(pictures::Tiger.File);
}

void TForm4::RadioButton3Click()
{
    LoadAndDeal(pictures::Flower.File);
}

void TForm4::RadioButton4Click()
{
    LoadAndDeal(pictures::Snowdrops.File);
}

void TForm4::RadioButton5Click()
{
    LoadAndDeal(pictures::Dolphin.File);
}

void TForm4::RadioButton6Click()
{
    LoadAndDeal(pictures::Hedgehog.File);
}

void TForm4::RadioButton7Click()
{
    LoadAndDeal(pictures::Mushroom.File);
}

void TForm4::RadioButton8Click()
{
    LoadAndDeal(pictures::Tortoise.File);
}

void TForm4::RadioButton9Click()
{
    LoadAndDeal(pictures::Fox.File);
}

void TForm4::RadioButton10Click()
{
    LoadAndDeal(pictures::Wolf.File);
}

void TForm4::RadioButton11Click()
{
    LoadAndDeal(pictures::Nature.File);
}

void TForm4::RadioButton12Click()
{
    LoadAndDeal(pictures::Parrot.File);
}

void TForm4::Image13Click()
{
    Close();
}

void TForm4::Image14Click()
{
    Application->MusicForm()->Show();
}

bool IsSolved()
{
    return IsSolved(Board);
}

void MoveTile(int Col, int Row)
{
    // A refused press changes nothing, so it needs neither a redraw nor the win test.
    if (!SlideTile(Board, Col, Row)) {
        return;
    }
    Form4->ShowPole();
    if (!IsSolved()) {
        return;
    }
    // Value 16 maps to piece column 3, row 3, so this second drawing fills the last gap before the
    // question appears.
    MarkWin(Board);
    Form4->ShowPole();
    if (MessageDlg("Цель достигнута!\rЕще раз?", mtInformation, {mbYes, mbNo}, 0) == mrNo) {
        // Ends the program once this press has been handled; the new game still runs.
        Application->MainForm()->Close();
    }
    Form4->NewGame();
}
