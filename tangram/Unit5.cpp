#include "Unit5.h"

#include "Buttons.h"
#include "Dialogs.h"
#include "FigurePlaces.h"
#include "Forms.h"
#include "Rtl.h"
#include "StdCtrls.h"
#include "TangramArt.h"
#include "TangramLayout.h"

#include <string>

// The drawing helpers below reach the canvas through this pointer without a null check, so it must
// be set before any painting or mouse handling.
TForm5* Form5 = nullptr;
TTangramState Tangram;

void ResetUnit5State()
{
    Tangram = TTangramState{};
}

namespace {

// The bar on which the figure is built.
constexpr TRect BaseStripRect{50, 420, 520, 425};

// Later pieces cover earlier ones where they overlap.
constexpr std::array<int, PieceCount> PaintOrder{7, 6, 1, 2, 3, 4, 5};
// Dragged pieces are moved in this order.
constexpr std::array<int, PieceCount> DragOrder{1, 5, 4, 3, 2, 6, 7};

using TOthers = std::array<int, PieceCount - 1>;
// The pieces redrawn, in order, around one that is turned or dragged.
constexpr TPerPiece<TOthers> TurnOthers{{{
    {6, 4, 5, 2, 3, 7},
    {6, 4, 5, 1, 3, 7},
    {6, 1, 5, 2, 4, 7},
    {6, 1, 5, 2, 3, 7},
    {6, 1, 4, 2, 3, 7},
    {1, 4, 5, 2, 3, 7},
    {6, 4, 5, 2, 3, 1},
}}};
// Each row names the six pieces other than its own, later ones covering earlier ones, so the
// stacking around a dragged piece depends on which piece it is.
constexpr TPerPiece<TOthers> DragOthers{{{
    {6, 4, 5, 2, 3, 7},
    {6, 5, 1, 4, 3, 7},
    {6, 5, 1, 2, 4, 7},
    {6, 5, 1, 2, 3, 7},
    {6, 4, 1, 2, 3, 7},
    {1, 4, 5, 2, 3, 7},
    {6, 4, 1, 2, 3, 5},
}}};

using TDrawPiece = void (*)(int x, int y, int n);
// Indexed by piece number, so the order has to match the shapes in PieceTable: entry 6 draws the
// square, entry 7 the parallelogram.
constexpr TPerPiece<TDrawPiece> DrawOperation{
    {{DrawLargeTriangle, DrawLargeTriangle, DrawSmallTriangle, DrawSmallTriangle,
      DrawMediumTriangle, DrawSquare, DrawParallelogram}}};

const std::string FiguresInstruction = "В Ы Б Е Р И Т Е   Ф И Г У Р У";
const std::string BoardInstruction = "П О С Т Р О Й Т Е   А Н А Л О Г И Ч Н У Ю  НА  Л И Н И И";
const std::string ChooseFirst = "В Ы Б Е Р И Т Е     С Н А Ч А Л А     Ф И Г У Р У.";
const std::string Congratulation = "У Р А!!!   У    В А С   П О Л У Ч И Л О С Ь !!!";

// The outlines are built in place, so drawing a piece allocates nothing.
std::array<TPoint, 4> TriangleBuffer;
std::array<TPoint, 5> SquareBuffer;
std::array<TPoint, 5> ParallelogramBuffer;

// The window's canvas, in its brush and pen as the caller set them.
class TWindowSurface final : public TPieceSurface
{
public:
    void Polygon(std::span<const TPoint> outline) override { Form5->Canvas->Polygon(outline); }
};
TWindowSurface WindowSurface;

void DrawShape(TShape shape, std::span<TPoint> buffer, int x, int y, int n)
{
    PaintPiece(WindowSurface, shape, x, y, Tangram.PieceAngle[n], Tangram.SquareSide, buffer);
}

// Pen and brush share the colour, so a piece's outline can be picked like its fill, and erasing in
// the background colour removes the outline too.
void SetColours(TColor colour)
{
    Form5->Canvas->Brush.Color = colour;
    Form5->Canvas->Pen.Color = colour;
}

void DrawPiece(int n, int x, int y)
{
    SetColours(PieceColor(n));
    DrawOperation[n](x, y, n);
}

void DrawPieceAtAnchor(int n)
{
    DrawPiece(n, Tangram.PieceX[n], Tangram.PieceY[n]);
}

// Covers the piece by drawing the same shape at its stored anchor and angle, so it must run before
// either changes. It also blanks whatever overlaps there.
void ErasePiece(int n)
{
    SetColours(clBackground);
    DrawOperation[n](Tangram.PieceX[n], Tangram.PieceY[n], n);
}

void DrawBaseStrip()
{
    SetColours(clPurple);
    Form5->Canvas->Rectangle(BaseStripRect.Left, BaseStripRect.Top, BaseStripRect.Right,
                             BaseStripRect.Bottom);
}

void DrawLayout()
{
    for (const int n : PaintOrder) {
        DrawPieceAtAnchor(n);
    }
}

// One step of a drag: the others redrawn, the piece erased where it was and drawn at (x, y).
void MoveDragged(int n, int x, int y)
{
    for (const int other : DragOthers[n]) {
        DrawPieceAtAnchor(other);
    }
    ErasePiece(n);
    DrawPiece(n, x, y);
    // Stored last, because ErasePiece above still needs the old anchor.
    Tangram.PieceX[n] = x;
    Tangram.PieceY[n] = y;
}

// The piece whose colour lies under the point, by the colour's name; 0 for none.
int PieceAt(int x, int y)
{
    // The test sees only what is painted: where pieces overlap, the one on top is found.
    const std::string name = ColorToString(Form5->Canvas->Pixels(x, y));
    for (int n = 1; n <= PieceCount; ++n) {
        if (name == ColorToString(PieceColor(n))) {
            return n;
        }
    }
    return 0;
}

TFont InstructionFont()
{
    return {"Times New Roman", 19, true, clYellow, true};
}

} // namespace

