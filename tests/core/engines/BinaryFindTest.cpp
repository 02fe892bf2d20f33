// Binary find in a file: hexadecimal and text searches, case, direction, the ends of the file, UTF-16 files
// and texts that give no bytes.
#include <gtest/gtest.h>

#include <string>

#include "engines/BinaryFile.h"
#include "foundation/compare/BinFindParams.h"
#include "foundation/compare/CompareMode.h"
#include "support/StubSession.h"
#include "support/TempDir.h"

namespace {

struct Search {
    const char* text;
    int ascii;
    int matchCase;
    int down;
    std::uint64_t from;
    int found; // 1, or 0 for no match
    std::uint64_t start = 0, end = 0;
};

} // namespace

TEST(BinaryFind, SearchesFindTheirBytesInTheirDirection)
{
    vdtest::TempDir dir;
    // 0: 4D 5A, then "mz" at 20, 4D 5A at 40 and the last byte 7F at 47.
    std::string bytes(48, '\x01');
    bytes[0] = 0x4D, bytes[1] = 0x5A;
    bytes[20] = 'm', bytes[21] = 'z';
    bytes[40] = 0x4D, bytes[41] = 0x5A;
    bytes[47] = 0x7F;
    const auto path = dir.write("find.bin", bytes);
    StubSession session(VD_MODE_BINARY_FAST);
    vdxBinaryFile file(&session, 1, path.wstring().c_str(), 1);
    ASSERT_TRUE(file.Open(nullptr));
    const Search cases[] = {
        {"4d5a", 0, 0, 1, 1, 1, 40, 41},  // the first forward search starts at offset 1
        {"4D 5A", 0, 0, 0, 0, 1, 40, 41}, // the first backward one at the last byte
        {"4D-5A", 0, 0, 0, 39, 1, 0, 1},  // down to offset 0
        {"4d5a", 0, 0, 1, 42, 0},         // nothing further forward: no wrap-around
        {"7F", 0, 0, 1, 48, 1, 47, 47},   // from beyond the end: again from offset 0
        {"ABC", 0, 0, 1, 0, 0},           // only AB is searched
        {"xyz", 0, 0, 1, 0, 0},           // no bytes
        {"", 1, 0, 1, 0, 0},
        {"mz", 1, 0, 1, 1, 1, 20, 21},    // text without case finds mz
        {"MZ", 1, 0, 1, 22, 1, 40, 41},   // and MZ in 4D 5A
        {"MZ", 1, 1, 1, 1, 1, 40, 41},    // with case, MZ only where 4D 5A stands
        {"Mz", 1, 1, 1, 1, 0},            // and Mz nowhere
        {"mz", 1, 1, 0, 47, 1, 20, 21},
    };
    for (const Search& c : cases) {
        stBinFindParams find;
        find.sSearchData = c.text;
        find.btFindASCII = static_cast<unsigned char>(c.ascii);
        find.btMatchCase = static_cast<unsigned char>(c.matchCase);
        find.btUpDown = static_cast<unsigned char>(c.down);
        find.nStartPos = find.nEndPos = 999;
        EXPECT_EQ(file.FindSubString(c.from, &find), c.found) << c.text << " from " << c.from;
        if (c.found) {
            EXPECT_EQ(find.nStartPos, c.start) << c.text;
            EXPECT_EQ(find.nEndPos, c.end) << c.text;
            EXPECT_EQ(find.nStartLine, static_cast<std::int64_t>(c.start / 16)) << c.text;
        } else {
            EXPECT_EQ(find.nStartPos, 999u) << c.text << ": a failed search keeps the last match";
        }
    }
}

TEST(BinaryFind, TextInAUtf16FileIsSearchedTwoBytesPerCharacter)
{
    vdtest::TempDir dir;
    std::string utf16("\xFF\xFE", 2);
    for (char ch : std::string("hello world, find me"))
        utf16 += std::string{ch, '\0'};
    const auto path = dir.write("wide.txt", utf16);
    StubSession session(VD_MODE_BINARY_FAST);
    vdxBinaryFile file(&session, 1, path.wstring().c_str(), 1);
    ASSERT_TRUE(file.Open(nullptr));
    stBinFindParams find;
    find.sSearchData = "find";
    find.btFindASCII = 1;
    ASSERT_EQ(file.FindSubString(1, &find), 1);
    EXPECT_EQ(find.nStartPos, 2u + 2 * 13);
    EXPECT_EQ(find.nEndPos, 2u + 2 * 13 + 7);
}

TEST(BinaryFind, AFileThatCannotBeReadOrIsEmptyFindsNothing)
{
    vdtest::TempDir dir;
    StubSession session(VD_MODE_BINARY_FAST);
    const auto empty = dir.write("empty.bin", "");
    for (const auto& path : {empty, dir / "missing.bin"}) {
        vdxBinaryFile file(&session, 1, path.wstring().c_str(), 1);
        file.Open(nullptr);
        stBinFindParams find;
        find.sSearchData = "00";
        for (const unsigned char down : {0, 1}) {
            find.btUpDown = down;
            EXPECT_EQ(file.FindSubString(0, &find), 0) << path;
        }
        EXPECT_EQ(file.FindSubString(0, nullptr), 0);
    }
}
