// Blocks on screen in relation-lines mode: a block's pixel extent in both panes of a real compare, the blocks
// in view, the border lines crossing a row and the linking figure between the panes.
#include <gtest/gtest.h>

#include <vector>

#include "model/LineTableItem.h"
#include "support/ComparedTextPair.h"
#include "support/RelationLinesState.h"
#include "textview/BlockBorders.h"

TEST(BlockBorders, PixelExtentOfBlocks)
{
    // Block 1 changes row 2; block 2 adds rows 4 and 5 on the right after row 3 of the left.
    ComparedTextPair pair("a\nb\nc\n", "a\nX\nc\nd\ne\n");
    ASSERT_TRUE(pair.compared);
    vd::stTextPaneState s = RelationLinesState(pair);
    struct Case {
        const char* name;
        int block, topLeft, topRight;
        long long from0, to0, from1, to1;
    } cases[] = {
        {"a changed line: its row on both sides", 1, 0, 0, 16, 31, 16, 31},
        {"an added block is empty on the left, a pixel above the row after the insertion", 2, 0, 0, 48, 47, 48, 79},
        {"each pane's own top row counts", 2, 1, 2, 32, 31, 16, 47},
    };
    for (const Case& c : cases) {
        // The block number goes in by reference and can be overwritten, as the missing block below
        // shows, so each case passes a copy of its own.
        int number = c.block;
        stChangeInfoTemp ci;
        ASSERT_TRUE(vd::GetBlocksBorders(s, &pair.result, 0, number, ci, c.topLeft, c.topRight, 16)) << c.name;
        EXPECT_EQ(ci.From0, c.from0) << c.name;
        // An extent is counted from the pane's own top row and includes its last pixel. With
        // topRight 2, rows 3 and 4 of the right start at (3 - 2) * 16 = 16 and end at 16 + 2 * 16
        // - 1 = 47. A side without rows ends one pixel before it starts, as 48 to 47, which makes
        // its height zero.
        EXPECT_EQ(ci.To0, c.to0) << c.name;
        EXPECT_EQ(ci.From1, c.from1) << c.name;
        EXPECT_EQ(ci.To1, c.to1) << c.name;
    }
    int missing = 3;
    stChangeInfoTemp ci;
    EXPECT_FALSE(vd::GetBlocksBorders(s, &pair.result, 0, missing, ci, 0, 0, 16));
    EXPECT_EQ(missing, -1) << "no third block";
    int second = 1;
    EXPECT_FALSE(vd::GetBlocksBorders(s, &pair.result, 2, second, ci, 0, 0, 16)) << "no pair 2-3 in a two-way compare";
}

TEST(BlockBorders, BlocksInView)
{
    std::string left, right;
    // The lines count from 1 and the rows from 0, so i = 5 changes row 4.
    for (int i = 1; i <= 40; ++i) {
        left += "line " + std::to_string(i) + "\n";
        right += "line " + std::to_string(i) + (i % 10 == 5 ? " changed" : "") + "\n";
    }
    // Blocks on rows 4, 14, 24 and 34; a matching row carries the number of the block after it, so a page
    // reaches one block beyond the last it shows.
    ComparedTextPair pair(left, right);
    ASSERT_TRUE(pair.compared);
    vd::stTextPaneState s = RelationLinesState(pair);
    // A pane is given as its top row and a number of rows, not a bottom row. The range spans both
    // panes: with the left on rows 0 to 9 and the right on 10 to 19, the first block comes from
    // the left (1) and the last from the right, whose row 19 carries block 3.
    struct Case {
        vd::stPaneRows left, right;
        int first, last;
    } cases[] = {
        {{0, 10}, {0, 10}, 1, 2},
        {{0, 10}, {10, 10}, 1, 3},
        {{10, 20}, {10, 20}, 2, 4},
        {{5, 8}, {5, 8}, 2, 2},
    };
    for (const Case& c : cases) {
        int first = 0, last = 0;
        EXPECT_TRUE(vd::GetVisibleResultsRP(s, 1, c.left, c.right, first, last));
        EXPECT_EQ(first, c.first) << c.left.top << "/" << c.right.top;
        EXPECT_EQ(last, c.last) << c.left.top << "/" << c.right.top;
    }
    // Everything else stays as it was, and the same page gave blocks 1 to 2 above, so the mode
    // alone decides the refusal.
    s.relationLines = false;
    int first = 0, last = 0;
    EXPECT_FALSE(vd::GetVisibleResultsRP(s, 1, {0, 10}, {0, 10}, first, last)) << "only in relation-lines mode";
}

TEST(BlockBorders, RowBorderLines)
{
    // A block from pixel 32 to 63 (rows 2 and 3 of 16 pixels) under a ruler of 10.
    struct Case {
        // The rows' pixels include the ruler and the block's do not: the block's 32 to 63 stands
        // at 42 to 73 here. A row's bottom is the top of the next row, so 58 ends one row and
        // starts the other. The top line tolerates a small offset: a row at 44 still gets it, one
        // at 58 does not.
        const char* name;
        long long rowTop, rowBottom;
        bool top, bottom;
    } cases[] = {
        {"the first row", 42, 58, true, true},
        {"the last row", 58, 74, false, true},
        {"a row outside", 74, 90, false, false},
        {"a row two pixels below the top", 44, 60, true, false},
    };
    for (const Case& c : cases) {
        vd::stRowBorders b = vd::RowBorderLines(c.rowTop, c.rowBottom, 32, 63, 10);
        EXPECT_EQ(b.top, c.top) << c.name;
        EXPECT_EQ(b.bottom, c.bottom) << c.name;
    }
}

