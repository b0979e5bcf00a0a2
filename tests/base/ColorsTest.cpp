#include "Colors.h"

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
        if (c.name[0] == '$') {
            EXPECT_FALSE(read.has_value()) << c.name;
        } else {
            EXPECT_EQ(read, c.color) << c.name;
        }
    }
    EXPECT_FALSE(IdentToColor("clred").has_value());
    EXPECT_FALSE(IdentToColor("").has_value());
}

TEST(ColorToRGB, LooksUpSystemColoursAndKeepsOthers)
{
    EXPECT_EQ(ColorToRGB(clBackground), clTeal);
    SetSystemColorValue(clBtnFace, RGBColor(10, 20, 30));
    EXPECT_EQ(ColorToRGB(clBtnFace), RGBColor(10, 20, 30));
    EXPECT_EQ(ColorToRGB(clMaroon), clMaroon);
}
