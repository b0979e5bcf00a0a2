#pragma once
// Start-up of the program, shared by the executable and the tests that run it whole.

#include <string>

// Creates Form1 to Form6 in order, all hidden; Form1 is the main form.
void CreateForms();
