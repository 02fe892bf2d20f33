// The line-number tool tip of a row: the words for each side's state, in aligned and relation-lines mode.
#include <gtest/gtest.h>

#include "text/RowToolTip.h"

// Fixes the exact text that vd::RowToolTipText returns for a pair of files. One table supplies the
// side, the two states and the display mode, and each row compares the whole string, so wording,
// order and punctuation all count.
TEST(RowToolTip, WordsForTheStatesOfAPair)
{
    // The states a and b belong to the pair's first and second file whichever side is asked: side
    // 1 with 2 and 1 still reads First - Absent, Second - Present. Their meaning depends on the
    // mode: 0 and 1 give no words in an aligned row, yet with relation set and symbol 'b' on side
    // 0 they read First - Absent, Second - Present.
    struct Case {
        const char* name;
        int side, a, b;
        bool relation;
        char symbol;
        int own;
        const wchar_t* text;
    } cases[] = {
        {"equal lines", 0, 0, 0, false, 0, 0, L"First - Identical, Second - Identical"},
        {"changed line", 0, 1, 1, false, 0, 0, L"First - Different, Second - Different"},
        {"only in the right file", 1, 2, 1, false, 0, 0, L"First - Absent, Second - Present"},
        {"only in the left file", 0, 1, 3, false, 0, 0, L"First - Present, Second - Absent"},
        {"a gap on both sides", 0, 4, 2, false, 0, 0, L"First - Absent, Second - Absent"},
        {"pair 2-3", 3, 1, 1, false, 0, 0, L"Second - Different, Third - Different"},
        {"state without words", 0, 0, 1, false, 0, 0, L""},
        {"no such side", 5, 0, 0, false, 0, 0, L""},
        {"relation: identical", 0, 0, 0, true, 0, 0, L"First - Identical, Second - Identical"},
        {"relation: changed", 1, 1, 1, true, 'c', 1, L"First - Different, Second - Different"},
        {"relation: deleted", 0, 1, 0, true, 'd', 1, L"First - Present, Second - Absent"},
        {"relation: opposite a deletion", 1, 1, 0, true, 'e', 0, L"First - Present, Second - Absent"},
        {"relation: added", 1, 0, 1, true, 'a', 1, L"First - Absent, Second - Present"},
        {"relation: opposite an addition", 0, 0, 1, true, 'b', 2, L"First - Absent, Second - Present"},
        {"relation: symbol and state disagree", 0, 1, 1, true, 'a', 0, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vd::RowToolTipText(c.side, c.a, c.b, c.relation, c.symbol, c.own), c.text) << c.name;
}
