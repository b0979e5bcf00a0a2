/*
 * Holds the program's one random generator and its replaceable clock, with small number helpers.
 * Randomize and MillisecondsSinceMidnight both read the time through ClockNanoseconds, so
 * replacing that pointer steers both. Random advances RandSeed, so the same seed and calls give
 * the same sequence.
 */
#include "Rtl.h"

#include <chrono>
#include <cmath>
#include <ctime>

std::uint32_t RandSeed = 0;

namespace {

std::int64_t SystemNanoseconds()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

} // namespace

std::int64_t (*ClockNanoseconds)() = SystemNanoseconds;

void ResetRtlState()
{
    RandSeed = 0;
    ClockNanoseconds = SystemNanoseconds;
}

std::uint32_t MillisecondsSinceMidnight()
{
    const std::int64_t nanoseconds = ClockNanoseconds();
    const std::time_t seconds = static_cast<std::time_t>(nanoseconds / 1'000'000'000);
    std::tm local{};
    localtime_r(&seconds, &local);
    const int secondOfDay = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    // The milliseconds come from the raw count, as tm holds whole seconds: 01:00:02.345 gives 3602
    // * 1000 + 345 = 3602345.
    return static_cast<std::uint32_t>(secondOfDay * 1000 + nanoseconds / 1'000'000 % 1000);
}

void Randomize()
{
    const auto ticks = static_cast<std::uint64_t>(ClockNanoseconds());
    // Folds the high half in, since the low 32 bits alone repeat about every 4.3 seconds.
    RandSeed = static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

int Random(int n)
{
    if (n <= 0) {
        return 0;
    }
    // Linear congruential step; the high bits of the product give an even spread over 0..n-1.
    RandSeed = RandSeed * 0x08088405u + 1u;
    // Scales the new state by n / 2^32, so the result stays below n: state 0x80000000 with n = 6
    // gives 3.
    return static_cast<int>(
        (static_cast<std::uint64_t>(RandSeed) * static_cast<std::uint64_t>(n)) >> 32);
}

std::int64_t Round(long double value)
{
    // The default floating-point rounding mode is to nearest, ties to even.
    return static_cast<std::int64_t>(std::nearbyintl(value));
}

std::int64_t Trunc(long double value)
{
    return static_cast<std::int64_t>(value);
}

std::string IntToStr(std::int64_t value)
{
    return std::to_string(value);
}
