// Pasted text as UTF-8 and as a list of non-empty lines.
#include <gtest/gtest.h>

#include "foundation/display/ClipboardText.h"

// Checks the conversion of pasted text to UTF-8, which stops at an embedded zero, and the
// splitting of such text into lines, where CR, LF and CR LF each end a line and empty lines are
// dropped.
TEST(ClipboardText, Utf8EndsAtTheFirstZero)
{
    EXPECT_EQ(vd::ClipboardTextToUtf8(L"\u00e9"), "\xC3\xA9");
    // The length 5 is passed so that the zero and "cd" really get into the string.
    EXPECT_EQ(vd::ClipboardTextToUtf8(wxString(L"ab\0cd", 5)), "ab");
    EXPECT_EQ(vd::ClipboardTextToUtf8(""), "");
}

TEST(ClipboardText, LinesEndAtAnyTerminator)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"mixed terminators", "a\r\nb\rc\n", {"a", "b", "c"}},
        {"empty line skipped", "a\n\nb", {"a", "b"}},
        {"CR LF ends one line", "x\r\n\r\ny", {"x", "y"}},
        {"LF CR ends two", "x\n\ry", {"x", "y"}},
        {"breaks only", "\r\n\n\r", {}},
        {"no terminator", "single", {"single"}},
        {"UTF-8 kept whole", "\xC3\xA9\n\xE2\x82\xAC", {"\xC3\xA9", "\xE2\x82\xAC"}},
    };
    for (const auto& c : cases) {
        // The splitter appends, so an entry already in the list must stay in front.
        std::vector<std::string> lines{"kept"};
        vd::SplitNonEmptyLines(c.text, lines);
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(lines, expected) << c.name;
    }
}
