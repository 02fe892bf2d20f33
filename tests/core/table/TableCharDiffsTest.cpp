// The walk over the changed cells of a compared pair: forward and backward from any cell, from before the
// first and after the last row, over rows the grids do not show, and the run of characters each cell marks.
#include <gtest/gtest.h>

#include "TablePairFixture.h"
#include "table/TableCharDiffs.h"
#include "table/TableShownItems.h"
#include "table/TableWrapper.h"

namespace {

TEST(TableCharDiffs, TheWalkStopsAtEachChangedCellInRowThenColumnOrder)
{
    CTableWrapper w;
    // Row 1 changes two cells, row 3 one; row 2 is equal.
    ASSERT_TRUE(vdtest::CompareTablePair(w, "k,v,w\n1,pear,x\n2,b,c\n3,kiwi,y\n", "k,v,w\n1,plum,z\n2,b,c\n3,kiwis,y\n"));
    const vd::TableShownItems all(w, 0);
    struct Case {
        const char* name;
        int side, row, column;
        bool forward;
        bool found;
        int markRow, markColumn;
        std::size_t begin, end;
    } cases[] = {
        {"from before the first row", 0, -1, -1, true, true, 1, 1, 1, 4},
        {"the next cell of the same row", 0, 1, 1, true, true, 1, 2, 0, 1},
        {"over the equal row", 0, 1, 2, true, true, 3, 1, 0, 4},
        {"nothing after the last", 0, 3, 1, true, false, -1, -1, 0, 0},
        {"backward from after the last row", 0, 99, 0, false, true, 3, 1, 0, 4},
        {"backward over the equal row", 0, 3, 1, false, true, 1, 2, 0, 1},
        {"nothing before the first", 0, 1, 1, false, false, -1, -1, 0, 0},
        {"the other side's own characters", 1, 2, 0, true, true, 3, 1, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vd::stTableCharMark mark;
        ASSERT_EQ(vd::FindTableCharDifference(w, all, c.side, c.row, c.column, c.forward, mark), c.found);
        if (!c.found)
            continue;
        EXPECT_EQ(mark.row, c.markRow);
        EXPECT_EQ(mark.column, c.markColumn);
        EXPECT_EQ(mark.begin, c.begin);
        EXPECT_EQ(mark.end, c.end);
    }

    // A hidden changed row is passed over; starting on a hidden row goes on from where it would stand.
    vd::TableHiddenRows hidden;
    ASSERT_TRUE(hidden.Hide(w, 1));
    const vd::TableShownItems shown(w, 0, &hidden);
    vd::stTableCharMark mark;
    ASSERT_TRUE(vd::FindTableCharDifference(w, shown, 0, -1, -1, true, mark));
    EXPECT_EQ(mark.row, 3);
    ASSERT_TRUE(vd::FindTableCharDifference(w, shown, 0, 1, 0, true, mark));
    EXPECT_EQ(mark.row, 3);
    EXPECT_FALSE(vd::FindTableCharDifference(w, shown, 0, 1, 0, false, mark));
}

TEST(TableCharDiffs, AnEqualPairHasNothingToWalk)
{
    CTableWrapper w;
    ASSERT_TRUE(vdtest::CompareTablePair(w, "1,a\n2,b\n", "1,a\n2,b\n"));
    vd::stTableCharMark mark;
    EXPECT_FALSE(vd::FindTableCharDifference(w, vd::TableShownItems(w, 0), 0, -1, -1, true, mark));
    EXPECT_FALSE(vd::FindTableCharDifference(w, vd::TableShownItems(w, 0), 1, 99, 0, false, mark));
}

} // namespace
