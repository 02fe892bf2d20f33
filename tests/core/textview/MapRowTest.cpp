// Reading scrollable map rows from a real compare: which sides have the row and the flags of their change
// letters; a filtered or unloaded pair paints nothing.
#include <gtest/gtest.h>

#include "support/ComparedTextPair.h"
#include "textview/MapRow.h"

TEST(MapRow, SidesAndFlagsOfARealCompare)
{
    // Row 1 changed, rows 3 and 4 added on the right, and the right file is longer.
    ComparedTextPair pair("a\nb\nc\n", "a\nX\nc\nd\ne\n");
    ASSERT_TRUE(pair.compared);
    vd::stTextPaneState s;
    s.mtw = &pair.session.front;
    s.file1 = s.file2 = true;
    struct Case {
        int row;
        bool sideA, sideB;
        int a, b;
    } cases[] = {
        {0, true, true, 0, 0},
        {1, true, true, 1, 1},
        {2, true, true, 0, 0},
        {3, true, true, 0, 1},
        {5, true, true, 0, 0},
        {6, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        vd::stMapRowData row;
        ASSERT_TRUE(vd::ReadMapRow(s, false, c.row, row)) << c.row;
        EXPECT_EQ(row.sideA, c.sideA) << c.row;
        EXPECT_EQ(row.sideB, c.sideB) << c.row;
        EXPECT_EQ(row.a, c.a) << c.row;
        EXPECT_EQ(row.b, c.b) << c.row;
    }
    vd::stMapRowData row;
    EXPECT_FALSE(vd::ReadMapRow(s, true, 0, row)) << "no right map in a two-way compare";
    s.showFilter = 1;
    EXPECT_FALSE(vd::ReadMapRow(s, false, 0, row)) << "differences only";
    s.showFilter = 0;
    s.file2 = false;
    EXPECT_FALSE(vd::ReadMapRow(s, false, 0, row)) << "file 2 not loaded";
}
