/*
 * Keeps the puzzle's 4 x 4 board, rows and columns counted from 1 and 0 for the empty cell.
 * Shuffling walks the empty cell by legal moves from the solved order, so the result can always be
 * solved. ResetBoard must therefore come before ShuffleBoard, which also records where the empty
 * cell ended.
 */
#include "Board.h"

#include <cstdlib>

namespace {

constexpr int kShuffleSteps = 150;

bool OnBoard(int col, int row)
{
    return col >= 1 && col <= 4 && row >= 1 && row <= 4;
}

} // namespace

void ResetBoard(TBoard& board)
{
    board.Pole = SolvedPole;
}

void ShuffleBoard(TBoard& board, const TRandomDraw& random)
{
    // Indexed by the draw: left, right, up, down.
    static constexpr int kColStep[4] = {-1, 1, 0, 0};
    static constexpr int kRowStep[4] = {0, 0, -1, 1};
    // The walk takes the empty cell to be in the last corner without checking.
    int col = 4;
    int row = 4;
    for (int steps = 0; steps < kShuffleSteps;) {
        const int r = random(4);
        const int nextCol = col + kColStep[r];
        const int nextRow = row + kRowStep[r];
        // A draw off the board is repeated and not counted, so 150 real moves are made.
        if (!OnBoard(nextCol, nextRow)) {
            continue;
        }
        board.At(row, col) = board.At(nextRow, nextCol);
        board.At(nextRow, nextCol) = 0;
        col = nextCol;
        row = nextRow;
        ++steps;
    }
    board.EmptyCol = col;
    board.EmptyRow = row;
}

bool SlideTile(TBoard& board, int Col, int Row)
{
    if (!OnBoard(Col, Row) || !OnBoard(board.EmptyCol, board.EmptyRow)) {
        return false;
    }
    const int dc = std::abs(Col - board.EmptyCol);
    const int dr = std::abs(Row - board.EmptyRow);
    // Exactly one step along one axis; a diagonal has both distances 1 and is refused.
    if (!((dc == 1 && dr == 0) || (dc == 0 && dr == 1))) {
        return false;
    }
    board.At(board.EmptyRow, board.EmptyCol) = board.At(Row, Col);
    board.At(Row, Col) = 0;
    board.EmptyCol = Col;
    board.EmptyRow = Row;
    return true;
}

bool IsSolved(const TBoard& board)
{
    // Cell 6 is row 1, column 2 from zero and must hold 7. The last cell is not looked at, so the
    // board still counts as solved after MarkWin.
    for (int cell = 0; cell < 15; ++cell) {
        if (board.Pole[cell / 4][cell % 4] != cell + 1) {
            return false;
        }
    }
    return true;
}

void MarkWin(TBoard& board)
{
    board.At(4, 4) = WinMark;
}