void DrawLargeTriangle(int x, int y, int n)
{
    DrawShape(TShape::LargeTriangle, TriangleBuffer, x, y, n);
}

void DrawSmallTriangle(int x, int y, int n)
{
    DrawShape(TShape::SmallTriangle, TriangleBuffer, x, y, n);
}

void DrawMediumTriangle(int x, int y, int n)
{
    DrawShape(TShape::MediumTriangle, TriangleBuffer, x, y, n);
}

void DrawSquare(int x, int y, int n)
{
    DrawShape(TShape::Square, SquareBuffer, x, y, n);
}

void DrawParallelogram(int x, int y, int n)
{
    DrawShape(TShape::Parallelogram, ParallelogramBuffer, x, y, n);
}

void ScatterPieces()
{
    // The program's one generator, reseeded from the time of day: two deals within one
    // millisecond are the same.
    RandSeed = MillisecondsSinceMidnight();
    ScatterPieces(Tangram, Random);
}

TForm5::TForm5() : TForm(tangram_layout::Form.Width, tangram_layout::Form.Height)
{
    SetCaption(std::string(53, ' ') +
               "Т А Н Г Р А М.     В Ы Б Е Р И Т Е     С Н А Ч А Л А     Ф И Г У Р У.");
    SetColor(tangram_layout::Form.Color);
    SetCursor(crHandPoint);
    SetPosition(tangram_layout::Form.Position, tangram_layout::Form.Left, tangram_layout::Form.Top);
    DoubleBuffered = true; // the pieces are drawn on the canvas

    Edit2 = Add<TEdit>(40, 16, 521, 41);
    Edit1 = Add<TEdit>(664, 16, 329, 41);
    for (TEdit* edit : {Edit1, Edit2}) {
        edit->SetBorder(false);
        edit->SetColor(tangram_layout::Form.Color);
        edit->SetFont(InstructionFont());
        edit->SetReadOnly(true);
    }
    Edit1->SetText("Edit1");
    Edit2->SetText("Edit2");
    Edit2->SetCursor(crHandPoint);

    Image5 = AddImage(tangram_layout::Image5);
    Image5->OnClick = [this] { Image5Click(); };
    Image1 = AddImage(FigurePicturesAt.X, FigurePicturesAt.Y, 321, 417, art::Silhouettes, false);
    Image2 = AddImage(FigurePicturesAt.X, FigurePicturesAt.Y, 321, 425, art::Solutions, false);
    Image2->SetVisible(false);

    for (int figure = 1; figure <= FigureCount; ++figure) {
        const TPoint at = RadioButtonPlaces[static_cast<std::size_t>(figure - 1)];
        auto* button =
            Add<TRadioButton>(at.X, at.Y, 17, 17, clGreen, "RadioButton" + std::to_string(figure));
        button->OnClick = [this, figure] { RadioButtonClick(figure); };
        RadioButtons[static_cast<std::size_t>(figure - 1)] = button;
    }

    BitBtn1 = Add<TBitBtn>(128, 628, 241, 57, art::ReadyPicture);
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    BitBtn2 = Add<TBitBtn>(64, 560, 177, 65, art::HintPicture);
    BitBtn2->OnClick = [this] { BitBtn2Click(); };
    BitBtn3 = Add<TBitBtn>(260, 568, 149, 49, art::BackPicture);
    BitBtn3->OnClick = [this] { BitBtn3Click(); };

    Image3 = AddImage(tangram_layout::Image3);
    Image3->OnClick = [this] { Image3Click(); };
    Image4 = AddImage(tangram_layout::Image4);
    Image4->OnClick = [this] { Image4Click(); };
}

