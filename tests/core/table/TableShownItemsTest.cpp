// Show filters over a compared pair: which aligned rows and columns each filter lets through, rows and columns
// filtered on their own, rows hidden by hand with them, grid items translated to aligned ones and back, and an
// empty view.
#include <gtest/gtest.h>

#include <vector>

#include "TablePairFixture.h"
#include "table/TableShownItems.h"
#include "table/TableWrapper.h"

namespace {

// Walks the grid items from 0 up to the count, so the result keeps grid order and comparing it
// with a list checks the number, the order and the aligned numbers at once.
std::vector<int> Rows(const vd::TableShownItems& s)
{
    std::vector<int> rows;
    for (int i = 0; i < s.RowCount(); ++i)
        rows.push_back(s.AlignedRow(i));
    return rows;
}

std::vector<int> Columns(const vd::TableShownItems& s)
{
    std::vector<int> columns;
    for (int i = 0; i < s.ColumnCount(); ++i)
        columns.push_back(s.AlignedColumn(i));
    return columns;
}

class TableShownItems : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Aligned rows: 0 equal, 1 and 2 changed in column 1, 3 equal. Column 2 only on the right; column 0
        // keeps its texts.
        ASSERT_TRUE(vdtest::CompareTablePair(w_, "1,a\n2,b\n3,c\n5,e\n", "1,a,x\n2,B,x\n3,C,x\n5,e,x\n"));
        // The expected lists below are aligned numbers from 0, so they hold only while the pair
        // aligns to exactly four rows and three columns. A failed assertion here keeps the test
        // body from running.
        ASSERT_EQ(w_.GetVirtualRowCount(), 4);
        ASSERT_EQ(w_.GetVirtualColumnCount(), 3);
    }
    CTableWrapper w_;
};

TEST_F(TableShownItems, EachFilterLetsItsRowsAndColumnsThrough)
{
    struct Case {
        const char* name;
        int filter;
        // Aligned numbers in grid order, not grid positions: {1, 2} means grid row 0 is aligned
        // row 1 and grid row 1 is aligned row 2.
        std::vector<int> rows, columns;
    } cases[] = {
        {"all", 0, {0, 1, 2, 3}, {0, 1, 2}},
        {"different rows", vd::kTableShowDiffRows, {1, 2}, {0, 1, 2}},
        {"different columns", vd::kTableShowDiffColumns, {0, 1, 2, 3}, {1, 2}},
        {"different rows and columns", vd::kTableShowDiffRows | vd::kTableShowDiffColumns, {1, 2}, {1, 2}},
        {"matching rows", vd::kTableShowMatchRows, {0, 3}, {0, 1, 2}},
        {"matching columns", vd::kTableShowMatchColumns, {0, 1, 2, 3}, {0}},
        {"matching rows and columns", vd::kTableShowMatchRows | vd::kTableShowMatchColumns, {0, 3}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vd::TableShownItems s(w_, c.filter);
        EXPECT_EQ(Rows(s), c.rows);
        EXPECT_EQ(Columns(s), c.columns);
        // The bound is the filtered count: with two different rows, item 2 gives -1 although
        // aligned row 2 exists.
        EXPECT_EQ(s.AlignedRow(s.RowCount()), -1) << "past the last grid row";
        EXPECT_EQ(s.AlignedRow(-1), -1);
        EXPECT_EQ(s.AlignedColumn(s.ColumnCount()), -1);
    }
}

TEST_F(TableShownItems, AnAlignedRowFindsItsGridRowOrTheNextShown)
{
    const vd::TableShownItems diff(w_, vd::kTableShowDiffRows | vd::kTableShowDiffColumns);
    // Rows 1 and 2 are shown as items 0 and 1. Aligned row 0 is filtered out and takes the next
    // shown, item 0; rows 3 and 9 have none after them and fall back to the last, item 1.
    struct Case {
        int aligned, item;
    } rows[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {9, 1}}, columns[] = {{0, 0}, {1, 0}, {2, 1}};
    for (const Case& c : rows)
        EXPECT_EQ(diff.ItemOfRow(c.aligned), c.item) << "row " << c.aligned;
    for (const Case& c : columns)
        EXPECT_EQ(diff.ItemOfColumn(c.aligned), c.item) << "column " << c.aligned;

    // With filter 0 the item and aligned numbers coincide.
    const vd::TableShownItems all(w_, 0);
    EXPECT_EQ(all.ItemOfRow(2), 2);
    EXPECT_EQ(all.ItemOfRow(9), 3) << "clamped to the last row";
}

TEST_F(TableShownItems, RowsHiddenByHandLeaveTheGridWithAnyFilterAndComeBackCleared)
{
    vd::TableHiddenRows hidden;
    EXPECT_FALSE(hidden.Hide(w_, 9)) << "no row there";
    ASSERT_TRUE(hidden.Hide(w_, 1));
    EXPECT_FALSE(hidden.Hide(w_, 1)) << "already hidden";
    EXPECT_EQ(hidden.Count(w_), 1);
    EXPECT_EQ(Rows(vd::TableShownItems(w_, 0, &hidden)), (std::vector<int>{0, 2, 3}));
    // The filter leaves rows 1 and 2 and the hand-hidden set then takes out row 1, so a row must
    // pass both.
    EXPECT_EQ(Rows(vd::TableShownItems(w_, vd::kTableShowDiffRows, &hidden)), (std::vector<int>{2}));
    const vd::TableShownItems s(w_, 0, &hidden);
    // Rows 0, 2 and 3 are shown, so aligned row 2 is item 1.
    EXPECT_EQ(s.ItemOfRow(1), 1) << "a hidden row finds the next shown";
    EXPECT_EQ(Columns(s), (std::vector<int>{0, 1, 2})) << "columns are not touched";

    // Kept by the files' rows: the same pair compared again hides the same row.
    CTableWrapper again;
    ASSERT_TRUE(vdtest::CompareTablePair(again, "1,a\n2,b\n3,c\n5,e\n", "1,a,x\n2,B,x\n3,C,x\n5,e,x\n"));
    EXPECT_EQ(Rows(vd::TableShownItems(again, 0, &hidden)), (std::vector<int>{0, 2, 3}));
    EXPECT_TRUE(hidden.Clear());
    EXPECT_FALSE(hidden.Clear()) << "nothing left to show";
    // Takes a new list, since the one above was built while row 1 was hidden.
    EXPECT_EQ(Rows(vd::TableShownItems(w_, 0, &hidden)), (std::vector<int>{0, 1, 2, 3}));
}

// Has a suite name of its own because GoogleTest refuses TEST and TEST_F under the same one.
TEST(TableShownItemsEqual, AnEqualPairShowsNoDifferentRowAndFindsNone)
{
    CTableWrapper w;
    ASSERT_TRUE(vdtest::CompareTablePair(w, "1,a\n2,b\n", "1,a\n2,b\n"));
    const vd::TableShownItems s(w, vd::kTableShowDiffRows | vd::kTableShowDiffColumns);
    EXPECT_EQ(s.RowCount(), 0);
    EXPECT_EQ(s.ColumnCount(), 0);
    // No last item is left to clamp to, so the answer is -1 rather than 0.
    EXPECT_EQ(s.ItemOfRow(0), -1);
    EXPECT_EQ(s.AlignedRow(0), -1);
    // Shows that the pair does hold rows, so the empty view above comes from the filter.
    const vd::TableShownItems same(w, vd::kTableShowMatchRows);
    EXPECT_EQ(Rows(same), (std::vector<int>{0, 1}));
}

} // namespace
