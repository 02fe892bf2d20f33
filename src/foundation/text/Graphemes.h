// Where the graphemes of a text start: a letter with the marks, joiners and modifiers that belong to it is
// one grapheme, which the caret steps over and an edit takes whole.
#pragma once

#include <string_view>
#include <vector>

namespace vd {

// The code point indices where the graphemes of `codePoints` start, by Unicode's extended grapheme rules,
// ending with the run's length: {0, ..., size}; {0} for an empty run. Where the rules cannot be run, each
// code point stands alone.
std::vector<int> GraphemeStarts(std::u32string_view codePoints);

// Where a caret may stand in `codePoints`: `pos` moved by `step` graphemes (-1 or +1), or with 0 back to the
// start of the grapheme it falls in (a step back from inside a grapheme lands on its start); within
// [0, size].
int GraphemePos(std::u32string_view codePoints, int pos, int step);

} // namespace vd
