// Walking from difference to difference over a compared pair: blocks of several rows are one stop, the walk
// ends at either end, and equal rows between blocks are passed over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/TableNavigation.h"
#include "TablePairFixture.h"
#include "table/TableWrapper.h"

namespace {


TEST(TableNavigation, NextAndPreviousStopAtTheFirstRowOfEachDifference)
{
    CTableWrapper w;
    // Rows 2-3 change (one block), row 5 is deleted, row 7 changes.
    ASSERT_TRUE(vdtest::CompareTablePair(w, "1,a\n2,b\n3,c\n4,d\n5,e\n6,f\n7,g\n8,h\n",
                                         "1,a\n2,B\n3,C\n4,d\n6,f\n7,G\n8,h\n"));
    ASSERT_EQ(w.GetVirtualRowCount(), 8);

    std::vector<bool> different;
    for (int r = 0; r < w.GetVirtualRowCount(); ++r)
        different.push_back(vd::IsTableRowDifferent(w, r));
    EXPECT_EQ(different, (std::vector<bool>{false, true, true, false, true, false, true, false}));

    struct Case {
        int from;
        bool forward;
        int want;
    } cases[] = {
        {-1, true, 1},  {0, true, 1},  {1, true, 4},   {2, true, 4},  {4, true, 6},   {6, true, -1},
        {7, true, -1},  {7, false, 6}, {6, false, 4},  {5, false, 4}, {4, false, 1},  {2, false, -1},
        {1, false, -1}, {0, false, -1}, {99, false, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vd::FindTableDifference(w, c.from, c.forward), c.want) << c.from << (c.forward ? " next" : " prev");

    int first = 0, last = 0;
    vd::TableDifferenceAt(w, 2, first, last);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 2);
    vd::TableDifferenceAt(w, 3, first, last);
    EXPECT_EQ(first, -1) << "an equal row is in no difference";
}

} // namespace
