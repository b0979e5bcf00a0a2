#pragma once
// Run-time helpers shared by every game: the one random generator, rounding, number text.

#include <cstdint>
#include <functional>
#include <string>

// State of the one generator of the program; tests set it for an exact sequence.
extern std::uint32_t RandSeed;

// The clock the generator is reseeded from: nanoseconds since the epoch. A test may put its
// own clock here, so that a run of the program repeats exactly.
extern std::int64_t (*ClockNanoseconds)();
// The generator's state and the system clock, as a fresh process has them.
void ResetRtlState();
// Milliseconds since local midnight by that clock.
std::uint32_t MillisecondsSinceMidnight();

// Reseeds the generator from the clock (nanoseconds, so two shuffles in a row differ).
void Randomize();
// A uniformly drawn integer from 0 to n - 1; 0 when n is not positive.
int Random(int n);

// How a rule that draws at random is handed its generator: Random in the program, a sequence of
// its own in a test. Gives an integer from 0 to n - 1.
using TRandomDraw = std::function<int(int n)>;

// Nearest integer, an exact half going to the even neighbour.
std::int64_t Round(long double value);
// Toward zero.
std::int64_t Trunc(long double value);

std::string IntToStr(std::int64_t value);
