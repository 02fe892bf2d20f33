// A table compare session through the controller, as the merge tests drive it: both sides loaded from bytes
// and compared, merges answered Yes, grid items found by their kinds and selected, a side saved and read back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/services/MessageBoxButtons.h"
#include "support/TempDir.h"
#include "table/TableMode.h"

namespace vdtest {

struct TableModeSession {
    // firstRowMode: bit 0 the left's first line is a header row, bit 1 the right's.
    TableModeSession(const std::string& left, const std::string& right, int firstRowMode = 0)
        : leftText(left), rightText(right)
    {
        EXPECT_EQ(tm.LoadTable(1, dir.write("left.csv", left).wstring(), 0, firstRowMode & 1), 0);
        EXPECT_EQ(tm.LoadTable(2, dir.write("right.csv", right).wstring(), 0, (firstRowMode >> 1) & 1), 0);
        EXPECT_TRUE(tm.Compare());
        tm.m_mergeState.promptOnMerge = (kMsgResultYes << 1); // answered Yes once and for all
    }
    // The first grid row whose kinds on the two sides are the given ones; -1 when none.
    int GridRow(int kind0, int kind1) const
    {
        for (int v = 1; v <= tm.m_TableWrapper.GetVirtualRowCount(); ++v)
            if (tm.m_TableWrapper.GetDiff(0, v) == kind0 && tm.m_TableWrapper.GetDiff(1, v) == kind1)
                return v - 1;
        return -1;
    }
    int GridColumn(int kind0, int kind1) const
    {
        for (int c = 0; c < tm.m_TableWrapper.GetVirtualColumnCount(); ++c)
            if (tm.m_TableWrapper.GetColumnDiff(0, c) == kind0 && tm.m_TableWrapper.GetColumnDiff(1, c) == kind1)
                return c;
        return -1;
    }
    std::string Saved(int side)
    {
        const std::string text = side == 1 ? "saved-1" : "saved-2";
        std::wstring why;
        EXPECT_TRUE(tm.SaveTable(side, (dir / text).wstring(), &why)) << wxString(why);
        return vdtest::readBytes(dir / text);
    }
    void SelectRow(int gridRow, int kind = kTableSelectRow)
    {
        tm.m_selection.activeLine = gridRow;
        tm.m_selection.rows[0] = tm.m_selection.rows[1] = {gridRow};
        tm.m_selection.kind = kind;
    }
    void SelectColumn(int column) { SelectColumns({column}); }
    // Grid columns picked in both grids, the first of them active.
    void SelectColumns(const std::vector<int>& columns)
    {
        tm.m_selection.activeColumn[0] = tm.m_selection.activeColumn[1] = columns.front();
        tm.m_selection.columns[0] = tm.m_selection.columns[1] = columns;
        tm.m_selection.kind = kTableSelectColumn;
    }
    void SelectCell(int gridRow, int column)
    {
        for (int side = 0; side < 2; ++side) {
            tm.m_selection.activeCell[side] = CELLCOORD{column, gridRow, false};
            tm.m_selection.kindOfSide[side] = kTableSelectCell;
        }
        tm.m_selection.kind = kTableSelectCell;
    }

    vdtest::TempDir dir;
    std::string leftText, rightText;
    CTableMode tm{nullptr};
};

} // namespace vdtest
