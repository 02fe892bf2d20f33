// The characters of a pane row that the compare leaves out: text between ignore markers, on one line or across
// lines, in whole or wrapped rows, and byte columns outside the compared ranges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "textview/IgnoredText.h"

namespace {

stWrapperIgnoreRuleBetween Marker(int line, bool start, int startW, bool end, int endW)
{
    stWrapperIgnoreRuleBetween e;
    e.bFound = true;
    if (start) {
        e.iType |= VD_IGNORE_BETWEEN_START;
        e.iRealLineFrom = line;
        e.iStartPosFromW = e.iStartPosFromA = startW;
    }
    if (end) {
        e.iType |= VD_IGNORE_BETWEEN_END;
        e.iRealLineTo = line;
        e.iStartPosToW = e.iStartPosToA = endW;
    }
    return e;
}

std::string Marks(const mpIgnoreRulesBetween& map, int line, int rowStartChar, int rowChars)
{
    const std::string text(static_cast<std::size_t>(rowStartChar + rowChars), 'x');
    vd::stIgnoredRowInput in;
    in.line = text.c_str();
    in.lineBytes = static_cast<int>(text.size());
    in.rowStartByte = in.rowStartChar = rowStartChar;
    in.rowChars = rowChars;
    in.between = &map;
    in.realLine = line;
    std::vector<unsigned char> ignored;
    const bool any = vd::MarkIgnoredChars(in, ignored);
    std::string out;
    for (unsigned char c : ignored)
        out += c ? '#' : '.';
    EXPECT_EQ(any, out.find('#') != std::string::npos);
    return out;
}

TEST(IgnoredText, TextBetweenMarkersIsIgnored)
{
    mpIgnoreRulesBetween map;
    map[3] = Marker(3, true, 2, true, 6);   // a region within line 3
    map[5] = Marker(5, true, 4, false, 0);  // a region from line 5 ...
    map[7] = Marker(7, false, 0, true, 3);  // ... to line 7
    map[9] = Marker(9, true, 5, false, 0);  // a region from line 9 ...
    map[10] = Marker(10, true, 6, true, 2); // ... ends on line 10, where the next starts
    struct Case {
        const char* name;
        int line, rowStart, rowChars;
        const char* marks;
    } cases[] = {
        {"line without markers", 1, 0, 8, "........"},
        {"region within the line", 3, 0, 8, "..####.."},
        {"region starts on the line", 5, 0, 8, "....####"},
        {"line inside a region", 6, 0, 8, "########"},
        {"region ends on the line", 7, 0, 8, "###....."},
        {"after the region", 8, 0, 8, "........"},
        {"one region ends and the next starts", 10, 0, 8, "##....##"},
        {"line after the second start", 11, 0, 4, "####"},
        {"wrapped row inside the region", 5, 6, 3, "###"},
        {"wrapped row across the region's start", 3, 1, 3, ".##"},
        {"wrapped row after the region's end", 7, 4, 3, "..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Marks(map, c.line, c.rowStart, c.rowChars), c.marks) << c.name;
}

TEST(IgnoredText, ByteColumnsOutsideTheComparedRangesAreIgnored)
{
    const std::string text = "a\xC3\xA9" "bcd"; // a, e acute (two bytes), b, c, d
    vd::stIgnoredRowInput in;
    in.line = text.c_str();
    in.lineBytes = static_cast<int>(text.size());
    in.rowChars = 5;
    in.columnIgnored = [](int byte) { return byte >= 2 && byte < 4; };
    std::vector<unsigned char> ignored;
    EXPECT_TRUE(vd::MarkIgnoredChars(in, ignored));
    EXPECT_EQ(ignored, (std::vector<unsigned char>{0, 1, 1, 0, 0})) << "a character is ignored when one of its bytes is";

    // A wrapped row from character 3 counts columns from the line's start.
    in.rowStartByte = 4;
    in.rowStartChar = 3;
    in.rowChars = 2;
    EXPECT_FALSE(vd::MarkIgnoredChars(in, ignored));
    EXPECT_EQ(ignored, (std::vector<unsigned char>{0, 0}));

    in.columnIgnored = nullptr;
    in.rowChars = 0;
    EXPECT_FALSE(vd::MarkIgnoredChars(in, ignored));
    EXPECT_TRUE(ignored.empty());
}

} // namespace
