// The 1-based line number a row of a text pane stands for: the line under the show filter, the wrapped line a
// wrapped row belongs to, and never a placeholder or gap line while a real line lies above it.
#pragma once

#include <functional>

namespace vd {

// What turning a row into its line asks of the session.
struct stRowLineSource {
    // The 0-based line the row shows under the show filter (the row itself while every line is shown).
    std::function<int(int row)> lineOfRow;
    // While long lines are wrapped: the 0-based line of a wrapped row, negative when it has none; empty while
    // lines are not wrapped.
    std::function<int(int row)> wrappedLine;
    // The state of a 1-based line of the side's table: above 1 for a placeholder or an alignment gap.
    std::function<int(int line)> lineState;
};

// The line number of `row`: a placeholder or gap line gives the nearest line above it, down to line 1.
int RowLineNumber(const stRowLineSource& source, int row);

} // namespace vd
