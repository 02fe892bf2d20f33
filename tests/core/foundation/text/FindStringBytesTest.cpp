// Find text to search bytes, the hexadecimal digit helpers and the column ignore test.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/compare/CompareIgnoreRanges.h"
#include "foundation/text/FindStringBytes.h"

using namespace korta_util;

TEST(FindStringBytes, TextOrHexadecimalBytes)
{
    using Bytes = std::vector<unsigned char>;
    struct Row { const char* name; wxString text; int ascii; int unicode; Bytes bytes; };
    const Row rows[] = {
        {"text", "ab", 1, 0, {0x61, 0x62}},
        {"text as UTF-16LE", "ab", 1, 1, {0x61, 0x00, 0x62, 0x00}},
        {"low byte of a wide character", wxString(L"\u20ac"), 1, 0, {0xAC}},
        {"low 16 bits above the basic plane", wxString(L"\U0001F600"), 1, 1, {0x00, 0xF6}},
        {"hex with separators", "0A 1b,ff", 0, 0, {0x0A, 0x1B, 0xFF}},
        {"hex: a lone last digit is dropped", "ABC", 0, 0, {0xAB}},
        {"hex: non-digits skipped between digits", "G1 2", 0, 0, {0x12}},
        {"hex ignores the Unicode flag", "4142", 0, 1, {0x41, 0x42}},
        {"one digit", "1", 0, 0, {}},
        {"no digits", "xyz", 0, 0, {}},
        {"empty text", "", 1, 0, {}},
    };
    for (const Row& r : rows) {
        unsigned char* buffer = new unsigned char[3]{1, 2, 3}; // a previous result is freed
        int length = -5;
        EXPECT_EQ(ConvertFindStringToBytes(r.text, buffer, length, r.ascii, r.unicode), r.bytes.empty() ? 0 : 1)
            << r.name;
        ASSERT_EQ(length, static_cast<int>(r.bytes.size())) << r.name;
        if (r.bytes.empty()) {
            EXPECT_EQ(buffer, nullptr) << r.name;
            continue;
        }
        ASSERT_NE(buffer, nullptr);
        EXPECT_EQ(Bytes(buffer, buffer + length), r.bytes) << r.name;
        EXPECT_EQ(buffer[length], 0) << r.name;
        EXPECT_EQ(buffer[length + 1], 0) << r.name;
        delete[] buffer;
    }
}

TEST(FindStringBytes, HexadecimalDigits)
{
    struct Row { wchar_t c; int value; };
    const Row rows[] = {{L'0', 0}, {L'9', 9}, {L'a', 10}, {L'f', 15}, {L'A', 10}, {L'F', 15},
                        {L'g', -1}, {L'G', -1}, {L' ', -1}, {L'/', -1}, {L':', -1}, {L'\uff10', -1}};
    for (const Row& r : rows) {
        EXPECT_EQ(TcharToHex(r.c), r.value) << int(r.c);
        EXPECT_EQ(IsValidTcharToHex(r.c), r.value >= 0) << int(r.c);
    }
    unsigned char byte = 0x55;
    EXPECT_TRUE(TcharsToHex(L'c', L'3', byte));
    EXPECT_EQ(byte, 0xC3);
    EXPECT_FALSE(TcharsToHex(L'c', L'x', byte));
    EXPECT_FALSE(TcharsToHex(L'x', L'3', byte));
    EXPECT_EQ(byte, 0xC3);
}

TEST(CompareIgnoreRanges, ColumnTest)
{
    // Columns 2 to 4 (0-based) marked, size 5, the closing byte 0.
    unsigned char marks[6] = {0, 0, 1, 1, 1, 0};
    stCompareIgnoreRanges ranges;
    ranges.TC_Compare = {marks, 5};
    ranges.TC_Ignore = {marks, 5};

    struct Row { const char* name; int switches; bool ignored[8]; };
    const Row rows[] = {
        //                                          columns 0..7
        {"compare only listed columns", kCompareOnlyListedColumns, {true, true, false, false, false, true, true, true}},
        {"ignore listed columns", kIgnoreListedColumns, {false, false, true, true, true, false, false, false}},
        {"compare-only wins", kCompareOnlyListedColumns | kIgnoreListedColumns,
         {true, true, false, false, false, true, true, true}},
        {"neither switched on", 0, {false, false, false, false, false, false, false, false}},
    };
    for (const Row& r : rows) {
        ranges.nSwitchTextCompareIgnore = r.switches;
        for (int column = 0; column < 8; ++column)
            EXPECT_EQ(GetTextCompareIgnoreLite(ranges, column), r.ignored[column]) << r.name << " column " << column;
    }

    // Without a compare list every column is ignored; without an ignore list none is.
    stCompareIgnoreRanges none;
    none.nSwitchTextCompareIgnore = kCompareOnlyListedColumns;
    EXPECT_TRUE(GetTextCompareIgnoreLite(none, 0));
    none.nSwitchTextCompareIgnore = kIgnoreListedColumns;
    EXPECT_FALSE(GetTextCompareIgnoreLite(none, 0));
    ranges.nSwitchTextCompareIgnore = kIgnoreListedColumns;
    EXPECT_FALSE(GetTextCompareIgnoreLite(ranges, -1));
}
