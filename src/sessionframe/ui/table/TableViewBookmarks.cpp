// vdTableView: bookmarks on the table sides' rows: a bookmark marks a real row of the active side's file.
#include "sessionframe/ui/table/TableView.h"

#include "foundation/compare/PaneNumbers.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "table/TableData.h"
#include "table/TableMode.h"
#include "table/ui/TableCtrl.h"

// Turns the active grid cell into a file name and a 1-based real row, the pair under which the
// frame's bookmark list keeps a bookmark, and adds, removes, tests or seeks bookmarks by it.
// TableBookmarkRow does that translation for the add, delete and go-to commands and for the
// enabled test. Adding and deleting end in a repaint of the grids.
bool vdTableView::TableBookmarkRow(int& side, int& realRow) const
{
    CTableMode* tm = GetTableGridMode();
    // These early returns leave side and realRow as the caller set them, so callers start both at
    // 0.
    if (!tm || !Record() || m_frame.IsInProgress() || !tm->m_TableWrapper.IsInited() || tm->ActiveCell().nRow < 0)
        return false;
    side = tm->m_nActiveView == 2 ? 2 : 1;
    // Grid row to aligned row to file row: if grid row 4 shows aligned row 6, the wrapper, which
    // counts rows from 1, is asked for row 7.
    const int aligned = tm->m_shown.AlignedRow(tm->ActiveCell().nRow);
    // A placeholder row stands for the other side's row: it has no real row here.
    realRow = aligned < 0 ? 0 : tm->m_TableWrapper.GetRealRowNum(vd::ZeroBasedOf(side), aligned + 1);
    return realRow > 0 && !Record()->GetFileName(side).empty();
}

bool vdTableView::IsTableBookmarkCommandEnabled(bool bDelete) const
{
    int side = 0, row = 0;
    if (!TableBookmarkRow(side, row))
        return false;
    const bool there = m_frame.m_BookmarksList.is_there(Record()->GetFileName(side), row, -1, -1) != 0;
    // Deleting skips the filter test below, so a bookmark can be removed while a show filter is
    // on.
    if (bDelete)
        return there;
    // Under a show filter the grid rows are not the file's rows in order: no bookmark is set there.
    return !there && Record()->GetTableShowMode(-1) == 0;
}

bool vdTableView::IsTableRowBookmarked(int side, int realRow) const
{
    return Record() && realRow > 0 && (side == 1 || side == 2) &&
           m_frame.m_BookmarksList.is_there(Record()->GetFileName(side), realRow, -1, -1) != 0;
}

void vdTableView::RefreshTableGrids()
{
    for (CTableCtrl* grid : {m_pTable1, m_pTable2, m_pTableBT, m_pTableBB})
        if (grid)
            grid->Refresh(true);
}

void vdTableView::AddTableBookmark()
{
    int side = 0, row = 0;
    CTableMode* tm = GetTableGridMode();
    if (!tm || !IsTableBookmarkCommandEnabled(false) || !TableBookmarkRow(side, row))
        return;
    const korta::TableData* data = tm->m_TableWrapper.GetTableData(vd::ZeroBasedOf(side));
    std::string text;
    // A row whose text cannot be read gets no bookmark, as the entry stores the start of its line.
    if (!data || !data->GetRowTextA(CELLCOORD{0, row, true}, &text, -1, -1, nullptr, false, nullptr, nullptr, false))
        return;
    m_frame.m_BookmarksList.add("", Record()->GetFileName(side), row,
                        CBookmarkList::LineStart(text.data(), static_cast<unsigned>(text.size())), side == 1 ? m_frame.m_nFirst : m_frame.m_nSecond,
                        side, 1);
    RefreshTableGrids();
}

void vdTableView::DeleteTableBookmark()
{
    int side = 0, row = 0;
    if (!TableBookmarkRow(side, row))
        return;
    m_frame.m_BookmarksList.remove(Record()->GetFileName(side), row);
    RefreshTableGrids();
}

void vdTableView::GoToTableBookmark(bool bNext)
{
    CTableMode* tm = GetTableGridMode();
    if (!tm || !Record() || m_frame.IsInProgress() || !tm->m_TableWrapper.IsInited())
        return;
    // Worked out here because TableBookmarkRow sets no side when no cell is active.
    const int side = tm->m_nActiveView == 2 ? 2 : 1;
    int current = 0, unused = 0;
    // The row may already be filled in when the call fails, so it is put back to 0 and the search
    // starts before row 1.
    if (!TableBookmarkRow(unused, current))
        current = 0;
    const long row = m_frame.m_BookmarksList.NextLine(Record()->GetFileName(side), current, bNext);
    if (row >= 1)
        GoToTableRow(static_cast<unsigned>(row), -1);
}
