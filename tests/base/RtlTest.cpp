/*
 * Checks rounding, truncation, random numbers, seeding from the clock and decimal text. RandSeed
 * and ClockNanoseconds are globals shared by the tests: a sequence of Random calls follows from
 * RandSeed, so tests that need a repeatable one set it first, and the test that swaps the clock
 * and time zone puts them back.
 */
#include "Rtl.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <set>
#include <string>

TEST(Round, GoesHalfToEven)
{
    // Only exact ties go to the even neighbour: 2.5 gives 2, but 2.5000001 is past the tie and
    // gives 3.
    const struct
    {
        long double value;
        std::int64_t rounded;
    } cases[] = {{0.5L, 0},    {1.5L, 2},     {2.5L, 2},      {-0.5L, 0},
                 {-1.5L, -2},  {376.5L, 376}, {514.0L, 514},  {2.4999L, 2},
                 {2.5001L, 3}, {-2.6L, -3},   {49.4975L, 49}, {2.5000001L, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(Round(c.value), c.rounded) << static_cast<double>(c.value);
    }
}

TEST(Trunc, GoesTowardZero)
{
    EXPECT_EQ(Trunc(2.9L), 2);
    EXPECT_EQ(Trunc(-2.9L), -2);
    EXPECT_EQ(Trunc(0.99L), 0);
}

TEST(Random, StaysInRangeAndReachesBothEnds)
{
    RandSeed = 12345;
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) {
        const int r = Random(7);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 7);
        seen.insert(r);
    }
    // All draws were checked to lie in 0 to 6, so seven distinct values mean that each one came
    // up.
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(1), 0);
}

TEST(Random, TheSameSeedGivesTheSameSequence)
{
    RandSeed = 99;
    // Initializers in braces are evaluated left to right, so both arrays hold their draws in
    // order.
    const int a[] = {Random(100), Random(100), Random(100), Random(100)};
    RandSeed = 99;
    const int b[] = {Random(100), Random(100), Random(100), Random(100)};
    EXPECT_TRUE(std::equal(std::begin(a), std::end(a), std::begin(b)));
}

TEST(Randomize, ReseedsDifferentlyEachTime)
{
    Randomize();
    const auto first = RandSeed;
    Randomize();
    EXPECT_NE(RandSeed, first);
}

TEST(Randomize, ReadsTheClockItIsGiven)
{
    // A day and 1 h 2 min 3.456 s after the epoch, in UTC.
    static constexpr std::int64_t kAt = (86400 + 3723) * 1'000'000'000LL + 456'789'000;
    const auto previous = ClockNanoseconds;
    // The lambda needs no capture because kAt is static constexpr.
    ClockNanoseconds = [] { return kAt; };
    const char* const givenZone = std::getenv("TZ");
    // Copied, since setenv may invalidate the pointer that getenv returned.
    const std::string zone = givenZone != nullptr ? givenZone : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    Randomize();
    // The high half is folded into the low one before the cut to 32 bits.
    EXPECT_EQ(RandSeed, static_cast<std::uint32_t>(kAt ^ (kAt >> 32)));
    // The whole day drops out, leaving 3723 s and 456.789 ms, with the fraction of a millisecond
    // cut off.
    EXPECT_EQ(MillisecondsSinceMidnight(), 3'723'456u);
    zone.empty() ? ::unsetenv("TZ") : ::setenv("TZ", zone.c_str(), 1);
    ::tzset();
    ClockNanoseconds = previous;
}

TEST(IntToStr, IsTheDecimalText)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(10), "10");
    EXPECT_EQ(IntToStr(-7), "-7");
}