void TForm5::FormPaint()
{
    Edit1->SetText(FiguresInstruction);
    Edit2->SetText(BoardInstruction);
    // One new layout per round: the repaint that deals it takes the request, so a window that
    // passes over the board later finds the child's pieces where they were left.
    const bool deal = Tangram.ScatterOnPaint;
    if (deal) {
        Tangram.ScatterOnPaint = false;
        ScatterPieces();
    }
    DrawLayout();
    DrawBaseStrip();
    // Shown only here, a new layout would leave the old pieces in view everywhere else.
    if (deal && !PaintCoversClient()) {
        Invalidate();
    }
}

void TForm5::FormMouseDown(TMouseButton button, TShiftState, int x, int y)
{
    if (!Tangram.MovesEnabled) {
        return;
    }
    const int n = PieceAt(x, y);
    if (button == mbLeft) {
        if (n != 0) {
            // A left press only marks the piece. No grab offset is kept, so its anchor jumps to
            // the mouse at the first move or at the release.
            Tangram.DragFlag[n] = true;
        }
        return;
    }
    DrawBaseStrip();
    if (n == 0) {
        return;
    }
    // Any button but the left turns the piece. It is erased at its old angle first, then the
    // others are redrawn to repair what the erasing blanked.
    ErasePiece(n);
    for (const int other : TurnOthers[n]) {
        DrawPieceAtAnchor(other);
    }
    // One click is an eighth of a turn and also moves the anchor to the mouse. The sum keeps
    // growing: 315 becomes 360, not 0.
    Tangram.PieceAngle[n] += 45;
    DrawPiece(n, x, y);
    Tangram.PieceX[n] = x;
    Tangram.PieceY[n] = y;
}

void TForm5::FormMouseMove(TShiftState, int x, int y)
{
    if (!Tangram.MovesEnabled) {
        return;
    }
    DrawBaseStrip();
    for (const int n : DragOrder) {
        if (Tangram.DragFlag[n]) {
            MoveDragged(n, x, y);
        }
    }
}

void TForm5::FormMouseUp(TMouseButton, TShiftState, int x, int y)
{
    if (!Tangram.MovesEnabled) {
        return;
    }
    // A release away from the last move (a click with no move between) draws the piece where
    // its anchor goes, so the window never shows it at a place its state has left.
    for (const int n : DragOrder) {
        if (Tangram.DragFlag[n] && (Tangram.PieceX[n] != x || Tangram.PieceY[n] != y)) {
            MoveDragged(n, x, y);
        }
    }
    // A release of any button ends the drag for all pieces.
    Tangram.DragFlag = {};
    // Drawn last, so a piece dropped across the bar does not hide it.
    DrawBaseStrip();
}

void TForm5::RadioButtonClick(int figure)
{
    Tangram.SelectedFigure = figure;
}

void TForm5::BitBtn1Click()
{
    if (Tangram.SelectedFigure == 0) {
        ShowMessage(ChooseFirst);
        return;
    }
    if (FigureBuilt(FigureScore(Tangram, Figure(Tangram.SelectedFigure)))) {
        ShowMessage(Congratulation);
        Tangram.ScatterOnPaint = true;
        // The next round starts now, wherever the box lay.
        Invalidate();
    }
}

void TForm5::BitBtn2Click()
{
    Image2->SetVisible(true);
    // While the solutions are shown the mouse handlers return at once, and repaints keep the
    // pieces where they lie.
    Tangram.MovesEnabled = false;
    Tangram.ScatterOnPaint = false;
}

void TForm5::BitBtn3Click()
{
    Image2->SetVisible(false);
    Tangram.MovesEnabled = true;
    // Dealing stays off after the hint, so uncovering the silhouettes does not lose the child's
    // work.
    Tangram.ScatterOnPaint = false;
}

void TForm5::Image3Click()
{
    // Closing only hides the window and the state lives on, so this makes the next showing start
    // with a new layout.
    Tangram.ScatterOnPaint = true;
    Close();
}

void TForm5::Image4Click()
{
    Application->MusicForm()->Show();
}

void TForm5::Image5Click()
{
    // Erasing has to come before ScatterPieces, which overwrites the anchors and angles that say
    // where the old pieces are. The new layout is drawn at once, without waiting for a repaint.
    for (const int n : PaintOrder) {
        ErasePiece(n);
    }
    ScatterPieces();
    DrawLayout();
    DrawBaseStrip();
}
