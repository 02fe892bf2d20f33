// The glyph width cache: UTF-8 decoding of its keys, limits, clearing, and widths kept apart per font and
// per tab length.
#include <gtest/gtest.h>

#include <string>

#include "textview/CharsWidths.h"

namespace {

// Feeds hand-built byte keys to the width cache and checks what comes back. Char copies the bytes
// in order and lets size override their count. The decoding test calls the static converter alone,
// while the other two each fill a cache of their own, so no width passes from test to test. A
// lookup there yields a width and the decoded code point, and that code point is the key a width
// is stored under.
utf8char Char(std::initializer_list<unsigned char> bytes, int size = -1)
{
    utf8char c;
    int i = 0;
    for (unsigned char b : bytes)
        c.cBuffer[i++] = b;
    c.cSize = static_cast<unsigned char>(size < 0 ? i : size);
    return c;
}

} // namespace

TEST(CharsWidths, DecodesKeys)
{
    // Broken keys still decode to a number. E2 82 is joined like a two-byte key, 2 << 6 | 2 =
    // 0x82, and a lone C3 leaves 0x03. F4 8F BF BF stands for 0x10FFFF, which comes out limited to
    // 0x10FFFE.
    struct Case {
        const char* name;
        utf8char c;
        unsigned expected;
    } cases[] = {
        {"empty", Char({}, 0), 0},
        {"ascii", Char({'A'}), 'A'},
        {"two bytes", Char({0xC3, 0xA9}), 0xE9},
        {"three bytes", Char({0xE2, 0x82, 0xAC}), 0x20AC},
        {"four bytes", Char({0xF0, 0x9F, 0x98, 0x80}), 0x1F600},
        {"cut three-byte sequence", Char({0xE2, 0x82}), 0x82},
        {"lone continuation byte", Char({0xA9}), 0x29},
        {"lead byte alone", Char({0xC3}, 1), 0x03},
        {"above the range", Char({0xF4, 0x8F, 0xBF, 0xBF}), 0x10FFFE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCharsWidths::utf8_to_unicode(c.c), c.expected) << c.name;
}

TEST(CharsWidths, StoresLooksUpAndClears)
{
    CCharsWidths cache;
    // Starts at -1 so that the 0 expected below shows the lookup wrote it.
    double width = -1;
    unsigned code = 0;
    cache.GetCharWidth("Mono 10", 4, Char({0xC3, 0xA9}), width, code);
    EXPECT_EQ(width, 0) << "never measured";
    EXPECT_EQ(code, 0xE9u);

    cache.SetCharWidth("Mono 10", 4, 7.5, code);
    cache.GetCharWidth("Mono 10", 4, Char({0xC3, 0xA9}), width, code);
    EXPECT_EQ(width, 7.5);

    // A variable, not a literal, because the call writes the limited code point back into it.
    unsigned beyond = 0x110000;
    cache.SetCharWidth("Mono 10", 4, 9, beyond);
    EXPECT_EQ(beyond, CCharsWidths::kMaxCodePoint) << "handed back limited";
    EXPECT_EQ(cache.GetCodePointWidth("Mono 10", 4, 0x10FFFE), 9);

    cache.ClearData();
    cache.GetCharWidth("Mono 10", 4, Char({0xC3, 0xA9}), width, code);
    EXPECT_EQ(width, 0) << "cleared";
}

// Sessions with other tab lengths and lists in other fonts share the cache without reading each other's widths.
TEST(CharsWidths, FontsAndTabLengthsKeptApart)
{
    CCharsWidths cache;
    unsigned a = 'a', tab = '\t';
    cache.SetCharWidth("Mono 10", 4, 8, a);
    cache.SetCharWidth("Sans 14", 4, 11, a);
    cache.SetCharWidth("Mono 10", 4, 40, tab);
    cache.SetCharWidth("Mono 10", 8, 72, tab);

    EXPECT_EQ(cache.GetCodePointWidth("Mono 10", 4, 'a'), 8);
    EXPECT_EQ(cache.GetCodePointWidth("Sans 14", 4, 'a'), 11);
    EXPECT_EQ(cache.GetCodePointWidth("Mono 10", 2, 'a'), 8) << "only the tab depends on the tab length";
    EXPECT_EQ(cache.GetCodePointWidth("Mono 10", 4, '\t'), 40);
    EXPECT_EQ(cache.GetCodePointWidth("Mono 10", 8, '\t'), 72);
    // A tab length with no stored tab reads as unmeasured, not as the width of a neighbouring
    // length.
    EXPECT_EQ(cache.GetCodePointWidth("Mono 10", 3, '\t'), 0);
    EXPECT_EQ(cache.GetCodePointWidth("Sans 14", 4, '\t'), 0);

    cache.ClearFont("Mono 10");
    EXPECT_EQ(cache.GetCodePointWidth("Mono 10", 4, 'a'), 0);
    EXPECT_EQ(cache.GetCodePointWidth("Sans 14", 4, 'a'), 11) << "another font keeps its widths";
}
