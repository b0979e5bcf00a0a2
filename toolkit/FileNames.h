#pragma once
// File names as the system gives them: bytes, most often UTF-8, but from Windows archives and
// FAT sticks in the Russian code pages cp1251 or cp866. A name is kept as its bytes, so that
// the file opens, and shown as readable text.

#include <string>
#include <string_view>

// UTF-8 text for a name: the name itself when it is UTF-8, otherwise its bytes read in whichever
// of cp1251 and cp866 gives more Russian letters (cp1251 when they give as many).
std::string ReadableName(std::string_view bytes);
