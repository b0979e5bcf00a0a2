/*
 * Checks rules that work on plain values without any window: the title made from the program's
 * path, the full stop added to messages, and the places of windows and boxes. Each test is a table
 * of inputs and results, so a new edge case is one more row.
 */
#include "Rules.h"

#include <gtest/gtest.h>

// The directory goes first, so the dot in x.y does not cut the name. The first letter keeps its
// case, and lowering the rest has to work for Cyrillic as well as Latin.
TEST(ApplicationTitle, IsTheFileNameCutAtTheFirstDotWithLaterLettersLowered)
{
    const struct
    {
        const char* path;
        const char* title;
    } cases[] = {
        {"karunia", "karunia"},
        {"/usr/games/karunia", "karunia"},
        {"./build/KARUNIA.EXE", "Karunia"},
        {"Project1.exe", "Project1"},
        {"my.game.bin", "my"},
        {"/opt/x.y/ИГРЫ", "Игры"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ApplicationTitleFromPath(c.path), c.title) << c.path;
    }
}

// The test is by character order, not by kind: a closing bracket, a space and an exclamation mark
// sort before the stop and get none, while digits and letters sort after it. Cyrillic must count
// as after, so its UTF-8 bytes may not be compared as negative chars. An empty message stays
// empty.
TEST(FullStop, IsAddedWhenTheLastCharacterSortsAfterTheStop)
{
    const struct
    {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Cannot open file x", "Cannot open file x."},
        {"List index out of bounds (-1)", "List index out of bounds (-1)"},
        {"Bitmap image is not valid.", "Bitmap image is not valid."},
        {"code 42", "code 42."},
        {"Ошибка обращения к файлу", "Ошибка обращения к файлу."},
        {"trailing space ", "trailing space "},
        {"done!", "done!"},
        {"a/b", "a/b."},  // "/" follows "."
        {"a-b-", "a-b-"}, // "-" precedes "."
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithFullStop(c.message), c.shown) << c.message;
    }
}

// The main window's place plus half the size difference, then raised to 0 where negative. For 317
// by 220 that is 2 + 709 / 2 = 356 and 1 + 510 / 2 = 256.
TEST(Placement, CentresOnTheMainWindowAndRaisesNegativesToZero)
{
    const TPoint form1{2, 1};
    const struct
    {
        int width, height;
        TPoint expected;
    } cases[] = {
        {1026, 730, {2, 1}}, // the main window on itself
        {1024, 730, {3, 1}}, // menu
        {1028, 753, {1, 0}}, // catch-me: y of -10 raised to 0
        {1028, 729, {1, 1}}, // puzzle
        {1024, 729, {3, 1}}, // tangram
        {317, 220, {356, 256}}, {3000, 2000, {0, 0}},
        {1025, 731, {2, 1}}, // division truncates toward zero: (1026-1025)/2 = 0, (730-731)/2 = 0
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CentredOnMain(form1, 1026, 730, c.width, c.height), c.expected)
            << c.width << " x " << c.height;
    }
}

TEST(Placement, ABoxKeepsItsPointWhenItFitsAndMovesInJustEnoughWhenNot)
{
    const TRect screen = Rect(0, 0, 960, 540);
    // Rect takes the four edges, not a width and height, so this area is 738 pixels high.
    const TRect belowAPanel = Rect(0, 30, 1366, 768);
    const struct
    {
        TRect area;
        TPoint wanted;
        int width, height;
        TPoint expected;
    } cases[] = {
        {screen, {100, 100}, 500, 300, {100, 100}},
        {screen, {100, 100}, 860, 440, {100, 100}},    // exactly to the corner
        {screen, {100, 100}, 500, 480, {100, 60}},     // too tall there: up by 40
        {screen, {100, 100}, 900, 300, {60, 100}},     // too wide there: left by 40
        {screen, {-224, 300}, 700, 100, {0, 300}},     // off the left edge
        {screen, {100, 100}, 1728, 200, {0, 100}},     // wider than the screen: its left edge shows
        {screen, {100, 100}, 500, 600, {100, 0}},      // taller: its title bar shows
        {belowAPanel, {100, 10}, 300, 200, {100, 30}}, // not under a panel at the top
        {belowAPanel, {1200, 700}, 300, 200, {1066, 568}},
    };
    // The right and bottom limits give way to the left and top ones. A box 900 wide moves to 960 -
    // 900 = 60, but one 1728 wide would land at -768 and is held at 0.
    for (const auto& c : cases) {
        EXPECT_EQ(FittedInto(c.area, c.wanted, c.width, c.height), c.expected)
            << c.wanted.X << ", " << c.wanted.Y << ": " << c.width << " x " << c.height;
    }
}
