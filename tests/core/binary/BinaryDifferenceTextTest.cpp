// The status bar's words for the binary difference walked to, from the block's offsets on both sides.
#include <gtest/gtest.h>

#include "binary/BinaryDifferenceText.h"

// Both ends are inclusive, so a length is end minus start plus one: 0xABC to 0xAC5 tells offset
// ABC and length 10. A side whose positions are -1 tells NA for its offset and its length,
// whatever the other side holds.
TEST(BinaryDifferenceText, TellsHexOffsetsAndDecimalLengthsWithNAForASideWithoutBytes)
{
    struct Case {
        const char* name;
        // Kept as long long because one row starts at 0x100000010, which does not fit in 32 bits.
        long long pos1, end1, pos2, end2;
        const wchar_t* told;
    } cases[] = {
        {"one byte on both sides", 100, 100, 100, 100, L"Offset: 64/64  Length: 1/1"},
        {"upper-case digits, lengths apart", 0xABC, 0xAC5, 0xAB0, 0xAB3, L"Offset: ABC/AB0  Length: 10/4"},
        {"the file's first byte", 0, 0, 0, 2, L"Offset: 0/0  Length: 1/3"},
        {"bytes of the first file alone", 20000, 20015, -1, -1, L"Offset: 4E20/NA  Length: 16/NA"},
        {"bytes of the second file alone", -1, -1, 16, 39, L"Offset: NA/10  Length: NA/24"},
        {"past 4 GiB", 0x100000010LL, 0x100000013LL, 0x100000010LL, 0x100000013LL,
         L"Offset: 100000010/100000010  Length: 4/4"},
        {"no block walked to", -1, -1, -1, -1, L"Offset: NA/NA  Length: NA/NA"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BinaryDifferenceText(c.pos1, c.end1, c.pos2, c.end2), c.told) << c.name;
}
