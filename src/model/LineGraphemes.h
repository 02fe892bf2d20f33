// Graphemes of a UTF-8 line, its characters counted as Utf8SequenceBytes steps them: found from the characters
// around a position, so that a step costs the same in a line of any length.
#pragma once

#include <cstddef>
#include <string_view>

namespace vd {

// Where the caret may stand in a line (character positions): between graphemes only, so that no key splits a
// letter from its marks or a joined emoji into pieces. `pos` is first held within [0, characters], then moved
// by `step` graphemes (-1 or +1), or with 0 back to the start of the grapheme it falls in.
int GraphemePos(std::string_view utf8, int pos, int step);

// As GraphemePos, in bytes: `at` is where a character starts (the text's size at most).
std::size_t GraphemeByte(std::string_view utf8, std::size_t at, int step);

} // namespace vd
