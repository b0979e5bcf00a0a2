#include "ProgramState.h"

#include "MMSystem.h"
#include "Rtl.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"

namespace {

// Taken before any test runs: the clock the program reseeds from when nobody replaced it.
const auto systemClock = ClockNanoseconds;

} // namespace

void ResetProgramState()
{
    Board = TBoard{};
    TileWidth = 0;
    TileHeight = 0;
    Tangram = TTangramState{};
    CatchMe = CatchMeState{};
    RandSeed = 0;
    ClockNanoseconds = systemClock;
    waveOutSetVolume(WAVE_MAPPER, 0xFFFFFFFFu);
}
