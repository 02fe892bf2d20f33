// Printed binary rows: the marker of equal and differing rows, the hex field padded on a short last row, and
// the colour of every character in fast and smart compares.
#include <gtest/gtest.h>

#include <string>

#include "textview/BinaryPrintRow.h"

namespace {

using vd::PrintColour;

// "m" match, "d" difference, "." as before, one letter a character.
std::string Letters(const std::vector<PrintColour>& colours)
{
    std::string out;
    for (PrintColour c : colours)
        out += c == PrintColour::Match ? 'm' : c == PrintColour::Difference ? 'd' : '.';
    return out;
}

// A fast row of this side against the other file's row; its byte pointers hold until the next call.
vd::stBinaryPrintInput Fast(const std::string& mine, const std::string& other, int side)
{
    static std::string a, b;
    a = side == 0 ? mine : other;
    b = side == 0 ? other : mine;
    vd::stBinaryPrintInput in;
    in.side = side;
    in.text = std::wstring(mine.begin(), mine.end());
    for (unsigned char c : mine) {
        static const wchar_t digits[] = L"0123456789ABCDEF";
        in.hex += digits[c >> 4];
        in.hex += digits[c & 0xF];
        in.hex += L' ';
    }
    in.bytes0 = reinterpret_cast<const unsigned char*>(a.data());
    in.bytes1 = reinterpret_cast<const unsigned char*>(b.data());
    in.count0 = a.size();
    in.count1 = b.size();
    in.fit = 200;
    return in;
}

} // namespace

TEST(BinaryPrintRow, FastRowsCompareTheirBytes)
{
    const vd::stBinaryPrintRow equal = vd::BuildBinaryPrintRow(Fast("abcd", "abcd", 0));
    EXPECT_EQ(equal.marker, L" [ 1 ]   ");
    EXPECT_EQ(equal.hexField.size(), 48u) << "a short row is padded";
    EXPECT_EQ(Letters(equal.textColours), "mmmm");

    const vd::stBinaryPrintRow changed = vd::BuildBinaryPrintRow(Fast("abXd", "abcd", 1));
    EXPECT_EQ(changed.marker, L" [ 2 ] * ");
    EXPECT_EQ(Letters(changed.textColours), "mmdm");
    EXPECT_EQ(Letters(changed.hexColours).substr(0, 12), "mm.mm.dd.mm.");

    // The last row of the shorter file: the longer file's extra bytes differ in both lines.
    const vd::stBinaryPrintRow longer = vd::BuildBinaryPrintRow(Fast("abcdef", "abcd", 0));
    EXPECT_EQ(longer.marker, L" [ 1 ] * ");
    EXPECT_EQ(Letters(longer.textColours), "mmmmdd");
    const vd::stBinaryPrintRow shorter = vd::BuildBinaryPrintRow(Fast("abcd", "abcdef", 1));
    EXPECT_EQ(shorter.marker, L" [ 2 ] * ");
    EXPECT_EQ(shorter.hexField.substr(12), std::wstring(36, L' '));
    // Only the bytes one file has differ; the padding past both files stays in the match colours.
    std::string padding;
    for (int b = 6; b < 16; ++b)
        padding += "mm.";
    EXPECT_EQ(Letters(shorter.hexColours).substr(12), "dd.dd." + padding);
}

TEST(BinaryPrintRow, SmartRowsFollowTheMarksAndBlanksStayMatching)
{
    vd::stBinaryPrintInput in = Fast("abcd", "wxyz", 0);
    in.compareMode = 6;
    in.marks = L"=!!=";
    const vd::stBinaryPrintRow row = vd::BuildBinaryPrintRow(in);
    EXPECT_EQ(row.marker, L" [ 1 ] * ");
    EXPECT_EQ(Letters(row.textColours), "mddm");
    EXPECT_EQ(Letters(row.hexColours).substr(0, 12), "mmmddmddmmmm");
    in.marks = L"====";
    EXPECT_EQ(vd::BuildBinaryPrintRow(in).marker, L" [ 1 ]   ") << "bytes differ, yet the compare matched them";
}

TEST(BinaryPrintRow, AnUnreadableRowKeepsThePreviousColoursAndANarrowPageCutsTheField)
{
    vd::stBinaryPrintInput in = Fast("abcd", "abcd", 0);
    in.bytes1 = nullptr;
    EXPECT_EQ(Letters(vd::BuildBinaryPrintRow(in).textColours), "....");
    in = Fast("abcd", "abcd", 0);
    in.fit = 5;
    const vd::stBinaryPrintRow narrow = vd::BuildBinaryPrintRow(in);
    EXPECT_EQ(narrow.hexField.substr(0, 5), L"61 62");
    EXPECT_EQ(narrow.hexField.size(), 41u) << "what fits, then the blanks the row lacks";
}
