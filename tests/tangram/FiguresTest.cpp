/*
 * Checks the figure table and the score that compares a tangram with it. Each test starts from
 * pieces set exactly on a figure's targets, which earns 14 points, one for each of seven heights
 * and seven angles, then moves some of them and expects the points lost.
 */
#include "Figures.h"

#include <gtest/gtest.h>

namespace {

// The pieces standing exactly at a figure's heights and angles, anywhere across.
TTangramState BuiltAs(int figure)
{
    // The piece arrays are indexed from 1, like the table. The x values are arbitrary, as the
    // score ignores them.
    TTangramState state;
    for (int p = 1; p <= PieceCount; ++p) {
        state.PieceX[p] = 1000 * p;
        state.PieceY[p] = TargetY(Figure(figure), p);
        state.PieceAngle[p] = TargetAngle(Figure(figure), p);
    }
    return state;
}

} // namespace

TEST(FigureTable, EveryTargetAngleIsTheStartAngleAndUpToSevenTurns)
{
    for (int f = 1; f <= FigureCount; ++f) {
        for (int p = 1; p <= PieceCount; ++p) {
            // Seven turns of 45 make 315, so a target never comes a full circle after its start
            // angle.
            const int turns = TargetAngle(Figure(f), p) - PieceTable[p].StartAngle;
            EXPECT_EQ(turns % 45, 0) << f << "/" << p;
            EXPECT_GE(turns, 0) << f << "/" << p;
            EXPECT_LE(turns, 7 * 45) << f << "/" << p;
        }
    }
    EXPECT_EQ(TargetY(Figure(1), 1), 332);
    EXPECT_EQ(TargetAngle(Figure(12), 7), 90);
    EXPECT_EQ(TargetY(Figure(12), 7), 324);
    // Targets are not reduced to below 360, and the score compares them as they stand: a piece a
    // full turn on misses its angle.
    EXPECT_EQ(TargetAngle(Figure(3), 5), 540);
}

TEST(FigureScore, ScoresHeightsAndAnglesWithStrictBoundsAndTheNextPiecesSecondChance)
{
    struct Case
    {
        const char* what;
        int figure;
        void (*change)(TTangramState&);
        int score;
    };
    const Case cases[] = {
        {"every piece in place", 1, [](TTangramState&) {}, 14},
        {"4 pixels above scores", 1, [](TTangramState& s) { s.PieceY[7] -= 4; }, 14},
        {"4 pixels below scores", 1, [](TTangramState& s) { s.PieceY[7] += 4; }, 14},
        {"5 pixels above does not", 1, [](TTangramState& s) { s.PieceY[7] -= 5; }, 13},
        {"5 pixels below does not", 1, [](TTangramState& s) { s.PieceY[7] += 5; }, 13},
        {"an angle a full turn on does not", 1, [](TTangramState& s) { s.PieceAngle[7] += 360; },
         13},
        // Figure 1, the square at 405: neither its own 45 nor piece 7's 0.
        {"past its own and the next target", 1, [](TTangramState& s) { s.PieceAngle[6] = 405; },
         13},
        {"piece 1 in piece 2's place", 1,
         [](TTangramState& s) {
             // These are piece 2's targets in figure 1. A piece may also score on those of the
             // next one, so piece 1 loses nothing although piece 2 stands there too.
             s.PieceY[1] = 369;
             s.PieceAngle[1] = 585;
         },
         14},
        {"piece 2 in piece 1's place", 1,
         [](TTangramState& s) {
             // The second chance does not work backwards: on piece 1's targets, piece 2 loses both
             // its height and its angle, 14 - 2 = 12.
             s.PieceY[2] = 332;
             s.PieceAngle[2] = 405;
         },
         12},
        {"piece 3 in piece 4's place", 2,
         [](TTangramState& s) {
             s.PieceY[3] = 385;
             s.PieceAngle[3] = 360;
         },
         14},
        {"piece 7 gets no chance on piece 1's targets", 2,
         [](TTangramState& s) {
             // Piece 1's targets in figure 2: the last piece does not wrap round to the first, so
             // both points go.
             s.PieceY[7] = 334;
             s.PieceAngle[7] = 225;
         },
         12},
        {"nor on piece 6's", 2, [](TTangramState& s) { s.PieceY[7] = 350; }, 13},
        // The row holds the angles right after the heights: an eighth piece's height would be
        // piece 1's angle, 225.
        {"nor past the last piece", 2, [](TTangramState& s) { s.PieceY[7] = 225; }, 13},
        {"x never counts", 5, [](TTangramState& s) { s.PieceX = {}; }, 14},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so that no change carries over into the next.
        TTangramState state = BuiltAs(c.figure);
        c.change(state);
        EXPECT_EQ(FigureScore(state, Figure(c.figure)), c.score) << c.what;
    }
}

TEST(FigureScore, TenPointsBuildTheFigureAndNineDoNot)
{
    TTangramState state = BuiltAs(4);
    // Four heights are lost while the angles still count: 14 - 4 = 10, just enough to build the
    // figure.
    for (int p = 1; p <= 4; ++p) {
        state.PieceY[p] = 700; // far from every target
    }
    EXPECT_EQ(FigureScore(state, Figure(4)), 10);
    EXPECT_TRUE(FigureBuilt(10));
    // One turn takes the angle point of piece 7, which has no next piece to score on, leaving 9.
    state.PieceAngle[7] += 45;
    EXPECT_EQ(FigureScore(state, Figure(4)), 9);
    EXPECT_FALSE(FigureBuilt(9));
}

TEST(FigureScore, AnotherFigureJudgesTheSamePiecesAgainstItsOwnTargets)
{
    const TTangramState state = BuiltAs(9);
    EXPECT_EQ(FigureScore(state, Figure(9)), 14);
    // Some heights or angles may agree by chance, so the test asks only for less than the 10
    // points that build a figure.
    EXPECT_LT(FigureScore(state, Figure(1)), 10);
}
