#pragma once
// The program's global state as a fresh process has it, so that no test sees what an earlier
// one left: the boards, the tangram and catch-me state, the generator, the clock and the wave
// volume. The forms are not here: they die with the application object that created them, and
// their global references with them.

void ResetProgramState();
