// The counted byte line: zero bytes kept through copies, appends, deletes and conversions.
#include <gtest/gtest.h>

#include <string>

#include "foundation/text/ReUsableBuffer.h"
#include "foundation/text/ZeroLine.h"

using korta_util::CZeroLine;

namespace {
// The length is passed explicitly, because a string built from the pointer alone would end at the
// first zero byte.
std::string Content(const CZeroLine& line) { return std::string(line.GetBufferC(), line.GetLength()); }
std::string B(const char* s, std::size_t n) { return std::string(s, n); }
} // namespace

TEST(ZeroLine, KeepsZeroBytesAndTwoTrailingZeros)
{
    CZeroLine line(4, "a\0\n\0");
    // The length of 4 counts the zeros inside the content. The two trailing zeros lie behind it,
    // at index 4 and 5.
    EXPECT_EQ(Content(line), B("a\0\n\0", 4));
    EXPECT_EQ(line.GetBufferC()[4], 0);
    EXPECT_EQ(line.GetBufferC()[5], 0);
    CZeroLine copy = line;
    // A copy owns a buffer of its own; with a shared one, both destructors would free the same
    // memory.
    EXPECT_NE(copy.GetBufferC(), line.GetBufferC());
    EXPECT_EQ(Content(copy), Content(line));

    CZeroLine eol;
    // With true the copy ends before the line end, so "ab" is left of the six bytes; with false
    // all six are kept. 0 reports success.
    EXPECT_EQ(eol.VD_strncpy_s("ab\r\ncd", 6, true), 0);
    EXPECT_EQ(Content(eol), "ab");
    EXPECT_EQ(eol.VD_strncpy_s("ab\r\ncd", 6, false), 0);
    EXPECT_EQ(Content(eol), "ab\r\ncd");
    EXPECT_EQ(eol.VD_strncpy_s("xy", 0), 0); // a count of 0 keeps the content
    EXPECT_EQ(Content(eol), "ab\r\ncd");
    EXPECT_EQ(eol.VD_strncpy_s(nullptr, 1), -1);
    EXPECT_EQ(eol.VD_strncpy_s("x", -1), -1);
    // Reusing a buffer of the same size still leaves two trailing zeros.
    CZeroLine reuse(3, "abc");
    // One byte more than before moves the trailing zeros from index 3 and 4 to 4 and 5, where
    // stale bytes would show.
    EXPECT_EQ(reuse.VD_strncpy_s("wxyz", 4), 0);
    EXPECT_EQ(Content(reuse), "wxyz");
    EXPECT_EQ(reuse.GetBufferC()[4], 0);
    EXPECT_EQ(reuse.GetBufferC()[5], 0);
}

TEST(ZeroLine, AppendingStopsAtZeroAfterALineEnd)
{
    struct Row { const char* name; std::string start; bool all; std::string result; };
    const Row rows[] = {
        {"line end in content", "ab\n", false, "ab\n"},
        {"no line end", "ab", false, B("ab\0\0x", 5)},
        {"append all after line end", "ab\n", true, B("ab\n\0\0x", 6)},
    };
    // The tail starts with a zero. In the first row the content ends in a line feed, so += stops
    // at that zero and adds nothing. In the second all three bytes are added, 2 + 3 = 5, and in
    // the third the flag overrides the stop, 3 + 3 = 6.
    for (const Row& r : rows) {
        CZeroLine line(static_cast<int>(r.start.size()), r.start.data());
        // The temporary string is gone after this statement, so the constructor has to copy the
        // bytes.
        CZeroLine tail(3, B("\0\0x", 3).data());
        if (r.all)
            line.VD_strncat_s(tail.GetBufferC(), 3, true, false);
        else
            line += tail;
        EXPECT_EQ(Content(line), r.result) << r.name;
        EXPECT_EQ(line.GetBufferC()[line.GetLength() + 1], 0) << r.name;
    }
    CZeroLine grow(2, "ab");
    EXPECT_EQ(grow.VD_strncat_s("cdefghijkl", 10, false, true), 0);
    EXPECT_EQ(Content(grow), "abcdefghijkl");
    CZeroLine empty;
    empty += grow;
    EXPECT_EQ(Content(empty), "abcdefghijkl");
}

TEST(ZeroLine, DeleteMidCompareTrailingZeros)
{
    CZeroLine line(4, "abcd");
    // Takes an offset and a count and returns the number of bytes removed. A count of 9 on the two
    // bytes left returns 0 instead of being cut down.
    EXPECT_EQ(line.Delete(1, 2), 2);
    EXPECT_EQ(Content(line), "ad");
    EXPECT_EQ(line.Delete(0, 9), 0);
    CZeroLine mid(4, "abcd");
    mid.Mid(1, 2);
    EXPECT_EQ(Content(mid), "bc");
    CZeroLine exact(4, "abcd"), larger(5, "abcde");
    // Compare answers 1 for equal and 0 for different, the reverse of strcmp. The lengths must
    // match too: "abcde" differs from "abcd" although the first four bytes agree.
    EXPECT_EQ(exact.Compare("abcd", 4), 1);
    EXPECT_EQ(larger.Compare("abcd", 4), 0);
    EXPECT_EQ(exact.Compare("abce", 4), 0);
    CZeroLine zeros(4, "ab\0\0"), notZeros(4, "ab\0c");
    // The zeros go only if both of the last two bytes are zero. "ab\0c" ends in a zero and a c, so
    // it keeps its length of 4.
    zeros.RemoveTrailingZeros(2);
    notZeros.RemoveTrailingZeros(2);
    EXPECT_EQ(zeros.GetLength(), 2u);
    EXPECT_EQ(notZeros.GetLength(), 4u);
    // With true the buffer passes to the caller, who must free it with delete[]. The line is left
    // with a null buffer and length 0.
    char* owned = exact.GetBuffer(true);
    EXPECT_EQ(exact.GetBufferC(), nullptr);
    EXPECT_EQ(exact.GetLength(), 0u);
    delete[] owned;
}

TEST(ZeroLine, ConversionsKeepZeroUnitsBetweenRuns)
{
    // The count of 5 is needed because the fourth unit is zero and would otherwise end the string.
    const std::wstring wide(L"gr\u00fc\0\u65e5", 5);
    CZeroLine line(static_cast<int>(wide.size() * sizeof(wchar_t)), reinterpret_cast<const char*>(wide.data()));
    ASSERT_TRUE(line.ConvertToAnsi(0));
    // UTF-8 takes 1 + 1 + 2 bytes for the first run, 1 for the zero and 3 for the last character,
    // 8 in all.
    EXPECT_EQ(Content(line), B("gr\xc3\xbc\0\xe6\x97\xa5", 8));
    ASSERT_TRUE(line.ConvertToUnicode(0));
    EXPECT_EQ(line.GetLength(), wide.size() * sizeof(wchar_t));
    EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(line.GetBufferC()), 5), wide);
    CZeroLine empty;
    EXPECT_FALSE(empty.ConvertToAnsi(0));
}
