// Where the graphemes of a text start: a letter with the marks, joiners and modifiers that belong to it is
// one grapheme, which the caret steps over and an edit takes whole.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace vd {

// The code point indices where the graphemes of `codePoints` start, by Unicode's extended grapheme rules,
// ending with the run's length: {0, ..., size}; {0} for an empty run. Where the rules cannot be run, each
// code point stands alone.
std::vector<int> GraphemeStarts(std::u32string_view codePoints);

// Where a caret may stand in `codePoints`: `pos` moved by `step` graphemes (-1 or +1), or with 0 back to the
// start of the grapheme it falls in (a step back from inside a grapheme lands on its start); `pos` is first
// held within [0, size], and so is the answer. Only the code points near `pos` are read, so a step costs the
// same in a line of any length.
int GraphemePos(std::u32string_view codePoints, int pos, int step);

// Code points read around a position of a longer line: GraphemePos's answer within `window` (pos in [0, size]),
// or none when the window holds no break that is certain without the code points beyond it. `startsLine` and
// `endsLine` say whether the window's edges are the line's own.
std::optional<int> GraphemePosInWindow(std::u32string_view window, int pos, int step, bool startsLine,
                                       bool endsLine);

// Code points read on each side of a position before the rules give up on a window and read the whole line:
// more than any grapheme of real text holds.
constexpr int kGraphemeReach = 256;

} // namespace vd
