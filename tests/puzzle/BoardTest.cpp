/*
 * Checks the rules of the sliding puzzle: resetting, shuffling, sliding a tile, recognising the
 * solved order and marking a win. Boards are written and compared as text, with Parse and Show
 * converting in opposite directions. Rows and columns count from 1, and At takes the row first
 * while SlideTile takes the column first. Shuffles get their randomness from a function passed in,
 * either a fixed script or the program's generator seeded through RandSeed, so exact results can
 * be expected.
 */
#include "Board.h"

#include "Rtl.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A board from its rows, "1 2 3 4 / 5 6 7 8 / ...", with the empty cell found in it.
TBoard Parse(const std::string& text)
{
    TBoard board;
    std::istringstream in(text);
    int row = 1;
    int col = 1;
    std::string word;
    while (in >> word) {
        if (word == "/") {
            ++row;
            col = 1;
            continue;
        }
        board.At(row, col) = static_cast<std::uint8_t>(std::stoi(word));
        // EmptyCol and EmptyRow are stored apart from the cell values, so they have to be set
        // here. With several zeros the last one wins, and without a zero they keep their default.
        if (word == "0") {
            board.EmptyCol = col;
            board.EmptyRow = row;
        }
        ++col;
    }
    return board;
}

std::string Show(const TBoard& board)
{
    std::string text;
    for (int row = 1; row <= 4; ++row) {
        for (int col = 1; col <= 4; ++col) {
            text += std::to_string(board.At(row, col)) + (col < 4 ? " " : row < 4 ? " / " : "");
        }
    }
    return text;
}

// Plays back the given draws, then repeats the last two for ever; counts what it gave.
struct ScriptedDraws
{
    // Needs at least two entries, since the repeating part indexes from draws.size() - 2.
    std::vector<int> draws;
    int calls = 0;
    std::vector<int> ranges;

    int operator()(int n)
    {
        ranges.push_back(n);
        const std::size_t i = static_cast<std::size_t>(calls++);
        if (i < draws.size()) {
            return draws[i];
        }
        // With 8 draws, call index 8 gives draws[6], index 9 gives draws[7] and index 10 gives
        // draws[6] again.
        return draws[draws.size() - 2 + (i - draws.size()) % 2];
    }
};

TBoard Shuffled(const TRandomDraw& random)
{
    TBoard board;
    ResetBoard(board);
    ShuffleBoard(board, random);
    return board;
}

bool HoldsEachValueOnce(const TBoard& board)
{
    std::multiset<int> values;
    for (const auto& row : board.Pole) {
        values.insert(row.begin(), row.end());
    }
    std::multiset<int> expected;
    for (int v = 0; v <= 15; ++v) {
        expected.insert(v);
    }
    // There are 16 cells and 16 expected values, so equality rules out a missing, repeated or
    // out-of-range value.
    return values == expected;
}

} // namespace

TEST(BoardTest, ResetCopiesTheSolvedLayoutAndLeavesTheEmptyCellsPlace)
{
    TBoard board = Parse("5 1 2 3 / 4 6 7 8 / 9 10 0 11 / 12 13 14 15");
    ResetBoard(board);
    EXPECT_EQ(Show(board), "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 15 0");
    // The value 0 is now in cell (4, 4), yet the recorded empty place is still (3, 3), where Parse
    // found it. Code that runs after a reset cannot take the two to agree.
    EXPECT_EQ(board.EmptyCol, 3);
    EXPECT_EQ(board.EmptyRow, 3);
    EXPECT_TRUE(IsSolved(board));
}

// Right and down leave the board from (4, 4); a discarded draw is no step, so the walk goes on
// until 150 steps were made: here 3 discards, 3 steps, then 147 steps left and right.
TEST(BoardTest, ShuffleMakesExactly150StepsAndRedrawsThoseThatLeaveTheBoard)
{
    ScriptedDraws draws;
    // Here 0 moves the empty cell left, 1 right, 2 up and 3 down. From (4, 4), draws 1 and 3 are
    // discarded, 2 goes up to (3, 4), 1 is discarded, 0 goes left to (3, 3) and 3 goes down to (4,
    // 3). The last two entries then alternate left and right; 147 is odd, so the walk ends after a
    // left step, at row 4, column 2.
    draws.draws = {1, 3, 2, 1, 0, 3, 0, 1};
    // std::ref makes the shuffle call this very object. A copy would collect the calls and ranges,
    // and the checks below would see none.
    const TBoard board = Shuffled(std::ref(draws));
    EXPECT_EQ(Show(board), "1 2 3 4 / 5 6 7 8 / 9 10 15 11 / 13 0 14 12");
    EXPECT_EQ(board.EmptyCol, 2);
    EXPECT_EQ(board.EmptyRow, 4);
    EXPECT_EQ(draws.calls, 153);
    EXPECT_TRUE(
        std::all_of(draws.ranges.begin(), draws.ranges.end(), [](int n) { return n == 4; }));
}

// The program's generator from a given seed: one board, the same on every machine.
TEST(BoardTest, SeededShuffleDealsOneExactBoard)
{
    // Drawing advances the generator's state, so the seed has to be set right before the shuffle
    // for the board to be repeatable.
    RandSeed = 20240601;
    const TBoard board = Shuffled(Random);
    EXPECT_EQ(Show(board), "1 8 3 4 / 5 7 6 10 / 13 2 0 9 / 14 11 15 12");
    EXPECT_EQ(board.EmptyCol, 3);
    EXPECT_EQ(board.EmptyRow, 3);
}

