/*
 * Checks the geometry and the random dealing of the tangram pieces, without opening a window. The
 * outline tests go through one helper that looks a piece up in the table and compares exact
 * rounded corners. The scatter tests pass ScatterPieces a draw function of their own in place of
 * chance, so that the order, range and number of draws can be read from the anchors it stores. The
 * last tests pin the state before any dealing and the contrast of the piece colours with the
 * ground.
 */
#include "Pieces.h"

#include "ColorMetrics.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<TPoint> Outline(int piece, int x, int y, int angle, int squareSide = 49)
{
    // The buffer dies with this call, so the points are copied into a vector that the caller can
    // keep and compare.
    TOutlineBuffer buffer;
    const auto points = PieceOutline(PieceTable[piece].Shape, x, y, angle, squareSide, buffer);
    return {points.begin(), points.end()};
}

struct OutlineCase
{
    int piece;
    int angle;
    std::vector<TPoint> points;
};

} // namespace

TEST(PieceOutline, EveryPieceAtItsStartAngleAnchoredAt200)
{
    const OutlineCase cases[] = {
        {1, 180, {{130, 200}, {200, 270}, {270, 200}, {130, 200}}},
        {2, 270, {{200, 270}, {270, 200}, {200, 130}, {200, 270}}},
        {3, 0, {{235, 200}, {200, 165}, {165, 200}, {235, 200}}},
        {4, 90, {{200, 165}, {165, 200}, {200, 235}, {200, 165}}},
        {5, 225, {{166, 234}, {234, 234}, {234, 166}, {166, 234}}},
        {6, 0, {{235, 200}, {200, 165}, {165, 200}, {200, 235}, {235, 200}}},
        {7, 0, {{200, 200}, {270, 200}, {301, 167}, {233, 167}, {200, 200}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PieceTable[c.piece].StartAngle, c.angle) << "piece " << c.piece;
        EXPECT_EQ(Outline(c.piece, 200, 200, c.angle), c.points) << "piece " << c.piece;
    }
}

TEST(PieceOutline, TurnedPiecesAndTheLargeTriangleReaching49Not50)
{
    // Y grows downwards, so a growing angle turns a piece counterclockwise on the screen: the
    // parallelogram's second corner goes from (270, 200) at 0 to (249, 151) at 45.
    const OutlineCase cases[] = {
        {1, 225, {{151, 249}, {249, 249}, {249, 151}, {151, 249}}},
        {7, 45, {{200, 200}, {249, 151}, {248, 106}, {200, 154}, {200, 200}}},
        // 70 x cos 45 = 49.4975: both axes round to 49.
        {2, 45, {{249, 151}, {151, 151}, {151, 249}, {249, 151}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Outline(c.piece, 200, 200, c.angle), c.points) << "piece " << c.piece;
    }
}

TEST(PieceOutline, AnAngleThatKeepsGrowingGivesTheSameOutlineEveryFullTurn)
{
    for (int piece = 1; piece <= PieceCount; ++piece) {
        for (int angle = 0; angle < 360; angle += 45) {
            EXPECT_EQ(Outline(piece, 321, 123, angle), Outline(piece, 321, 123, angle + 360))
                << "piece " << piece << " at " << angle;
        }
    }
    EXPECT_EQ(Outline(1, 200, 200, 540), Outline(1, 200, 200, 180));
}

TEST(PieceOutline, TheParallelogramStartsAtItsAnchorAndIsNotSymmetricAboutIt)
{
    for (int angle = 0; angle <= 720; angle += 45) {
        const auto points = Outline(7, 50, 60, angle);
        // An assertion that stops the test, since points[2] is read below.
        ASSERT_EQ(points.size(), 5u);
        EXPECT_EQ(points.front(), (TPoint{50, 60}));
        EXPECT_EQ(points.back(), (TPoint{50, 60}));
        const TPoint far = points[2];
        // A point mirrored about the anchor is twice the anchor minus the point. At angle 0 the
        // far corner is (151, 27), which gives (-51, 93), and no corner may lie there.
        const TPoint mirrored{100 - far.X, 120 - far.Y};
        for (const TPoint& p : points) {
            EXPECT_NE(p, mirrored) << "at " << angle;
        }
    }
}

TEST(PieceOutline, TheSquareTakesItsSizeFromTheSquareSide)
{
    // Half the diagonal of this square is 49.497, yet its corners lie 50 out, while the large
    // triangle's 49.4975 gives 49. The two roundings differ and must not be merged.
    EXPECT_EQ(Outline(6, 0, 0, 0, 70),
              (std::vector<TPoint>{{50, 0}, {0, -50}, {-50, 0}, {0, 50}, {50, 0}}));
    // The state starts with a side of 0, so this must still give five points, all on the anchor.
    EXPECT_EQ(Outline(6, 0, 0, 0, 0), std::vector<TPoint>(5, TPoint{0, 0}));
}

namespace {

// A generator of its own from a seed: the same seed always gives the same numbers.
TRandomDraw Seeded(std::uint32_t seed)
{
    return [state = seed](int n) mutable {
        // Unsigned arithmetic wraps by definition. The shift below drops the low bits, which
        // repeat after short periods in a generator of this kind. n must be above zero.
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
    };
}

// Hands out 0, 1, 2, ... so the order of the draws shows.
TRandomDraw Counting()
{
    return [next = 0](int n) mutable { return next++ % n; };
}

// Always draws the largest number it may, so each draw's range shows.
TRandomDraw Highest()
{
    return [](int n) { return n - 1; };
}

} // namespace

TEST(ScatterPieces, DrawsXBeforeYForEachPieceInTurnAndSetsStartAnglesAndTheSquareSide)
{
    TTangramState state;
    // Piece 3 starts at 0, so a leftover turn shows whether its angle is really reset.
    state.PieceAngle[3] = 405;
    ScatterPieces(state, Counting());
    for (int i = 1; i <= PieceCount; ++i) {
        // Piece i takes draws 2(i - 1) and 2(i - 1) + 1: piece 3 gets 4 and 5, so its anchor is
        // (154, 155).
        EXPECT_EQ(state.PieceX[i], 50 * i + 2 * (i - 1)) << i;
        EXPECT_EQ(state.PieceY[i], 50 * i + 2 * (i - 1) + 1) << i;
    }
    EXPECT_EQ(state.PieceAngle, (TPerPiece<std::int32_t>{{180, 270, 0, 90, 225, 0, 0}}));
    EXPECT_EQ(state.SquareSide, 49);
}

TEST(ScatterPieces, KeepsEachPieceInItsSquareOfTheDiagonalAndLeavesTheFlagsAlone)
{
    for (std::uint32_t ms = 0; ms < 86'400'000; ms += 86'399) {
        TTangramState state;
        // These three differ from their defaults, so a reset inside ScatterPieces would show.
        state.MovesEnabled = false;
        state.SelectedFigure = 7;
        state.DragFlag[2] = true;
        ScatterPieces(state, Seeded(ms));
        for (int i = 1; i <= PieceCount; ++i) {
            ASSERT_GE(state.PieceX[i], 50 * i);
            ASSERT_LE(state.PieceX[i], 50 * i + 99);
            ASSERT_GE(state.PieceY[i], 50 * i);
            ASSERT_LE(state.PieceY[i], 50 * i + 99);
        }
        ASSERT_TRUE(state.ScatterOnPaint);
        ASSERT_FALSE(state.MovesEnabled);
        ASSERT_EQ(state.SelectedFigure, 7);
        ASSERT_TRUE(state.DragFlag[2]);
    }
}

TEST(ScatterPieces, DrawsEachAnchorFromAHundredPlaces)
{
    TTangramState state;
    // A highest draw of 99 means the range asked for is exactly 100, which the bounds on seeded
    // draws above cannot prove.
    ScatterPieces(state, Highest());
    for (int i = 1; i <= PieceCount; ++i) {
        EXPECT_EQ(state.PieceX[i], 50 * i + 99) << i;
        EXPECT_EQ(state.PieceY[i], 50 * i + 99) << i;
    }
}

TEST(TangramState, StartsWithMovesAndScatterOnAndNothingChosen)
{
    const TTangramState state;
    EXPECT_TRUE(state.MovesEnabled);
    EXPECT_TRUE(state.ScatterOnPaint);
    EXPECT_EQ(state.SelectedFigure, 0);
    EXPECT_EQ(state.SquareSide, 0);
    EXPECT_EQ(state.PieceX, TPerPiece<std::int32_t>{});
    EXPECT_EQ(state.DragFlag, TPerPiece<bool>{});
}

// The desktop colour is the tangram's ground: every piece must stand out on it by its hue where
// no luminance can part all seven, the purple line too, and the yellow instructions stay readable.
TEST(DesktopColour, KeepsEveryPieceTheLineAndTheYellowTextApart)
{
    // clBackground names a system colour, so it is resolved to plain RGB before being compared.
    const TColor ground = ColorToRGB(clBackground);
    for (int n = 1; n <= PieceCount; ++n) {
        EXPECT_NE(ground, PieceColor(n)) << "piece " << n;
        EXPECT_GE(CIEDE2000(ground, PieceColor(n)), 20) << "piece " << n;
    }
    EXPECT_GE(CIEDE2000(ground, clPurple), 20);
    // 4.5 to 1 is the WCAG AA minimum for text of normal size.
    EXPECT_GE(ContrastRatio(clYellow, ground), 4.5);
}
