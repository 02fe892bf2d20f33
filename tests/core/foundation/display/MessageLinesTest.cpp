// Lines a message takes at a width, with a fixed-width measure: pieces between line feeds, rounding up.
#include <gtest/gtest.h>

#include "foundation/display/MessageLines.h"

TEST(MessageLines, CountsPiecesBetweenLineFeedsRoundedUp)
{
    // Every character 10 pixels wide; a line feed alone measures nothing.
    const auto width = [](const wxString& text) {
        int n = 0;
        for (wxUniChar c : text)
            n += c == '\n' ? 0 : 10;
        return n;
    };
    struct Case {
        const char* name;
        const char* message;
        int usable;
        int lines;
    } cases[] = {
        {"one line that fits", "abc", 100, 1},
        {"2.5 widths without line feeds", "aaaaaaaaaaaaaaaaaaaaaaaaa", 100, 3},
        {"exactly one width", "aaaaaaaaaa", 100, 1},
        {"two line feeds, pieces that fit", "ab\ncd\nef", 100, 3},
        {"a long piece after a line feed", "ab\ncccccccccccccccc", 100, 3},
        {"a trailing line feed adds nothing", "ab\n", 100, 1},
        {"an empty line between takes its row", "ab\n\ncd", 100, 3},
        {"two empty lines between", "ab\n\n\ncd", 100, 4},
        {"a leading line feed measures the whole text", "\nabc", 100, 1},
        {"empty message", "", 100, 0},
        {"no usable width", "abc", 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vd::MessageLineCount(c.message, c.usable, width), c.lines) << c.name;
}
