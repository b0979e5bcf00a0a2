/*
 * Tests the live state of the games against rules that must hold between events and words the
 * first one found broken. Check gathers the puzzle, catch-me, tangram and player checks, where an
 * empty text means a pass. The board and tangram-step rules take their state as arguments and need
 * no window. The tangram rule compares two moments, so the checker keeps the last state that
 * passed, and Restart has to set it before the first Check.
 */
#include "Invariants.h"

#include "MMSystem.h"
#include "QtAccess.h"
#include "StdCtrls.h"
#include "Unit1.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Volume.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace {

template <class... Parts> std::string Text(const Parts&... parts)
{
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

std::string BoardText(const TBoard& board)
{
    std::ostringstream out;
    for (int row = 1; row <= 4; ++row) {
        for (int col = 1; col <= 4; ++col) {
            // Cells are parted by a blank and rows by a slash, as in "1 2 3 4 / 5 6 7 8 / ...",
            // with nothing after the last cell.
            out << int{board.At(row, col)} << (col < 4 ? " " : row < 4 ? " / " : "");
        }
    }
    out << " (empty at row " << board.EmptyRow << ", column " << board.EmptyCol << ")";
    return out.str();
}

// Odd or even number of swaps that sort the cells, the empty cell counted as 16.
int PermutationParity(const TBoard& board)
{
    std::array<int, 16> cells{};
    for (int i = 0; i < 16; ++i) {
        // Turns the index into row and column counted from 1: i = 6 is row 2, column 3.
        const int v = board.At(i / 4 + 1, i % 4 + 1);
        cells[static_cast<std::size_t>(i)] = v == 0 ? 16 : v;
    }
    int swaps = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Each swap puts one value in its own place, so at most 15 are needed. This ends only if
        // the cells hold 1 to 16 once each; with a duplicate it would swap equal values for ever.
        // CheckBoard therefore calls this after it has proved the permutation.
        while (cells[i] != static_cast<int>(i) + 1) {
            std::swap(cells[i], cells[static_cast<std::size_t>(cells[i] - 1)]);
            ++swaps;
        }
    }
    return swaps % 2;
}

// Piece 3 may lie from 150 to 249. The ranges are 100 wide but only 50 apart, so those of
// neighbouring pieces overlap.
bool InSquare(int value, int piece)
{
    return value >= 50 * piece && value <= 50 * piece + 99;
}

std::string PieceText(const TTangramState& s, int n)
{
    return Text("piece ", n, " at (", s.PieceX[n], ", ", s.PieceY[n], ") angle ", s.PieceAngle[n]);
}

} // namespace

// The tests build on each other: values in range first, then the kind of board, then the empty
// cell, and the parity last.
std::string CheckBoard(const TBoard& board)
{
    std::array<int, 17> count{};
    for (int row = 1; row <= 4; ++row) {
        for (int col = 1; col <= 4; ++col) {
            const int v = board.At(row, col);
            // Has to come before v is used as an index into count.
            if (v > WinMark) {
                return "a cell holds " + std::to_string(v) + ": " + BoardText(board);
            }
            ++count[static_cast<std::size_t>(v)];
        }
    }
    if (count[0] == 16) {
        return {}; // no game dealt yet
    }
    // A won board has no empty cell: 1 to 16 are there once each, the 16 standing where the gap
    // was.
    const bool won =
        count[0] == 0 && std::all_of(count.begin() + 1, count.end(), [](int c) { return c == 1; });
    if (won) {
        return board.At(4, 4) == WinMark && IsSolved(board)
                   ? std::string()
                   : "a won board out of order: " + BoardText(board);
    }
    // In play 0 to 15 are there once each; the last slot of count is left out of the range because
    // it must be zero.
    const bool playing = count[WinMark] == 0 &&
                         std::all_of(count.begin(), count.end() - 1, [](int c) { return c == 1; });
    if (!playing) {
        return "the board is no permutation of 0 to 15: " + BoardText(board);
    }
    // The range tests come first so that At is never asked for a cell outside the board.
    if (board.EmptyRow < 1 || board.EmptyRow > 4 || board.EmptyCol < 1 || board.EmptyCol > 4 ||
        board.At(board.EmptyRow, board.EmptyCol) != 0) {
        return "the empty cell is not where the board says: " + BoardText(board);
    }
    // Slides from the solved board swap the empty cell with a neighbour each time.
    const int distance = (4 - board.EmptyRow) + (4 - board.EmptyCol);
    // A slide changes the parity and moves the empty cell one step, so both stay odd or even
    // together. Slide 12 down from the solved board: the gap is at row 3, column 4, distance 1,
    // and one swap sorts the cells. With only 14 and 15 exchanged, the parity is 1 at distance 0,
    // which no slides can give.
    if (PermutationParity(board) != distance % 2) {
        return "the board cannot be reached by slides: " + BoardText(board);
    }
    return {};
}

// The piece arrays are read from index 1, and one piece out of its square or turned from its start
// angle is enough to say no.
bool IsNewLayout(const TTangramState& state)
{
    for (int n = 1; n <= PieceCount; ++n) {
        if (state.PieceAngle[n] != PieceTable[n].StartAngle || !InSquare(state.PieceX[n], n) ||
            !InSquare(state.PieceY[n], n)) {
            return false;
        }
    }
    return true;
}

