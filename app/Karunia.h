#pragma once
// Start-up of the program, shared by the executable, its benchmark and the tests.

#include "CatchLayout.h"
#include "DesktopModel.h"
#include "MenuLayout.h"
#include "PlayerLayout.h"
#include "PuzzleLayout.h"
#include "TangramLayout.h"
#include "TitleLayout.h"

#include <functional>

// The right and bottom edges of the six windows' client areas at their designed places, from
// which the desktop's fit is chosen before any window exists.
inline constexpr TPoint kDesignReach =
    DesignReach({title_layout::Form, menu_layout::Form, catch_layout::Form, puzzle_layout::Form,
                 tangram_layout::Form, player_layout::Form});
inline constexpr desktop::TExtent kDesignExtent{kDesignReach.X, kDesignReach.Y};

// Creates Form1 to Form6 in order, all hidden; Form1 is the main form, Form6 the music window.
void CreateForms();

// The whole program: the application object, the six forms, the event loop. Of the command
// line only the program's name is used. beforeRun is called once the forms exist (the
// start-up benchmark watches the first paint from there).
int RunProgram(int argc, char** argv, const std::function<void()>& beforeRun = {});
