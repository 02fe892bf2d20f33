// The settings files' INI syntax for names and values, and the character classes it is read with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vdconfig {

// Texts are UTF-8. A text decoded from an odd file may hold code points UTF-8 has no place for (above
// U+10FFFF, from a UTF-32 file); they are kept in the longer forms of the original UTF-8 design, so every
// byte of a multi-byte character stays above 0x7F and never reads as one of the syntax's characters.
std::size_t CodePointLength(unsigned char lead);
char32_t CodePointAt(std::string_view text, std::size_t at, std::size_t* length = nullptr);
void AppendCodePoint(std::string& out, char32_t c);

// The classes the reader and writer test characters with, in the current locale like the rest of the
// program's text handling.
bool IsSpace(char32_t c);
bool IsAlnum(char32_t c);

// Where the run of ASCII bytes from at ends: the first byte above 0x7F, or the text's end. Texts are mostly
// ASCII, and a run is passed by eight bytes at a time.
std::size_t AsciiRunEnd(std::string_view text, std::size_t at);

// Names compare without case (character by character in lower case); <0, 0 or >0.
int CompareNoCase(std::string_view a, std::string_view b);

// A name as written in the file (backslash escapes) and back.
std::string NameFromFile(std::string_view written);
std::string NameForFile(std::string_view name);
// A value as written in the file (escapes, an optional pair of quotes) and back.
std::string ValueFromFile(std::string_view written);
std::string ValueForFile(std::string_view value);

} // namespace vdconfig