std::string CheckTangramStep(const TTangramState& before, const TTangramState& after,
                             const std::optional<TPoint>& tangramPoint)
{
    // A new deal may move and turn all pieces at once, so the step rules are skipped, whatever the
    // state was before.
    if (IsNewLayout(after)) {
        return {};
    }
    int turned = 0;
    for (int n = 1; n <= PieceCount; ++n) {
        const bool stayed =
            after.PieceX[n] == before.PieceX[n] && after.PieceY[n] == before.PieceY[n];
        // Without a tangram point no piece can count as followed, so then every piece must keep
        // both its place and its angle.
        const bool followed = tangramPoint && after.PieceX[n] == tangramPoint->X &&
                              after.PieceY[n] == tangramPoint->Y;
        if (!stayed && !followed) {
            return Text(PieceText(after, n), " went where no event took it (was at (",
                        before.PieceX[n], ", ", before.PieceY[n], "))");
        }
        // The difference is not reduced by full turns: 315 to 360 is a growth of 45, while 315 to
        // 0 would be reported as a turn by -315.
        const int grown = after.PieceAngle[n] - before.PieceAngle[n];
        if (grown == 45) {
            ++turned;
            // A piece that already lay exactly on the point passes as well, since followed looks
            // only at where it is now.
            if (!followed) {
                return Text(PieceText(after, n), " turned away from the press");
            }
        } else if (grown != 0) {
            return Text(PieceText(after, n), " turned by ", grown);
        }
    }
    // Several pieces may lie at the point, but one event may turn only one of them.
    if (turned > 1) {
        return Text(turned, " pieces turned by one event");
    }
    return {};
}

InvariantChecker::InvariantChecker(std::vector<std::string> tunes) : tunes_(std::move(tunes))
{
    // CheckPlayer compares this with a sorted copy of the list, so the order given here does not
    // matter.
    std::sort(tunes_.begin(), tunes_.end());
}

// Without this, the first check after a restart would compare the new layout with the one from
// before it.
void InvariantChecker::Restart()
{
    tangram_ = Tangram;
}

std::string InvariantChecker::Check(const std::optional<TPoint>& tangramPoint, bool afterTick)
{
    if (!Widget(Form1)->isVisible()) {
        return "the title window is hidden while the program runs";
    }
    // All four checks run before the first result is looked at; of several failures the one
    // earliest in this order is returned.
    for (const std::string& failure :
         {CheckPuzzle(), CheckCatchMe(afterTick), CheckTangram(tangramPoint), CheckPlayer()}) {
        if (!failure.empty()) {
            return failure;
        }
    }
    // The baseline moves on only when everything passed, so the next tangram check measures one
    // event.
    tangram_ = Tangram;
    return {};
}

std::string InvariantChecker::CheckPuzzle() const
{
    if (std::string failure = CheckBoard(Board); !failure.empty()) {
        return "puzzle: " + failure;
    }
    // The division drops the remainder: a picture 403 pixels wide must give tiles of 100.
    if (TileWidth != PuzzleBitmap->Width() / 4 || TileHeight != PuzzleBitmap->Height() / 4) {
        return Text("puzzle: tiles of ", TileWidth, " x ", TileHeight, " for a picture of ",
                    PuzzleBitmap->Width(), " x ", PuzzleBitmap->Height());
    }
    // Comes last because it relies on the board and the tile sizes just checked.
    return CheckPuzzleScreen();
}

// Each tile in view shows its piece of the picture, at the middle of its cell.
std::string InvariantChecker::CheckPuzzleScreen() const
{
    // A hidden window or a tile size not yet set leaves nothing to compare.
    if (!Widget(Form4)->isVisible() || TileWidth <= 0 || TileHeight <= 0) {
        return {};
    }
    const TImage* pictures[] = {Form4->Image1,  Form4->Image2,  Form4->Image3,  Form4->Image4,
                                Form4->Image5,  Form4->Image6,  Form4->Image7,  Form4->Image8,
                                Form4->Image9,  Form4->Image10, Form4->Image11, Form4->Image12,
                                Form4->Image13, Form4->Image14};
    for (int row = 1; row <= 4; ++row) {
        for (int col = 1; col <= 4; ++col) {
            const int v = Board.At(row, col);
            // With tiles of 100 x 80, row 2, column 3 has its middle at (250, 120).
            const TPoint middle{(col - 1) * TileWidth + TileWidth / 2,
                                (row - 1) * TileHeight + TileHeight / 2};
            const bool covered =
                std::any_of(std::begin(pictures), std::end(pictures), [&](const TImage* picture) {
                    return picture->Visible() && picture->BoundsRect().Contains(middle);
                });
            // Skipped are the empty cell, a middle under a visible picture, and a middle beyond
            // the client area, where no tile pixel can be read.
            if (v == 0 || covered || middle.X >= Form4->ClientWidth() ||
                middle.Y >= Form4->ClientHeight()) {
                continue;
            }
            // Column and Row are used as offsets from zero, unlike row and col of the board.
            const TPicturePlace piece = PieceOf(v);
            const TColor expected = PuzzleBitmap->Canvas->Pixels(
                piece.Column * TileWidth + TileWidth / 2, piece.Row * TileHeight + TileHeight / 2);
            // One pixel stands for the whole tile, so the same middle point is read in the picture
            // and on the form.
            const TColor shown = Form4->Canvas->Pixels(middle.X, middle.Y);
            if (shown != expected) {
                return Text("puzzle: the cell at row ", row, ", column ", col, " shows ",
                            ColorToString(shown), " where tile ", v, " has ",
                            ColorToString(expected), ": ", BoardText(Board));
            }
        }
    }
    return {};
}

