#pragma once
// The fifteen board: fifteen tiles and one empty cell in a 4 x 4 box, its shuffle, the move
// rule and the solved test. Rows and columns run from 1 to 4.

#include "Rtl.h"

#include <array>
#include <cstdint>

// Row by row; value 0 is the empty cell, 1 to 15 the tiles, 16 the last piece after a win.
using TPole = std::array<std::array<std::uint8_t, 4>, 4>;

inline constexpr TPole SolvedPole = {
    {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 0}}};

// Value of the bottom-right piece, which has no tile: set in cell (4, 4) at a win.
inline constexpr std::uint8_t WinMark = 16;

struct TBoard
{
    TPole Pole{};
    std::int32_t EmptyCol = 0;
    std::int32_t EmptyRow = 0;

    std::uint8_t& At(int row, int col) { return Pole[row - 1][col - 1]; }
    std::uint8_t At(int row, int col) const { return Pole[row - 1][col - 1]; }
    friend bool operator==(const TBoard&, const TBoard&) = default;
};

// Copies SolvedPole into Pole; the empty cell's place is left as it was.
void ResetBoard(TBoard& board);

// Walks the empty cell 150 steps from row 4, column 4, each a neighbour drawn from random;
// draws that would leave the board are drawn again. Then stores the empty cell's place.
void ShuffleBoard(TBoard& board, const TRandomDraw& random);

// Slides the tile at (Col, Row) into the empty cell when it is a direct neighbour of it;
// true when it moved. Cells off the board never move.
bool SlideTile(TBoard& board, int Col, int Row);

// Tiles 1 to 15 in reading order; cell (4, 4) is not looked at.
bool IsSolved(const TBoard& board);

// The whole picture shows: the last piece fills cell (4, 4).
void MarkWin(TBoard& board);

// Where the piece of value 1 to 16 lies in the picture's 4 x 4 grid, counted from 0.
struct TPicturePlace
{
    int Column = 0;
    int Row = 0;
};
constexpr TPicturePlace PieceOf(int value)
{
    return {(value - 1) % 4, (value - 1) / 4};
}
