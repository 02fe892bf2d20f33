// Line, selection and difference-indicator helpers: word characters, tabs, selection resets, line text,
// terminators and the small difference encodings.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

#include "model/LineHelpers.h"
#include "model/LineTableItem.h"
#include "model/RowKinds.h"

using namespace korta_util;

// Tables of inputs and expected answers drive the helpers, several of which report through
// reference or pointer outputs. Those outputs are often preset to values such as -1, 9 or '?', so
// one left alone can be told from one written as zero. The tests share no state, but inside a test
// later checks may build on what earlier calls left in the same variables.
TEST(LineHelpers, WordCharacters)
{
    struct Case {
        wchar_t c;
        bool word;
    } cases[] = {
        {L'_', true}, {L'$', true}, {L'7', true}, {L'a', true}, {L'\u00E9', true}, {L'\u4E2D', true},
        {L'-', false}, {L' ', false}, {L'\t', false}, {L'.', false}, {L'\u2013', false}, {L'\u3002', false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsWordLetterW(c.c), c.word) << int(c.c);
    EXPECT_TRUE(IsWordLetterA('x'));
    EXPECT_TRUE(IsWordLetterA('$'));
    EXPECT_FALSE(IsWordLetterA(','));
    EXPECT_FALSE(IsWordLetterA('\n'));
    // Every ASCII character, narrow or wide: a word letter unless a control character, punctuation or white
    // space, '_' and '$' being letters; bytes above ASCII belong to words.
    for (int c = 0; c < 256; ++c) {
        // Testing c >= 128 first keeps the character-class functions to ASCII, so the expected
        // value for high bytes does not depend on the locale.
        const bool word =
            c >= 128 || c == '_' || c == '$' || (!std::iscntrl(c) && !std::ispunct(c) && !std::isspace(c));
        EXPECT_EQ(IsWordLetterA(static_cast<char>(c)), word) << c;
        if (c < 128) {
            EXPECT_EQ(IsWordLetterW(static_cast<wchar_t>(c)), word) << c;
        }
    }
}

TEST(LineHelpers, TabsAndVisibleWhiteSpace)
{
    EXPECT_EQ(GetTabSpacesCount(4, 0), 4);
    // The answer is the distance to the next tab stop: from column 5 with width 4 it is 3, while
    // column 8 is itself a stop and gives a whole 4.
    EXPECT_EQ(GetTabSpacesCount(4, 5), 3);
    EXPECT_EQ(GetTabSpacesCount(4, 8), 4);
    EXPECT_EQ(GetTabSpacesCount(0, 5), 0);

    wchar_t out[16] = {};
    int dataPos = 0, pos = 0, added = 0;
    // The length 6 is given because the text holds a zero character, which would otherwise end it
    // after three.
    for (wchar_t c : std::wstring(L"a\t \0\r\n", 6))
        AddSymbolForSelectionW(out, 16, c, dataPos, pos, added, 1, 4);
    EXPECT_EQ(std::wstring(out, dataPos), L"a\u00BB  \u00B7\u00A4");
    EXPECT_EQ(pos, 8); // a, tab to column 4, space, zero, CR and LF take a column each
    EXPECT_EQ(added, 2);

    // Without visible white space; a full buffer stops writing but not counting.
    wchar_t small[3] = {L'#', L'#', L'#'};
    // Capacity 2 is passed for an array of 3, so the last '#' shows a write past the limit. The
    // tab wants 4 columns and only 2 spaces fit, yet pos goes to 4, then to 5 for 'b'.
    dataPos = pos = added = 0;
    for (wchar_t c : std::wstring(L"\tb"))
        AddSymbolForSelectionW(small, 2, c, dataPos, pos, added, 0, 4);
    EXPECT_EQ(std::wstring(small, 3), L"  #");
    EXPECT_EQ(dataPos, 2);
    EXPECT_EQ(pos, 5);

    int tabs = -1;
    GetTabCount("\ta\t\tb\t", 4, tabs);
    EXPECT_EQ(tabs, 3);
    GetTabCount("\t", 0, tabs);
    EXPECT_EQ(tabs, 0);
    tabs = 9;
    GetTabCount(nullptr, 5, tabs);
    EXPECT_EQ(tabs, 9);
}

TEST(LineHelpers, SelectionCopyAndReset)
{
    CWordSelection a;
    a.sSelected = "sel";
    a.wsFormattedLine = L"fmt";
    a.nStartPos = 5;
    a.iStartCell = 3;
    a.nCursorPos = 7;
    a.btCursorFile = 2;
    a.nLastDeffChar = 4;
    a.bRestoreCopied = true;
    a.dbSymbolWidth = 8.5;

    CWordSelection b;
    b.sSelected = "own";
    // With false the positions are copied but both texts stay behind.
    CopySelection(a, b, false);
    EXPECT_EQ(b.nStartPos, 5);
    EXPECT_EQ(b.sSelected, "own");
    EXPECT_TRUE(b.wsFormattedLine.empty());
    CopySelection(a, b, true);
    EXPECT_EQ(b.sSelected, "sel");
    EXPECT_EQ(b.wsFormattedLine, L"fmt");

    ResetWordSelection(b, 0);
    EXPECT_EQ(b.nStartPos, -1);
    EXPECT_TRUE(b.sSelected.empty());
    EXPECT_TRUE(b.bDragAndDropDone);
    EXPECT_EQ(b.dbSymbolWidth, -1.0);
    EXPECT_EQ(b.nCursorPos, 7); // scroll position kept
    EXPECT_EQ(b.iStartCell, 3); // cells, last difference and restore flag are always kept
    EXPECT_EQ(b.nLastDeffChar, 4);
    EXPECT_TRUE(b.bRestoreCopied);
    EXPECT_EQ(b.btForbidden, 0);
    // This second reset takes effect only because the first left btForbidden at 0; a set mark
    // makes the call change nothing, as the busy copy below shows.
    ResetWordSelection(b, 1);
    EXPECT_EQ(b.nCursorPos, -1);
    EXPECT_EQ(b.btCursorFile, 0);

    CWordSelection busy = a;
    busy.btForbidden = 1; // a reset already under way
    ResetWordSelection(busy, 1);
    EXPECT_EQ(busy.nStartPos, 5);
    EXPECT_EQ(busy.sSelected, "sel");
}

TEST(LineHelpers, LineEndingsAndDifferenceEncodings)
{
    // Codes: 0 for CR LF, 1 for CR, 2 for LF, -1 for none. With clearCR a CR LF line answers 1,
    // and the doubled endings here answer -1.
    struct Ending {
        const char* line;
        bool clearCR;
        int expected;
    } endings[] = {
        {"abc\r\n", false, 0}, {"abc\r\n", true, 1}, {"abc\n", false, 2}, {"abc\r", false, 1},
        {"abc", false, -1},    {"a\r\r\n", true, -1}, {"a\n\n", false, -1}, {"", false, -1},
    };
    for (const Ending& e : endings)
        EXPECT_EQ(GetLineEndingType(e.line, static_cast<int>(std::strlen(e.line)), e.clearCR), e.expected)
            << e.line << e.clearCR;
    EXPECT_EQ(GetLineEndingType(nullptr, 4, false), -1);

    unsigned char v1 = 9, v2 = 9, v3 = 9;
    // 70000 is 0x11170, stored lowest byte first as 0x70, 0x11, 0x01; the sign is not stored, and
    // GetNegativeFromDiff puts it back.
    GetDiffFromNegative(-70000, v1, v2, v3);
    EXPECT_EQ(v1, 0x70);
    EXPECT_EQ(v2, 0x11);
    EXPECT_EQ(v3, 0x01);
    EXPECT_EQ(GetNegativeFromDiff(v1, v2, v3), -70000);
    GetDiffFromNegative(5, v1, v2, v3);
    EXPECT_EQ(v1, 0);
    EXPECT_EQ(v2, 0);
    EXPECT_EQ(v3, 0x01); // left alone

    // A deleted or added kind and its opposite give the same answer, so the row of either side can
    // be asked. The unknown 'x' zeroes l and r but leaves both kinds untouched, hence the '?'.
    struct Symbol {
        char in;
        int l, r;
        char a, b;
    } symbols[] = {
        {VD_KIND_CHANGED, 1, 1, VD_KIND_CHANGED, VD_KIND_CHANGED},
        {VD_KIND_DELETED, 1, 0, VD_KIND_DELETED, VD_KIND_DELETED_OPPOSITE},
        {VD_KIND_DELETED_OPPOSITE, 1, 0, VD_KIND_DELETED, VD_KIND_DELETED_OPPOSITE},
        {VD_KIND_ADDED, 0, 1, VD_KIND_ADDED_OPPOSITE, VD_KIND_ADDED},
        {VD_KIND_ADDED_OPPOSITE, 0, 1, VD_KIND_ADDED_OPPOSITE, VD_KIND_ADDED},
        {'x', 0, 0, '?', '?'},
    };
    for (const Symbol& s : symbols) {
        int l = -1, r = -1;
        char a = '?', b = '?';
        GetDiffOnSymb(s.in, l, r, &a, &b);
        EXPECT_EQ(l, s.l) << s.in;
        EXPECT_EQ(r, s.r) << s.in;
        EXPECT_EQ(a, s.a) << s.in;
        EXPECT_EQ(b, s.b) << s.in;
    }

    // The same type can be faked for one file and not for another: 0x205 is for file 1 but not for
    // file 0. In these rows the difference flag follows the low byte, so 0x400 is faked without
    // being different.
    struct Faked {
        unsigned short type;
        unsigned char file;
        bool faked, different;
    } fakes[] = {
        {0x305, 0, true, true},  {0x706, 1, true, true},   {0x205, 0, false, true}, {0x205, 1, true, true},
        {0x206, 2, false, true}, {0x105, 2, true, true},   {0x105, 3, false, true}, {0x400, 0, true, false},
        {0x002, 0, false, true}, {0x000, 0, false, false},
    };
    for (const Faked& f : fakes) {
        bool different = !f.different;
        EXPECT_EQ(IsFakedLine(f.type, f.file, &different), f.faked) << std::hex << f.type << " " << int(f.file);
        EXPECT_EQ(different, f.different) << std::hex << f.type;
    }

    // Both sides must be nonzero for a mark; otherwise the old text is emptied, not kept. 6 holds
    // the bits of both 4 and 2, and a pair of them reads like a pair of 4.
    struct Indicator {
        unsigned short l, r;
        const char* text;
    } indicators[] = {{4, 4, "!!"}, {4, 2, "!>"}, {2, 2, "*"}, {2, 4, "<!"}, {6, 6, "!!"},
                      {2, 0, ""},   {0, 4, ""},   {0, 0, ""}};
    for (const Indicator& i : indicators) {
        std::string a = "old";
        std::wstring w = L"old";
        GetDiffIndicatorA(i.l, i.r, a);
        GetDiffIndicatorW(i.l, i.r, w);
        EXPECT_EQ(a, i.text) << i.l << "," << i.r;
        EXPECT_EQ(w, std::wstring(a.begin(), a.end()));
    }
}

TEST(LineHelpers, CurrentTextOfALine)
{
    LineTableItem item;
    char text[] = "plain\n";
    item.psLine = text;
    item.dwLineLength = 6;
    EditedData* edited = new EditedData;
    edited->pStr = new char[8];
    std::memcpy(edited->pStr, "edited\n", 8);
    edited->dwLineLength = 7;
    item.pEdited = edited;

    // Bit 16 selects the edited text, unless bit 8 or a large file brings back the line's own. The
    // edited output is still 1 then: it does not tell which text was returned.
    struct Case {
        unsigned char bits;
        bool large;
        std::string text;
        int edited;
    } cases[] = {
        {0, false, "plain\n", 0},
        {16, false, "edited\n", 1},
        {16 | 8, false, "plain\n", 1}, // the line's own text is current
        {16, true, "plain\n", 1},      // large files keep their text in place
    };
    for (const Case& c : cases) {
        item.btLineDataNew = c.bits;
        int len = -1, wasEdited = -1;
        const char* got = GetERLineFromItem(&item, c.large, &len, &wasEdited, false);
        EXPECT_EQ(std::string(got, len), c.text) << int(c.bits) << c.large;
        EXPECT_EQ(wasEdited, c.edited) << int(c.bits) << c.large;
        // Asked for a copy, the helper returns a new zero-terminated array, which the caller must
        // free with delete[].
        char* copy = GetERLineFromItem(&item, c.large, &len, &wasEdited, true);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, got);
        EXPECT_EQ(std::string(copy, len), c.text);
        EXPECT_EQ(copy[len], 0);
        delete[] copy;
    }

    EditedData* dup = CopyEditedData(edited);
    ASSERT_NE(dup, nullptr);
    EXPECT_NE(dup->pStr, edited->pStr);
    EXPECT_STREQ(dup->pStr, "edited\n");
    ClearEditedData(dup);
    EXPECT_EQ(dup, nullptr);
    EXPECT_EQ(CopyEditedData(nullptr), nullptr);

    LineTableItem none;
    int len = -1, wasEdited = -1;
    EXPECT_EQ(GetERLineFromItem(&none, false, &len, &wasEdited, true), nullptr);
    EXPECT_EQ(len, 0);
    EXPECT_EQ(GetERLineFromItem(nullptr, false, &len, &wasEdited, false), nullptr);
    // Detached first, so the item is not left pointing at data that ClearEditedData releases.
    item.pEdited = nullptr;
    ClearEditedData(edited);
}