std::string InvariantChecker::CheckCatchMe(bool afterTick) const
{
    const CatchMeState& s = CatchMe;
    // The score is shown and the counters cleared inside the tenth press.
    if (s.Shots < 0 || s.Shots >= ShotsPerGame || s.Hits < 0 || s.Hits > s.Shots) {
        return Text("catch-me: ", s.Hits, " hits of ", s.Shots, " shots");
    }
    // In a client area 400 wide FaceX may be 0 to 389, so at least part of the face stays in view.
    if (s.FaceX < 0 || s.FaceX >= Form3->ClientWidth() - 10 || s.FaceY < 0 ||
        s.FaceY >= Form3->ClientHeight() - 10) {
        return Text("catch-me: the face at (", s.FaceX, ", ", s.FaceY, ")");
    }
    // A jump draws the face where the game says it is: yellow between its eyes and its edge,
    // where that lies inside the window (a face may jump partly off the right or bottom edge).
    const TPoint yellow{s.FaceX + 15, s.FaceY + 6};
    // The bounds are tested before the pixel is read: at FaceX 385 in a width of 400 the point is
    // at 400, just outside, and the test is left out.
    if (afterTick && yellow.X < Form3->ClientWidth() && yellow.Y < Form3->ClientHeight() &&
        Form3->Canvas->Pixels(yellow.X, yellow.Y) != clYellow) {
        return Text("catch-me: no face at (", s.FaceX, ", ", s.FaceY, ") after the jump");
    }
    const bool playing = Form3->Timer1->Enabled();
    // Both pictures must be shown exactly while the timer is off, so either one being equal to
    // playing is a failure.
    if (Form3->Image1->Visible() == playing || Form3->Image3->Visible() == playing) {
        return Text("catch-me: the timer is ", playing ? "on" : "off",
                    " with the new-game picture ", Form3->Image1->Visible() ? "shown" : "hidden",
                    " and the music picture ", Form3->Image3->Visible() ? "shown" : "hidden");
    }
    return {};
}

std::string InvariantChecker::CheckTangram(const std::optional<TPoint>& tangramPoint) const
{
    if (std::string failure = CheckTangramStep(tangram_, Tangram, tangramPoint); !failure.empty()) {
        return "tangram: " + failure;
    }
    // The hint must be visible exactly while moves are off.
    if (Tangram.MovesEnabled == Form5->Image2->Visible()) {
        return Text("tangram: moves ", Tangram.MovesEnabled ? "on" : "off", " with the hint ",
                    Form5->Image2->Visible() ? "shown" : "hidden");
    }
    // Stays 0 when no radio button is checked, and SelectedFigure must then be 0 too.
    int checked = 0;
    for (int figure = 1; figure <= FigureCount; ++figure) {
        if (Form5->RadioButtons[static_cast<std::size_t>(figure - 1)]->Checked()) {
            checked = figure;
        }
    }
    if (Tangram.SelectedFigure != checked) {
        return Text("tangram: figure ", Tangram.SelectedFigure, " chosen, radio button ", checked,
                    " checked");
    }
    return {};
}

std::string InvariantChecker::CheckPlayer() const
{
    const TListBox& list = *Form6->ListBox1;
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) {
        items.push_back(list.Items(i));
    }
    std::vector<std::string> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    // Compares names and how often each occurs, not their order. The counts in the message can be
    // equal when only a name differs.
    if (sorted != tunes_) {
        return Text("player: ", items.size(), " items listed for ", tunes_.size(), " tunes");
    }
    // Once listed, a tune stays current: the label and Play read it.
    if (list.ItemIndex() < 0 || list.ItemIndex() >= list.Count()) {
        return Text("player: current item ", list.ItemIndex(), " of ", list.Count());
    }
    // The label may show any listed item; it is not compared with the current one.
    if (std::find(items.begin(), items.end(), Form6->Label1->Caption()) == items.end()) {
        return "player: the label shows \"" + Form6->Label1->Caption() + "\", no item of the list";
    }
    const TTrackBar& bar = *Form6->TrackBar1;
    // The expected volume is worked out anew from the slider, so slider and output must agree
    // after every event, not only after the slider moved.
    const DWORD expected = VolumeWord(bar.Position(), bar.Max());
    if (WaveOutVolume() != expected) {
        return Text("player: volume word ", WaveOutVolume(), " for the slider at ", bar.Position(),
                    " (", expected, " expected)");
    }
    return {};
}
