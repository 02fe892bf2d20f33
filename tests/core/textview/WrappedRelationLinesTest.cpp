// Relation-lines views while long lines are wrapped: block frames, the blocks in view, the partner pane's
// scroll and both kinds of difference map work on the panes' wrapped rows, not on their lines.
#include <gtest/gtest.h>

#include <string>

#include "model/WrappedBlocks.h"
#include "support/ComparedTextPair.h"
#include "support/RelationLinesState.h"
#include "textview/BlockBorders.h"
#include "textview/MapRow.h"
#include "textview/PartnerScroll.h"
#include "textview/ScaleMap.h"

namespace {

std::string EqualLines(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "e" + std::to_string(i) + "\n";
    return text;
}

// Two texts compared in relation-lines mode with their lines wrapped into rows of at most 10 characters.
struct WrappedPair {
    WrappedPair(const std::string& left, const std::string& right) : pair(left, right, true)
    {
        s = RelationLinesState(pair);
        vd::stWrapInput in;
        in.tables[0] = in.tables[1] = true;
        in.virtCount[0] = static_cast<unsigned>(pair.session.front.GetVirtCount(0));
        in.virtCount[1] = static_cast<unsigned>(pair.session.front.GetVirtCount(1));
        in.limit[0] = in.limit[1] = 9.5;
        in.relationLines = true;
        in.line = [this](int table, int index) { return vd::ReadWrapLine(pair.session.front, table, index); };
        in.width = [](const char*, int) { return 1.0; };
        split = rows.Split(in);
        s.wrapped = &rows;
    }
    WrappedPair(const WrappedPair&) = delete;
    WrappedPair& operator=(const WrappedPair&) = delete;
    ComparedTextPair pair;
    vd::CWrappedRows rows;
    vd::CWrappedRows::SplitResult split = vd::CWrappedRows::SPLIT_NOTHING;
    vd::stTextPaneState s;
};

// Line 2 differs: 25 characters on the left, wrapped into three rows of at most 10, one short row on the
// right. Every other line is equal and takes one row, so below the block the left pane is two rows longer.
class WrappedRelationLines : public testing::Test {
protected:
    WrappedRelationLines() : w("a\n" + std::string(25, 'L') + "\n" + EqualLines(20), "a\nshort\n" + EqualLines(20)) {}
    WrappedPair w;
    ComparedTextPair& pair = w.pair;
    vd::CWrappedRows& rows = w.rows;
    const vd::CWrappedRows::SplitResult split = w.split;
    vd::stTextPaneState& s = w.s;
};

TEST_F(WrappedRelationLines, TheLongLineTakesThreeRowsOnItsSideOnly)
{
    ASSERT_TRUE(pair.compared);
    ASSERT_EQ(split, vd::CWrappedRows::SPLIT_DONE);
    EXPECT_EQ(rows.RowsOfLine(1, 1), 3);
    EXPECT_EQ(rows.RowsOfLine(2, 1), 1);
    EXPECT_EQ(rows.AllCount(1) - rows.AllCount(2), 2) << "relation lines add no padding rows";
}

TEST_F(WrappedRelationLines, BlockFramesSpanTheWrappedRowsOfTheirLines)
{
    ASSERT_EQ(split, vd::CWrappedRows::SPLIT_DONE);
    struct Case {
        const char* name;
        int topLeft, topRight;
        long long from0, to0, from1, to1;
    } cases[] = {
        {"from the top: rows 1-3 on the left, row 1 on the right", 0, 0, 16, 63, 16, 31},
        {"each pane's top row counts", 2, 1, -16, 31, 0, 15},
    };
    for (const Case& c : cases) {
        int number = 1;
        stChangeInfoTemp ci;
        ASSERT_TRUE(vd::GetBlocksBorders(s, &pair.result, 0, number, ci, c.topLeft, c.topRight, 16)) << c.name;
        EXPECT_EQ(ci.From0, c.from0) << c.name;
        EXPECT_EQ(ci.To0, c.to0) << c.name;
        EXPECT_EQ(ci.From1, c.from1) << c.name;
        EXPECT_EQ(ci.To1, c.to1) << c.name;
    }
}

TEST_F(WrappedRelationLines, TheBlockIsInViewWhereItsRowsAre)
{
    ASSERT_EQ(split, vd::CWrappedRows::SPLIT_DONE);
    // Row 3 of the left pane is the long line's last row; read as a line it would be an equal line.
    int first = 0, last = 0;
    ASSERT_TRUE(vd::GetVisibleResultsRP(s, 1, {3, 1}, {5, 1}, first, last));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(vd::VisibleResult(s, 0, 3, 1), 1);
}

TEST_F(WrappedRelationLines, ThePartnerLinesUpWithTheEndOfTheWrappedBlock)
{
    ASSERT_EQ(split, vd::CWrappedRows::SPLIT_DONE);
    // The left pane scrolled down to row 3, the long line's last row; the right pane at its top moves one row,
    // so that it shows the block's one row at its top beside the left block's last row.
    int shift = 0;
    ASSERT_TRUE(vd::ScrollFrames(s, 0, 3, 0, 10, 3, shift));
    EXPECT_EQ(shift, 1);
}

TEST(WrappedRelationLinesOneSided, ThePartnerMatchesTheStartsOfAGapBelowTheMiddleOnRows)
{
    // A long line takes three rows above lines on the right only; pane 1 scrolled to row 3 with the gap below
    // its middle: the panes stand level when the rows after the gap's bounds stand level, counted in rows.
    const std::string longLine = std::string(25, 'L') + "\n", own = "own1\nown2\nown3\n";
    struct Case {
        const char* name;
        std::string left, right;
        int partnerTop;
    } cases[] = {
        // Left rows: a, the long line's three, e1-e5, then the gap before e6; right: a, short, e1-e5, own1.
        {"a changed long line above the gap", "a\n" + longLine + EqualLines(20),
         "a\nshort\n" + EqualLines(5) + own + "e6\ne7\ne8\ne9\ne10\n", 1},
        // The gap ends the file: on the left no line follows it.
        {"an equal long line above a gap at the file's end", "a\n" + longLine + EqualLines(5),
         "a\n" + longLine + EqualLines(5) + own, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WrappedPair w(c.left, c.right);
        ASSERT_TRUE(w.pair.compared);
        ASSERT_EQ(w.split, vd::CWrappedRows::SPLIT_DONE);
        int shift = 0;
        ASSERT_TRUE(vd::ScrollFrames(w.s, 0, 3, 0, 10, 1, shift));
        EXPECT_EQ(shift, c.partnerTop);
    }
}

TEST_F(WrappedRelationLines, MapsReadTheLinesTheirRowsShow)
{
    ASSERT_EQ(split, vd::CWrappedRows::SPLIT_DONE);
    // Row 2: the long line's second row on the left, equal line e1 on the right.
    vd::stMapRowData row;
    ASSERT_TRUE(vd::ReadMapRow(s, false, 2, row));
    EXPECT_TRUE(row.sideA && row.sideB);
    EXPECT_EQ(row.lineA, 1);
    EXPECT_EQ(row.lineB, 2);
    EXPECT_NE(row.a, 0) << "the left side of the row differs";
    EXPECT_EQ(row.b, 0) << "the right side of the row matches";
    ASSERT_TRUE(vd::ReadMapRow(s, false, rows.AllCount(1) - 1, row));
    EXPECT_TRUE(row.sideA);
    EXPECT_FALSE(row.sideB) << "the right pane has two rows fewer";

    EXPECT_EQ(vd::ScaleMapLineCount(s, 1), rows.AllCount(1));
    auto classOf = [&](int mapRow) { return vd::ScaleMapLineClass(s, 1, mapRow, [](int) { return false; }); };
    EXPECT_EQ(classOf(3), vd::kMapDifference) << "the long line's last row";
    EXPECT_EQ(classOf(4), vd::kMapMatch);
    EXPECT_EQ(classOf(0), vd::kMapMatch);
}

} // namespace
