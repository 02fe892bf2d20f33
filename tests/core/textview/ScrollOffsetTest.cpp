// The scrolled-out part of a line: columns, tab spaces, UTF-8 continuation bytes and the shown prefix.
#include <gtest/gtest.h>

#include <string>

#include "textview/ScrollOffset.h"

TEST(ScrollOffset, Walks)
{
    struct Case {
        const char* name;
        std::string line;
        // A column on screen, not a byte index, so a tab or a multi-byte character shifts the two
        // apart.
        int position;
        bool showTabs;
        bool reached;
        unsigned columns, tabs, utf8;
        // Byte index of the first continuation byte, or -1 when there is none.
        int utf8Start;
        std::wstring prefix;
    } cases[] = {
        {"plain text", "abcdef\n", 3, false, true, 3, 0, 0, -1, L"abc"},
        {"a tab to its stop", "\tabc", 5, false, true, 5, 3, 0, -1, L"    a"},
        {"a tab straddling the position ends there", "ab\tcd", 3, false, true, 3, 0, 0, -1, L"ab "},
        {"a tab ending on the position", "ab\tcd", 4, false, true, 4, 1, 0, -1, L"ab  "},
        {"whitespace marks", "a b\tc", 4, true, true, 4, 0, 0, -1, L"a\u00B7b\u00BB"},
        {"multi-byte characters", "\xC3\xA9t\xE2\x82\xAC!", 3, false, true, 3, 0, 3, 1, L"\u00E9t\u20AC"},
        {"line shorter than the position", "ab\t\xC3\xA9", 20, false, false, 0, 1, 1, 4, L"ab  \u00E9"},
        {"empty line", "", 2, false, false, 0, 0, 0, -1, L""},
    };
    for (const Case& c : cases) {
        // Old text in the prefix shows that the walk replaces it, even for an empty line.
        std::wstring prefix = L"old";
        vd::stScrollOffsets out;
        bool reached = vd::WalkScrollOffset(c.line.data(), static_cast<int>(c.line.size()), c.position, 4, c.showTabs,
                                            prefix, out);
        EXPECT_EQ(reached, c.reached) << c.name;
        // A line that ends too early reports 0 columns, yet its tab spaces, continuation bytes and
        // prefix are still filled.
        EXPECT_EQ(out.offsetInChars, c.columns) << c.name;
        EXPECT_EQ(out.addedTabSpaces, c.tabs) << c.name;
        EXPECT_EQ(out.utf8.uiUTF8Offset, c.utf8) << c.name;
        EXPECT_EQ(out.utf8.iUTF8StartPos, c.utf8Start) << c.name;
        EXPECT_EQ(prefix, c.prefix) << c.name;
    }
}
