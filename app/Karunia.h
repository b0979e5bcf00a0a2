#pragma once
// Start-up of the program, shared by the executable, its benchmark and the tests.

#include "DesktopModel.h"

#include <functional>

// The right and bottom edges of the six windows' client areas at their designed places (the
// catch-me window reaches furthest both ways), from which the desktop's fit is chosen before
// any window exists.
inline constexpr desktop::TExtent kDesignExtent{1029, 753};

// Creates Form1 to Form6 in order, all hidden; Form1 is the main form, Form6 the music window.
void CreateForms();

// The whole program: the application object, the six forms, the event loop. Of the command
// line only the program's name is used. beforeRun is called once the forms exist (the
// start-up benchmark watches the first paint from there).
int RunProgram(int argc, char** argv, const std::function<void()>& beforeRun = {});
