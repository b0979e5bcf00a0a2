/*
 * Runs the units' own resets, then puts both wave channels at full volume.
 */
#include "ProgramState.h"

#include "MMSystem.h"
#include "Rtl.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"

void ResetProgramState()
{
    ResetRtlState();
    ResetUnit3State();
    ResetUnit4State();
    ResetUnit5State();
    waveOutSetVolume(WAVE_MAPPER, 0xFFFFFFFFu);
}
