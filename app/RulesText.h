#pragma once

#include <string>

// The rules of the three games, shown by the menu's help figure.
std::string RulesText();
