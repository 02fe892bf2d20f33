// Small shared helpers: value conversions, scroll arithmetic, memory calls, report header lines, file output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#include "foundation/text/ZeroLine.h"
#include "model/HeaderFooter.h"
#include "model/LineFileHelpers.h"
#include "model/MemoryChecks.h"
#include "model/ScrollPositions.h"
#include "model/ValueHelpers.h"
#include "support/TempDir.h"

using namespace korta_util;

TEST(SharedHelpers, ValueConversions)
{
    EXPECT_EQ(Bool2Int(true), 1);
    EXPECT_EQ(Bool2Int(false), 0);
    EXPECT_TRUE(Int2Bool(-7));
    EXPECT_FALSE(Int2Bool(0));

    unsigned char flags = 0xFF;
    VD_ResetFlag(flags, 0x18);
    EXPECT_EQ(flags, 0xE7);

    unsigned long low = 0x1234567890ABCDEFul, high = 0xFFFFFFFF00000002ul; // upper halves are dropped
    EXPECT_EQ(Get64ValueD(low, high), 0x0000000290ABCDEFull);
}

TEST(SharedHelpers, ScrollPositions)
{
    struct Case {
        int pos, max, page, expected;
    } normalise[] = {
        {10, 100, 20, 10}, // fits
        {90, 100, 20, 80}, // page would run past the end
        {5, 10, 50, 0},    // page larger than the range
        {-3, 100, 20, 0},
    };
    for (const Case& c : normalise) {
        int pos = c.pos;
        NormalizeScrollPos(pos, c.max, c.page);
        EXPECT_EQ(pos, c.expected) << c.pos << " " << c.max << " " << c.page;
    }
    EXPECT_EQ(GetSynchedScrollPos(200, 20, 30, 100, 10), 15); // (30 + 20) * 100 / 200 - 10
    EXPECT_EQ(GetSynchedScrollPos(300, 0, 100, 100, 0), 33);   // truncated
    EXPECT_EQ(GetSynchedScrollPos(100, 0, 10, 100, 20), -10);   // not clamped
    EXPECT_EQ(GetSynchedScrollPos(0, 20, 30, 100, 10), 0);
    EXPECT_EQ(GetSynchedScrollPos(200, 20, 30, 0, 10), 0);
}

TEST(SharedHelpers, MemoryCalls)
{
    // The memory check itself is tested against memory reports in MemoryChecksTest.
    unsigned char* p = ReallocMem(nullptr, 0);
    ASSERT_NE(p, nullptr);
    p[0] = 0x5A; // one usable byte
    p = ReallocMem(p, 4096);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[0], 0x5A); // contents move with the block
    std::free(p);
}

namespace {

stHeaderFooter Texts(const std::wstring& l, const std::wstring& c, const std::wstring& r)
{
    stHeaderFooter hf;
    wcsncpy(hf.wcszStringLeft, l.c_str(), stHeaderFooter::kTextSize - 1);
    wcsncpy(hf.wcszStringCenter, c.c_str(), stHeaderFooter::kTextSize - 1);
    wcsncpy(hf.wcszStringRight, r.c_str(), stHeaderFooter::kTextSize - 1);
    return hf;
}

} // namespace

TEST(SharedHelpers, AlignedHeaderLine)
{
    const stHeaderFooter three = Texts(L"Report", L"Title", L"p. 1");
    const std::wstring line = GetAlignedString(120, &three).ToStdWstring();
    ASSERT_EQ(line.size(), 120u);
    EXPECT_EQ(line.substr(0, 6), L"Report");
    EXPECT_EQ(line.substr(57, 5), L"Title");
    EXPECT_EQ(line.substr(116, 4), L"p. 1");
    EXPECT_EQ(line.find_first_not_of(L' ', 6), 57u);
    EXPECT_EQ(line.find_first_not_of(L' ', 62), 116u);

    struct Case {
        const char* name;
        int width;
        std::wstring l, c, r, expected;
    } cases[] = {
        {"centre too wide is left out", 10, L"ab", L"123456789", L"", L"ab        "},
        {"right as wide as the line is left out", 6, L"ab", L"", L"RRRRRR", L"ab    "},
        {"right overwrites centre's tail", 10, L"", L"cccccc", L"RRR", L"  cccccRRR"},
        // The left text keeps its own index: cells taken by the centre push its characters along.
        {"centre inside the left text", 8, L"abcdefgh", L"XY", L"", L"abcXYdef"},
        {"nothing set", 4, L"", L"", L"", L"    "},
        {"zero width", 0, L"abc", L"", L"", L""},
    };
    for (const Case& c : cases) {
        const stHeaderFooter hf = Texts(c.l, c.c, c.r);
        EXPECT_EQ(GetAlignedString(c.width, &hf).ToStdWstring(), c.expected) << c.name;
    }
    EXPECT_TRUE(GetAlignedString(120, nullptr).empty());
}

TEST(SharedHelpers, FileWithContent)
{
    vdtest::TempDir dir;
    const std::string marked = (dir / "marked.txt").string();
    ASSERT_TRUE(CreateFileWithContent(wxString(marked).wc_str(), "a\0b", 3, "\xEF\xBB\xBF", false));
    EXPECT_EQ(vdtest::readBytes(marked), std::string("\xEF\xBB\xBF" "a\0b", 6));

    // UTF-16LE narrowed: zero and 0xFF high bytes go, any other byte stays.
    const std::string narrow = dir.write("narrow.txt", "old contents").string();
    ASSERT_TRUE(CreateFileWithContent(wxString(narrow).wc_str(), "a\0b\0\xE9\xFF\x41\x30", 8, "\xFF\xFE", true));
    EXPECT_EQ(vdtest::readBytes(narrow), "ab\xE9\x41\x30");

    EXPECT_FALSE(CreateFileWithContent(L"", "x", 1, nullptr, false));
    EXPECT_FALSE(CreateFileWithContent(nullptr, "x", 1, nullptr, false));
    const std::string noFolder = (dir / "missing" / "f.txt").string();
    EXPECT_FALSE(CreateFileWithContent(wxString(noFolder).wc_str(), "x", 1, nullptr, false));
    // A device that takes no bytes: opened, but the write fails and is reported.
    EXPECT_FALSE(CreateFileWithContent(L"/dev/full", "x", 1, nullptr, false));
}

TEST(SharedHelpers, CopyBufferAsWideText)
{
    CZeroLine line(16);
    line.VD_strncpy_s("gr\xC3\xBC\xC3\x9F\0tail", 11);
    EXPECT_EQ(ConvertCopyBuffer(&line), wxString(L"gr\u00FC\u00DF"));
    CZeroLine empty(4);
    EXPECT_TRUE(ConvertCopyBuffer(&empty).empty());
    EXPECT_TRUE(ConvertCopyBuffer(nullptr).empty());
}
