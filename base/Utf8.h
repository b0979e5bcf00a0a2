#pragma once
// UTF-8, the program's one text encoding: checking it, reading it into code points and writing
// code points back.

#include <string>
#include <string_view>

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates,
// nothing beyond Unicode.
bool IsUtf8(std::string_view bytes);

// The code points of the text; malformed bytes are read as best they go, never rejected.
std::u32string DecodeUtf8(std::string_view text);

// Appends one code point's bytes.
void AppendUtf8(std::string& text, char32_t c);
std::string EncodeUtf8(std::u32string_view text);
