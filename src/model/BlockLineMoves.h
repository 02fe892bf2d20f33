// Lines put into or taken out of a compared file while it is edited. The difference blocks of the compare name
// that file's lines by number (their ranges and missing-line lists), and so do the manual alignment points: they
// follow their lines, so that rows built from them after the edit stand beside the lines they stood beside.
#pragma once

class CResult;

namespace vd {

// A run of lines that came or went at once: `count` lines put in, the first of them now line `line`; or, with
// `count` negative, -count lines taken out that were lines `line` onwards. No run with count 0.
struct stLineMove {
    int line = 0;
    int count = 0;
    // Lines put back where they were taken out of a block: the first block whose range on the side holds their
    // place or ends just above it takes them in again, instead of moving down past them.
    bool intoBlock = false;

    // Whether one more line put in at `at` (or taken out of `at`) continues the run: lines put in one after the
    // other, lines taken out from the bottom up or again and again at the same place. When it does, the run
    // takes it in.
    bool Extend(int at, bool inserted, bool intoBlock = false);
};

// The number of line `n` after the move: a line taken out gives the number of the line that took its place.
// Numbers below 1 (no line) stay as they are.
int MovedLine(int n, const stLineMove& move);

// Moves the line numbers of side 0 or 1 of every block of the result: each range keeps the lines it held, an
// emptied range stands where its lines were, and the missing-line lists lose the lines taken out.
void MoveBlockLines(CResult* result, int side, const stLineMove& move);

} // namespace vd
