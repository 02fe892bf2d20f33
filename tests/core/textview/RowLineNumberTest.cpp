// A row's line number: the show filter's line, the wrapped line of a wrapped row, and the step back over
// placeholder and gap lines that stops at line 1.
#include <gtest/gtest.h>

#include <vector>

#include "textview/RowLineNumber.h"

namespace {

// States of lines 1..n: 0 matching, 1 changed, 2 and 3 placeholders, 5 an alignment gap.
int StateOf(const std::vector<int>& states, int line)
{
    return line >= 1 && line <= static_cast<int>(states.size()) ? states[line - 1] : 0;
}

} // namespace

TEST(RowLineNumber, StepsBackOverPlaceholdersWithAndWithoutWrapping)
{
    struct Case {
        const char* name;
        std::vector<int> states;
        std::vector<int> filtered; // line of each row under the show filter; empty: the row itself
        std::vector<int> wrapped;  // line of each wrapped row; empty: lines are not wrapped
        int row;
        int number;
    } cases[] = {
        {"a matching line", {0, 0, 0}, {}, {}, 1, 2},
        {"a changed line stays", {0, 1, 0}, {}, {}, 1, 2},
        {"a run of placeholders gives the line above", {0, 1, 2, 3, 0}, {}, {}, 3, 2},
        {"an alignment gap gives the line above", {0, 5, 5, 0}, {}, {}, 2, 1},
        {"placeholders at the top stop at line 1", {2, 2, 0}, {}, {}, 1, 1},
        {"the show filter's line", {0, 0, 0, 0, 1}, {4, 2}, {}, 0, 5},
        {"the show filter's line on a placeholder", {0, 1, 3, 0}, {2}, {}, 0, 2},
        {"a wrapped row gives its line", {0, 0, 0}, {}, {0, 0, 1, 1, 1, 2}, 4, 2},
        {"a wrapped row of a placeholder line", {0, 1, 2}, {}, {0, 0, 1, 1, 1, 2}, 5, 2},
        {"a continuation row on placeholders at the top", {3, 3, 0}, {}, {0, 0, 1}, 1, 1},
        {"a row wrapping gives no line keeps its index", {0, 0, 0, 0}, {}, {0, 1}, 3, 3},
        {"the show filter's line, then its wrapped line", {0, 0, 0, 0}, {3, 1}, {0, 1, 2, 2}, 0, 3},
    };
    for (const Case& c : cases) {
        vd::stRowLineSource source;
        if (!c.filtered.empty())
            source.lineOfRow = [&](int row) { return c.filtered.at(row); };
        if (!c.wrapped.empty())
            source.wrappedLine = [&](int row) {
                return row < static_cast<int>(c.wrapped.size()) ? c.wrapped[row] : -1;
            };
        source.lineState = [&](int line) { return StateOf(c.states, line); };
        EXPECT_EQ(vd::RowLineNumber(source, c.row), c.number) << c.name;
    }
}