TEST(BlockBorders, LinkingFigure)
{
    using Lines = std::vector<std::vector<int>>;
    // All y values come out one pixel above those passed in. In the first case 33 to 192 becomes a
    // bracket from 32 to 191, and the link leaves its middle, (32 + 191) / 2 = 111, for the empty
    // side's top, 97 - 1 = 96. A side with lines gets a bracket 19 pixels wide; an empty one gets
    // none, so the link runs on to x = 99, the last pixel of the width 100.
    struct Case {
        const char* name;
        int fromTop, fromBottom, toTop, toBottom;
        Lines lines;
    } cases[] = {
        {"ten rows on the left opposite an empty side", 33, 192, 97, 96,
         {{0, 32, 19, 32}, {19, 32, 19, 191}, {19, 191, 0, 191}, {19, 111, 99, 96}}},
        {"both sides with lines", 11, 31, 51, 91,
         {{0, 10, 19, 10}, {19, 10, 19, 30}, {19, 30, 0, 30},
          {19, 20, 80, 70},
          {99, 50, 80, 50}, {80, 50, 80, 90}, {80, 90, 99, 90}}},
        {"both sides two pixels high or less: one line between the tops", 11, 12, 21, 22, {{0, 10, 99, 20}}},
    };
    for (const Case& c : cases) {
        // Seven is the largest figure: three lines for each bracket and one link. The comparison
        // below is also on order: left bracket, link, right bracket.
        vd::stFigureLine lines[7];
        const int n = vd::LinkingFigure(0, 100, c.fromTop, c.fromBottom, c.toTop, c.toBottom, lines);
        Lines got;
        for (int i = 0; i < n; ++i)
            got.push_back({lines[i].x0, lines[i].y0, lines[i].x1, lines[i].y1});
        EXPECT_EQ(got, c.lines) << c.name;
    }
}

TEST(BlockBorders, GitRowBorderLinesFromTheRowsMarks)
{
    // Table 0 is tested with the A marks and table 1 with the B marks; the merged text, table 3,
    // uses the A marks again but reads them differently. There a bottom mark alone closes the row
    // above, and only oneLine lets a row draw its own bottom line.
    struct Case {
        const char* name;
        unsigned char flags;
        int table, index;
        char letter;
        bool relationLines, oneLine, firstRow, lastRow;
        bool top, bottom, above;
    } cases[] = {
        {"first line of a block", kGitTopA, 0, 3, 'c', false, false, true, true, true, false, false},
        {"last line of a block", kGitBottomB, 1, 5, 'c', false, false, true, true, false, true, false},
        {"a one-line block", kGitTopA | kGitBottomA, 0, 2, 'c', false, false, true, true, true, true, false},
        {"the opposite side of a deletion draws no top in relation lines", kGitTopB | kGitBottomB, 1, 2, 'e', true,
         false, true, true, false, true, false},
        {"the same outside relation lines keeps its top", kGitTopB | kGitBottomB, 1, 2, 'e', false, false, true, true,
         true, true, false},
        {"merged text: where a part would go, a top line only", kGitTopA | kGitBottomA | kGitEmptyA, 3, 2, 0, false,
         false, true, true, true, false, false},
        {"merged text: a taken one-line part is closed on its own row", kGitTopA | kGitBottomA, 3, 2, 0, false, true,
         true, true, true, true, false},
        {"merged text: a part's end is marked on the row after it", kGitBottomA, 3, 6, 0, false, false, true, true,
         false, false, true},
        {"a wrapped first line starts the block on its first row only", kGitTopA, 0, 4, 'c', false, false, false, true,
         false, false, false},
        {"a wrapped last line ends the block on its last row only", kGitBottomA, 0, 4, 'c', false, false, true, false,
         false, false, false},
        {"no marks", kGitInBlock, 0, 4, 'c', false, false, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        // A fresh input for each case keeps one case's marks from reaching the next.
        vd::stGitRowBordersInput in;
        in.flags = c.flags;
        in.table = c.table;
        in.index = c.index;
        in.changeLetter = c.letter;
        in.relationLines = c.relationLines;
        in.oneLineResult = c.oneLine;
        in.firstRowOfLine = c.firstRow;
        in.lastRowOfLine = c.lastRow;
        const vd::stGitRowBorders b = vd::GitRowBorderLines(in);
        EXPECT_EQ(b.top, c.top) << c.name;
        EXPECT_EQ(b.bottom, c.bottom) << c.name;
        // This is a separate result from bottom because the line belongs to the previous row: the
        // merged case at index 6 expects it with both of the row's own lines off.
        EXPECT_EQ(b.bottomOfRowAbove, c.above) << c.name;
    }
}
