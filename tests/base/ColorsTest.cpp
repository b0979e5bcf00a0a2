/*
 * Checks how colours are packed, named and looked up, and the contrast, Lab and colour difference
 * arithmetic built on them. A colour is a plain integer with red in its low byte, so hex values
 * here read blue, green, red. The metric tests compare against fixed figures within a tolerance
 * that suits the decimals given.
 */
#include "Colors.h"

#include "ColorMetrics.h"

#include <gtest/gtest.h>

TEST(Colors, PackRedInTheLowByte)
{
    EXPECT_EQ(clRed, 0x0000FF);
    EXPECT_EQ(clNavy, 0x800000);
    EXPECT_EQ(clMaroon, 0x000080);
    EXPECT_EQ(GetRValue(clPurple), 128);
    EXPECT_EQ(GetGValue(clPurple), 0);
    EXPECT_EQ(GetBValue(clPurple), 128);
}

TEST(ColorToString, NamesTheConstantsAndWritesOthersInHexAndReadsTheNamesBack)
{
    // RGBColor(1, 2, 3) is 0x030201, which is why its text ends in 01. RGBColor(254, 0, 0) is one
    // step from clRed and still gets hex: a name needs an exact match. The -1 row has all 32 bits
    // set and must print as eight digits without a sign.
    const struct
    {
        TColor color;
        const char* name;
    } cases[] = {
        {clRed, "clRed"},
        {clGreen, "clGreen"},
        {clAqua, "clAqua"},
        {clYellow, "clYellow"},
        {clMaroon, "clMaroon"},
        {clBlue, "clBlue"},
        {clNavy, "clNavy"},
        {clPurple, "clPurple"},
        {clTeal, "clTeal"},
        {clWhite, "clWhite"},
        {clBlack, "clBlack"},
        {clFuchsia, "clFuchsia"},
        {clBtnFace, "clBtnFace"},
        {clBackground, "clBackground"},
        {RGBColor(1, 2, 3), "$00030201"},
        {RGBColor(254, 0, 0), "$000000FE"},
        {-1, "$FFFFFFFF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorToString(c.color), c.name);
        const std::optional<TColor> read = IdentToColor(c.name);
        // Hex text goes one way only: IdentToColor reads names and gives nothing for a string that
        // starts with $.
        if (c.name[0] == '$') {
            EXPECT_FALSE(read.has_value()) << c.name;
        } else {
            // An empty optional equals no colour, so this also fails when the name is not found.
            EXPECT_EQ(read, c.color) << c.name;
        }
    }
    // Names are matched with their case.
    EXPECT_FALSE(IdentToColor("clred").has_value());
    EXPECT_FALSE(IdentToColor("").has_value());
}

TEST(ColorToRGB, LooksUpSystemColoursAndKeepsOthers)
{
    EXPECT_EQ(ColorToRGB(clBackground), RGBColor(0, 104, 112));
    // Set here so that the next expectation does not depend on the value clBtnFace had before.
    SetSystemColorValue(clBtnFace, RGBColor(10, 20, 30));
    EXPECT_EQ(ColorToRGB(clBtnFace), RGBColor(10, 20, 30));
    EXPECT_EQ(ColorToRGB(clMaroon), clMaroon);
}

TEST(ColorMetrics, ContrastRatioFollowsTheLuminanceRule)
{
    // White has luminance 1 and black 0, so the ratio is (1 + 0.05) / (0 + 0.05) = 21. The lighter
    // colour goes on top whichever comes first, hence the same result with the arguments swapped.
    EXPECT_DOUBLE_EQ(ContrastRatio(clBlack, clWhite), 21);
    EXPECT_DOUBLE_EQ(ContrastRatio(clWhite, clBlack), 21);
    EXPECT_DOUBLE_EQ(ContrastRatio(clGreen, clGreen), 1);
    EXPECT_NEAR(ContrastRatio(clYellow, clTeal), 4.445, 0.001);
    // The channel weights add up to 1, so a grey's luminance is its linearised channel: 128 / 255
    // is about 0.502, which the sRGB curve brings down to 0.2159.
    EXPECT_NEAR(RelativeLuminance(RGBColor(128, 128, 128)), 0.2159, 0.0001);
}

TEST(ColorMetrics, LabOfSRGBColours)
{
    const struct
    {
        TColor colour;
        TLab lab;
    } cases[] = {
        {clWhite, {100, 0, 0}},
        {clBlack, {0, 0, 0}},
        {clRed, {53.24, 80.09, 67.20}},
        {clBlue, {32.30, 79.19, -107.86}},
    };
    for (const auto& c : cases) {
        const TLab lab = ToLab(c.colour);
        EXPECT_NEAR(lab.L, c.lab.L, 0.02) << ColorToString(c.colour);
        EXPECT_NEAR(lab.A, c.lab.A, 0.05) << ColorToString(c.colour);
        EXPECT_NEAR(lab.B, c.lab.B, 0.05) << ColorToString(c.colour);
    }
}

// Pairs from the published test data of the formula (Sharma, Wu and Dalal, 2005), chosen for
// its traps: hue across 0 degrees, a grey against a colour, mean hues on either side of 180.
TEST(ColorMetrics, CIEDE2000MatchesThePublishedPairs)
{
    const struct
    {
        TLab one, two;
        double difference;
    } cases[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {50, 3.2592, 0.335}, 1},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.694}, {23.0331, 14.973, -42.5619}, 2.0373},
        {{90.8027, -2.0831, 1.441}, {91.1528, -1.6435, 0.0447}, 1.4441},
    };
    for (const auto& c : cases) {
        // The third and fourth pairs differ by only 0.0002 in one coordinate, yet the result steps
        // from 7.1792 to 7.2195: the two hues pass from just under to just over 180 degrees apart,
        // and the mean hue flips to the opposite side. The tolerance is far smaller than that
        // step.
        EXPECT_NEAR(CIEDE2000(c.one, c.two), c.difference, 0.0001) << c.difference;
        // The difference must not depend on the order of the colours.
        EXPECT_NEAR(CIEDE2000(c.two, c.one), c.difference, 0.0001) << c.difference;
    }
}
