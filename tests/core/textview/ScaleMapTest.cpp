// The scaled map's arithmetic: lines per pixel row, the class of a pixel row, the page frame, the jump row, and
// the counts and classes read from a real compare.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ComparedTextPair.h"
#include "textview/ScaleMap.h"
#include "textview/TextRow.h"

namespace {

// Lines whose 0-based index is listed differ; the rest match.
struct DocLines {
    std::vector<int> differing;
    // Serves as the line classifier that ScaleMapRowClass calls. It knows no document length and
    // answers a match for any unlisted line, so a past-end result has to come from the line count.
    int operator()(int line) const
    {
        for (int d : differing)
            if (d == line)
                return vd::kMapDifference;
        return vd::kMapMatch;
    }
};

} // namespace

// The value is lines divided by height but not less than 1: 250 lines on 100 rows give 2.5, while
// 50 lines would give 0.5 and are raised to 1.
TEST(ScaleMap, LinesPerPixel)
{
    struct Case {
        const char* name;
        double lines;
        int height;
        double expected;
    } cases[] = {
        {"a long document is squeezed", 1000, 100, 10},
        {"a short one draws a row per line", 50, 100, 1},
        {"an empty one too", 0, 100, 1},
        {"a fraction stays a fraction", 250, 100, 2.5},
        {"a map without height takes all lines in one row", 1000, 0, 1000},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(vd::ScaleMapLinesPerPixel(c.lines, c.height), c.expected) << c.name;
}

TEST(ScaleMap, RowClassIsTheClassOfTheLastCoveredLine)
{
    struct Case {
        const char* name;
        // The ratio is set by hand rather than computed, which allows 15 lines at 10 per row: row
        // 1 then runs from 10 to 20, beyond the end.
        double lines, linesPerPixel;
        int y;
        bool rounded; // the full paint rounds the range up, the frame repaint does not
        std::vector<int> differing;
        int expected;
    } cases[] = {
        {"row 0 of 1000 lines on 100 rows shows line 9", 1000, 10, 0, true, {9}, vd::kMapDifference},
        {"a difference before the last line is hidden", 1000, 10, 0, true, {5}, vd::kMapMatch},
        {"row 99 covers lines 990 to 999", 1000, 10, 99, true, {999}, vd::kMapDifference},
        {"row 100 is past the end", 1000, 10, 100, true, {}, vd::kMapPastEnd},
        {"a short document's row 49 is its last line", 50, 1, 49, true, {49}, vd::kMapDifference},
        {"and row 50 is past it", 50, 1, 50, true, {}, vd::kMapPastEnd},
        {"2.5 lines per row: row 1 covers lines 3 and 4", 250, 2.5, 1, true, {4}, vd::kMapDifference},
        {"unrounded, row 1 ends on position 4.5, line 4", 250, 2.5, 1, false, {4}, vd::kMapDifference},
        {"unrounded, line 3 is not the last", 250, 2.5, 1, false, {3}, vd::kMapMatch},
        {"a range running past the end is past the end", 15, 10, 1, true, {14}, vd::kMapPastEnd},
    };
    for (const Case& c : cases) {
        // The range is half-open: at 10 lines per row, row 0 runs from 0 up to but not including
        // 10, so its last line is 9.
        double start = c.linesPerPixel * c.y, end = c.linesPerPixel * (c.y + 1);
        if (c.rounded) {
            // Rounding both ends the same way makes neighbouring rows meet. At 2.5 lines per row,
            // row 0 ends on 3 and row 1 starts there, so no line is skipped or covered twice.
            start = std::ceil(start);
            end = std::ceil(end);
        }
        EXPECT_EQ(vd::ScaleMapRowClass(start, end, c.lines, DocLines{c.differing}), c.expected) << c.name;
    }
    EXPECT_EQ(vd::ScaleMapRowClass(5, 5, 100, DocLines{{5}}), vd::kMapMatch) << "an empty range";
}

TEST(ScaleMap, PageFrameAndJumpRow)
{
    struct Frame {
        int top, perPage;
        double c;
        int from, to;
    } frames[] = {
        {0, 10, 10, 0, 1},
        {95, 30, 10, 10, 13},
        {0, 20, 1, 0, 20},
        {7, 20, 2.5, 3, 11},
    };
    for (const Frame& f : frames) {
        vd::stScaleMapFrame got = vd::ScaleMapFrame(f.top, f.perPage, f.c);
        EXPECT_EQ(got.from, f.from) << f.top << "/" << f.perPage << "/" << f.c;
        EXPECT_EQ(got.to, f.to) << f.top << "/" << f.perPage << "/" << f.c;
    }
    struct Jump {
        const char* name;
        // The distance from top is multiplied by the lines per pixel row: 50 times 10 gives row
        // 500. The result stops at the last line, and at 0 when there are no lines.
        int y, top, bottom;
        double lines;
        int row;
    } jumps[] = {
        {"the top row", 0, 0, 100, 1000, 0},
        {"the middle", 50, 0, 100, 1000, 500},
        {"the last pixel row stays on the last line", 100, 0, 100, 1000, 999},
        {"below a short document, its last line", 80, 0, 100, 50, 49},
        {"a short document row by row", 20, 0, 100, 50, 20},
        {"an empty document", 10, 0, 100, 0, 0},
    };
    for (const Jump& j : jumps)
        EXPECT_EQ(vd::ScaleMapJumpRow(j.y, j.top, j.bottom, j.lines), j.row) << j.name;
}

TEST(ScaleMap, CountsAndClassesOfARealCompare)
{
    ComparedTextPair pair("a\nb\nc\n", "a\nX\nc\nd\ne\n");
    ASSERT_TRUE(pair.compared);
    vd::stTextPaneState s;
    // The state only points into the session held by pair, so pair has to outlive it.
    s.mtw = &pair.session.front;
    s.file1 = s.file2 = true;
    // Five lines on the right and the empty line after the last line end.
    EXPECT_EQ(vd::ScaleMapLineCount(s, 1), 6) << "the longer side";
    EXPECT_EQ(vd::ScaleMapLineCount(s, 2), 0) << "no pair 2-3 in a two-way compare";

    std::vector<int> mergedLines;
    auto merged = [&](int realLine) {
        mergedLines.push_back(realLine);
        return realLine == 3;
    };
    // Index 1 is the changed line, 3 and 4 are the added ones, and 5 is the empty line at the end.
    // Index 2 matches in the compare but the callback turns it into a merged line.
    const int expected[] = {vd::kMapMatch,      vd::kMapDifference, vd::kMapMerged,
                            vd::kMapDifference, vd::kMapDifference, vd::kMapMatch};
    for (int line = 0; line < 6; ++line)
        EXPECT_EQ(vd::ScaleMapLineClass(s, 1, line, merged), expected[line]) << "line " << line;
    // The last number is 4 although its index is 5: the empty last line follows three lines in
    // file 1, and the number is counted there. In file 2 it would be 6.
    EXPECT_EQ(mergedLines, (std::vector<int>{1, 3, 4})) << "only matching lines are asked, by their real numbers";

    vd::stTextPaneState none;
    EXPECT_EQ(vd::ScaleMapLineCount(none, 1), 0) << "no compare data";
}
