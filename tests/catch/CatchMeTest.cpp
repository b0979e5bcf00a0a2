/*
 * Checks the catch-me rules on a bare CatchMeState, without a window or a timer. Each press goes
 * through CountShot, which updates the shot and hit counters and reports when a game is complete;
 * ScoreText then words the result and ResetCounters readies the state for another game. MoveFace
 * takes its random source as an argument, so the jump can be tested with chosen values.
 */
#include "CatchMe.h"

#include <gtest/gtest.h>
#include <vector>

TEST(CatchMeTest, HitOnlyStrictlyInsideTheFaceSquare)
{
    // With the face at (200, 200) a hit needs both coordinates from 201 to 229. The border values
    // 200 and 230 miss, and the corners count although the circle doesn't reach them.
    const struct
    {
        int x, y;
        bool hit;
        const char* where;
    } cases[] = {
        {215, 215, true, "the middle"},
        {201, 201, true, "top-left corner, outside the drawn circle"},
        {229, 229, true, "bottom-right corner, outside the drawn circle"},
        {201, 229, true, "bottom-left corner"},
        {200, 215, false, "left edge"},
        {230, 215, false, "right edge"},
        {215, 200, false, "top edge"},
        {215, 230, false, "bottom edge"},
        {199, 215, false, "left of the square"},
        {215, 231, false, "below the square"},
        {0, 0, false, "far away"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsHit(200, 200, c.x, c.y), c.hit) << c.where;
    }
}

TEST(CatchMeTest, TenPressesMakeAGameCountingItsHits)
{
    // With the face at (300, 100) hits run from 301 to 329 across and 101 to 129 down, so press 4
    // at (330, 129) misses by one pixel.
    CatchMeState state{300, 100, 0, 0};
    // Hits at presses 2, 5 and the tenth itself.
    const struct
    {
        int x, y;
    } presses[] = {{0, 0},     {310, 110}, {300, 110}, {330, 129}, {301, 129},
                   {500, 500}, {310, 100}, {329, 130}, {0, 753},   {315, 115}};
    int press = 0;
    for (const auto& p : presses) {
        ++press;
        EXPECT_EQ(CountShot(state, p.x, p.y), press == ShotsPerGame) << "press " << press;
        EXPECT_EQ(state.Shots, press);
    }
    EXPECT_EQ(state.Hits, 3);
    EXPECT_EQ(ScoreText(state.Hits), "ВЫСТРЕЛОВ:10.ПОПАДАНИЙ:3.");

    ResetCounters(state);
    EXPECT_EQ(state.Shots, 0);
    EXPECT_EQ(state.Hits, 0);
    EXPECT_EQ(state.FaceX, 300);
    EXPECT_EQ(state.FaceY, 100);
}

TEST(CatchMeTest, PressesBeforeAGameCarryIntoIt)
{
    CatchMeState state{FaceStart, FaceStart, 0, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(CountShot(state, 215, 215));
    }
    state.FaceX = 600; // the game's first jump
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(CountShot(state, 215, 215));
    }
    // Four hits at the old place, five misses after the jump and this hit make ten shots and five
    // hits.
    EXPECT_TRUE(CountShot(state, 615, 215));
    EXPECT_EQ(ScoreText(state.Hits), "ВЫСТРЕЛОВ:10.ПОПАДАНИЙ:5.");
}

TEST(CatchMeTest, ScoreTextGivesTheHitsInDecimal)
{
    EXPECT_EQ(ScoreText(0), "ВЫСТРЕЛОВ:10.ПОПАДАНИЙ:0.");
    EXPECT_EQ(ScoreText(10), "ВЫСТРЕЛОВ:10.ПОПАДАНИЙ:10.");
}

TEST(CatchMeTest, FaceJumpsLeftEdgeFirstWithinTenPixelsOfTheFarEdges)
{
    const struct
    {
        bool highest;
        int x, y;
    } cases[] = {{false, 0, 0}, {true, 1017, 742}};
    for (const auto& c : cases) {
        std::vector<int> asked;
        CatchMeState state{FaceStart, FaceStart, 4, 2};
        MoveFace(state, 1028, 753, [&](int n) {
            asked.push_back(n);
            return c.highest ? n - 1 : 0;
        });
        EXPECT_EQ(asked, (std::vector<int>{1018, 743}));
        EXPECT_EQ(state.FaceX, c.x);
        EXPECT_EQ(state.FaceY, c.y);
        EXPECT_EQ(state.Shots, 4);
        EXPECT_EQ(state.Hits, 2);
    }
}