// 150 steps is even, so the empty cell ends where row + column is even; every such cell
// is reached, and every board is a permutation with its empty cell where it is said to be.
TEST(BoardTest, ShuffledBoardsKeepTheirInvariants)
{
    std::set<std::pair<int, int>> ends;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        RandSeed = seed;
        const TBoard board = Shuffled(Random);
        ASSERT_TRUE(HoldsEachValueOnce(board)) << Show(board);
        ASSERT_EQ(board.At(board.EmptyRow, board.EmptyCol), 0) << Show(board);
        // The walk starts at (4, 4), where the sum is 8, and each step changes the sum by one.
        // After 150 steps it is even again.
        ASSERT_EQ((board.EmptyRow + board.EmptyCol) % 2, 0) << Show(board);
        ends.insert({board.EmptyRow, board.EmptyCol});
    }
    // Half of the 16 cells have an even sum, and 400 seeds are enough to end on each of them.
    EXPECT_EQ(ends.size(), 8u);
}

TEST(BoardTest, OnlyTheFourNeighboursOfTheEmptyCellSlide)
{
    const TBoard start = Parse("1 2 3 4 / 5 6 0 8 / 9 10 7 11 / 13 14 15 12");
    const struct
    {
        // Column first, as SlideTile takes them: {3, 1} is the cell in row 1 above the empty cell
        // at column 3, row 2.
        int col, row;
        const char* after; // nullptr: nothing changes
    } cases[] = {
        {3, 1, "1 2 0 4 / 5 6 3 8 / 9 10 7 11 / 13 14 15 12"}, // above
        {3, 3, "1 2 3 4 / 5 6 7 8 / 9 10 0 11 / 13 14 15 12"}, // below
        {2, 2, "1 2 3 4 / 5 0 6 8 / 9 10 7 11 / 13 14 15 12"}, // left
        {4, 2, "1 2 3 4 / 5 6 8 0 / 9 10 7 11 / 13 14 15 12"}, // right
        {3, 2, nullptr},                                       // the empty cell
        {2, 1, nullptr},                                       // diagonals
        {4, 3, nullptr},
        {1, 2, nullptr}, // two away
        {3, 4, nullptr},
        {1, 4, nullptr}, // far away
        {5, 2, nullptr}, // off the board
        {3, 0, nullptr},
        {0, 2, nullptr},
    };
    for (const auto& c : cases) {
        TBoard board = start;
        const bool moved = SlideTile(board, c.col, c.row);
        EXPECT_EQ(moved, c.after != nullptr) << c.col << ", " << c.row;
        EXPECT_EQ(Show(board), c.after != nullptr ? c.after : Show(start))
            << c.col << ", " << c.row;
        // After a slide the empty cell is where the chosen tile was; a refused move leaves it at
        // column 3, row 2.
        EXPECT_EQ(board.EmptyCol, moved ? c.col : 3);
        EXPECT_EQ(board.EmptyRow, moved ? c.row : 2);
    }
}

TEST(BoardTest, TheSameCellTwiceMovesOnce)
{
    TBoard board = Parse("1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 0 15");
    EXPECT_TRUE(SlideTile(board, 4, 4));
    // The first slide moved tile 15 to column 3, so cell (4, 4) is now the empty one and choosing
    // it again does nothing.
    EXPECT_FALSE(SlideTile(board, 4, 4));
    EXPECT_EQ(Show(board), "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 15 0");
    EXPECT_TRUE(IsSolved(board));
}

TEST(BoardTest, NoMoveBeforeTheFirstGame)
{
    TBoard board;
    // The loops run from 0 to 5 to take in the ring of cells just outside the board too.
    for (int row = 0; row <= 5; ++row) {
        for (int col = 0; col <= 5; ++col) {
            EXPECT_FALSE(SlideTile(board, col, row));
        }
    }
    EXPECT_EQ(board, TBoard{});
}

TEST(BoardTest, SolvedMeansFifteenTilesInOrderWhateverCellFourFourHolds)
{
    // The second board has 16 in the last cell, the value MarkWin puts there, and must still count
    // as solved. The third fails because cell 15 holds 0.
    const struct
    {
        const char* board;
        bool solved;
    } cases[] = {
        {"1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 15 0", true},
        {"1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 15 16", true},
        {"1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 0 15", false},
        {"2 1 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 15 0", false},
        {"1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 15 14 0", false},
        {"0 0 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 0", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSolved(Parse(c.board)), c.solved) << c.board;
    }
}

TEST(BoardTest, WinMarkFillsCellFourFourAndKeepsTheEmptyCellsPlace)
{
    TBoard board = Parse("1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 15 0");
    MarkWin(board);
    EXPECT_EQ(Show(board), "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 15 16");
    EXPECT_EQ(board.EmptyCol, 4);
    EXPECT_EQ(board.EmptyRow, 4);
    EXPECT_TRUE(IsSolved(board));
}

TEST(BoardTest, PiecesOfTheValues)
{
    const struct
    {
        // Column and row count from 0 here, and a value v sits at index v - 1 in rows of four: 11
        // has index 10, which is row 2, column 2.
        int value, column, row;
    } cases[] = {{1, 0, 0}, {4, 3, 0}, {5, 0, 1}, {11, 2, 2}, {13, 0, 3}, {16, 3, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(PieceOf(c.value).Column, c.column) << c.value;
        EXPECT_EQ(PieceOf(c.value).Row, c.row) << c.value;
    }
}
