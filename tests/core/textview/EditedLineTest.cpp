// The editor's form of a line and the stored form of an edit: untouched tabs and the terminator survive.
#include <gtest/gtest.h>

#include "textview/EditedLine.h"

// Checks both directions of an edit: stored bytes to the text an editor shows, and edited text
// back to bytes. The way back needs the old stored line too, as tabs and the terminator cannot be
// read from the edited text.
TEST(EditedLine, EditorShowsTabsAsSpacesWithoutTerminator)
{
    EXPECT_EQ(vd::EditableLine("a\tb\r\n", 4), L"a   b");
    EXPECT_EQ(vd::EditableLine("caf\xC3\xA9\n", 4), L"caf\u00E9");
    EXPECT_EQ(vd::EditableLine("\n", 4), L"");
}

TEST(EditedLine, StoredFormKeepsWhatTheEditLeftAlone)
{
    struct Case {
        const char* name;
        std::string stored;
        std::wstring edited;
        // A tab survives if all its spaces do. In "xz   y" the three spaces still give one tab,
        // though after "xz" a tab would fill only two columns; in "a X b" the run is broken, so
        // plain spaces are stored.
        std::string expected;
    } cases[] = {
        {"unchanged", "a\tb\n", L"a   b", "a\tb\n"},
        {"typed after a tab", "a\tb\n", L"a   bc", "a\tbc\n"},
        {"typed before a tab", "x\ty\r\n", L"xz   y", "xz\ty\r\n"},
        {"tab replaced by typing inside it", "a\tb\n", L"a X b", "a X b\n"},
        {"emptied", "text\r\n", L"", "\r\n"},
        {"emptied last line", "text", L"", ""},
        {"multibyte kept", "caf\xC3\xA9 ok\n", L"caf\u00E9 OK", "caf\xC3\xA9 OK\n"},
        {"new multibyte", "a\n", L"a\u20AC", "a\xE2\x82\xAC\n"},
        {"leading tabs kept", "\t\tx\n", L"        y", "\t\ty\n"},
        {"repeated letters", "aaa\n", L"aa", "aa\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vd::StoredEditedLine(c.stored, c.edited, 4), c.expected) << c.name;
}
