// Keys typed into the caret's line: characters replace the selection, Backspace and Delete remove it or the
// character beside the caret, counted in characters over multi-byte text; keys that would join lines do nothing.
#include <gtest/gtest.h>

#include "textview/LineTyping.h"

using namespace vd;

TEST(LineTyping, KeysOverTheCaretAndTheSelection)
{
    struct Case {
        const char* name;
        const char* line;
        int start, end;
        LineTypingKey key;
        const char* typed;
        bool changes;
        const char* text;
        int caret;
    } cases[] = {
        {"type at the caret", "beta", 2, 2, TYPE_CHAR, "x", true, "bexta", 3},
        {"type at the end", "beta", 4, 4, TYPE_CHAR, "!", true, "beta!", 5},
        {"type over a selection", "beta two", 1, 4, TYPE_CHAR, "X", true, "bX two", 2},
        {"selection given end first", "beta two", 4, 1, TYPE_CHAR, "X", true, "bX two", 2},
        {"backspace at the caret", "beta", 2, 2, TYPE_BACKSPACE, "", true, "bta", 1},
        {"backspace removes the selection only", "beta two", 5, 8, TYPE_BACKSPACE, "", true, "beta ", 5},
        {"delete at the caret", "beta", 0, 0, TYPE_DELETE, "", true, "eta", 0},
        {"delete removes the selection only", "beta two", 0, 5, TYPE_DELETE, "", true, "two", 0},
        {"backspace at the line's start", "beta", 0, 0, TYPE_BACKSPACE, "", false, "", 0},
        {"delete at the line's end", "beta", 4, 4, TYPE_DELETE, "", false, "", 0},
        {"delete in an empty line", "", 0, 0, TYPE_DELETE, "", false, "", 0},
        {"positions past the end are cut", "beta", 9, 9, TYPE_CHAR, "s", true, "betas", 5},
        {"multi-byte characters count once", "gr\xC3\xBC\xC3\x9F" "e", 4, 4, TYPE_BACKSPACE, "", true,
         "gr\xC3\xBC" "e", 3},
        {"a multi-byte character typed", "ab", 1, 1, TYPE_CHAR, "\xE2\x82\xAC", true, "a\xE2\x82\xAC" "b", 2},
        {"a tab stays one character", "a\tb", 1, 2, TYPE_DELETE, "", true, "ab", 1},
    };
    for (const Case& c : cases) {
        stLineTyping out;
        out.text = "<untouched>";
        EXPECT_EQ(TypeIntoLine(c.line, c.start, c.end, c.key, c.typed, out), c.changes) << c.name;
        if (!c.changes)
            continue;
        EXPECT_EQ(out.text, c.text) << c.name;
        EXPECT_EQ(out.caret, c.caret) << c.name;
    }
}
