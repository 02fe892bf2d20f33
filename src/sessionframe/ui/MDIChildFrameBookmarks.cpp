// vdMDIChildFrame: bookmarks on the panes' lines and on the table sides' rows: adding and removing the one of
// the active row, and going to the next or previous bookmark of the active pane's file, and the dialog that
// lists them.
#include "foundation/compare/ViewMode.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include <algorithm>

#include "foundation/compare/CompareMode.h"
#include "model/MainTextWrapper.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/BookmarkDialog.h"
#include "table/TableData.h"
#include "table/TableMode.h"
#include "table/ui/TableCtrl.h"
#include "text/TextModes.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace {

// The bookmark keeps the start of its line: this many bytes at most.
constexpr unsigned kBookmarkTextBytes = 51;

// The start of a stored line, cut at a character boundary and without its line end.
wxString LineStart(const char* text, unsigned length)
{
    unsigned n = std::min(length, kBookmarkTextBytes);
    while (n > 0 && n < length && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r'))
        --n;
    return wxString::FromUTF8(text, n);
}

} // namespace

void vdMDIChildFrame::AddBookmark(int pane)
{
    if (korta_util::IsTableMode(GetCompareMode())) {
        AddTableBookmark();
        return;
    }
    CTextModes* tm = GetTextModes();
    CMainTextWrapper* mtw = tm ? tm->GetMTW() : nullptr;
    if (!m_pSessionDetails || !mtw || !mtw->GetInited())
        return;
    const bool threeWay = GetCompareMode() == VD_MODE_TEXT_3WAY;
    int line = 0, paneNum = 0;
    unsigned char side = 0;
    if (pane == 1) {
        line = tm->GetBookmarkRealLine(1, 1);
        paneNum = m_nFirst;
    } else if (pane == 3 && threeWay) {
        line = tm->GetBookmarkRealLine(2, 3);
        side = 3;
        paneNum = m_nThird;
    } else if (pane == 2) {
        line = tm->GetBookmarkRealLine(tm->m_nViewMode, 2);
        side = tm->m_nViewMode == VD_VIEW_PAIR23 ? 2 : 1;
        paneNum = m_nSecond;
    } else {
        return;
    }
    unsigned length = 0;
    const char* text = line > 0 ? mtw->GetLine(side, line, 1, &length) : nullptr;
    if (!text)
        return;
    m_BookmarksList.add("", m_pSessionDetails->GetFileName(pane), line, LineStart(text, length), paneNum, pane,
                        tm->m_nViewMode);
    RefreshPaneLists(true);
}

void vdMDIChildFrame::DeleteBookmark(int pane)
{
    if (korta_util::IsTableMode(GetCompareMode())) {
        DeleteTableBookmark();
        return;
    }
    CTextModes* tm = GetTextModes();
    if (!m_pSessionDetails || !tm || pane < 1 || pane > 3)
        return;
    m_BookmarksList.remove(m_pSessionDetails->GetFileName(pane), tm->GetBookmarkRealLine(-1, pane));
    RefreshPaneLists(true);
}

void vdMDIChildFrame::GoToBookmark(bool bNext)
{
    if (korta_util::IsTableMode(GetCompareMode())) {
        GoToTableBookmark(bNext);
        return;
    }
    CTextModes* tm = GetTextModes();
    if (!m_pSessionDetails || !tm)
        return;
    const int pane = tm->m_nActiveView;
    CListCtrlText3Ex* list = GetPaneList(pane);
    if (!list)
        return;
    const long line = m_BookmarksList.NextLine(m_pSessionDetails->GetFileName(pane), tm->GetBookmarkRealLine(-1, pane), bNext);
    if (line < 1)
        return;
    tm->SetPosLineCol(static_cast<unsigned>(line), 1, 1, 0);
    list->SetFocus();
}

bool vdMDIChildFrame::ShowBookmarksDialog()
{
    CTextModes* tm = GetTextModes();
    if (!tm || !m_pSessionDetails || !korta_util::IsTSModes(GetCompareMode(), 0))
        return false;
    CBookmarkDialog dialog(this, wxGetTopLevelParent(this));
    dialog.ShowModal();
    if (CListCtrlText3Ex* list = GetPaneList(tm->m_nActiveView))
        list->SetFocus();
    return true;
}

// ---- table sessions: a bookmark marks a real row of the active side's file ----

bool vdMDIChildFrame::TableBookmarkRow(int& side, int& realRow) const
{
    CTableMode* tm = GetTableGridMode();
    if (!tm || !m_pSessionDetails || IsInProgress() || !tm->m_TableWrapper.IsInited() || tm->m_iActiveRow < 0)
        return false;
    side = tm->m_nActiveView == 2 ? 2 : 1;
    const int aligned = tm->m_shown.AlignedRow(tm->m_iActiveRow);
    // A placeholder row stands for the other side's row: it has no real row here.
    realRow = aligned < 0 ? 0 : tm->m_TableWrapper.GetRealRowNum(side - 1, aligned + 1);
    return realRow > 0 && !m_pSessionDetails->GetFileName(side).empty();
}

bool vdMDIChildFrame::IsTableBookmarkCommandEnabled(bool bDelete) const
{
    int side = 0, row = 0;
    if (!TableBookmarkRow(side, row))
        return false;
    const bool there = m_BookmarksList.is_there(m_pSessionDetails->GetFileName(side), row, -1, -1) != 0;
    if (bDelete)
        return there;
    // Under a show filter the grid rows are not the file's rows in order: no bookmark is set there.
    return !there && m_pSessionDetails->GetTableShowMode(-1) == 0;
}

bool vdMDIChildFrame::IsTableRowBookmarked(int side, int realRow) const
{
    return m_pSessionDetails && realRow > 0 && (side == 1 || side == 2) &&
           m_BookmarksList.is_there(m_pSessionDetails->GetFileName(side), realRow, -1, -1) != 0;
}

void vdMDIChildFrame::RefreshTableGrids()
{
    for (CTableCtrl* grid : {m_pTable1, m_pTable2, m_pTableBT, m_pTableBB})
        if (grid)
            grid->Refresh(true);
}

void vdMDIChildFrame::AddTableBookmark()
{
    int side = 0, row = 0;
    CTableMode* tm = GetTableGridMode();
    if (!tm || !IsTableBookmarkCommandEnabled(false) || !TableBookmarkRow(side, row))
        return;
    const korta::TableData* data = tm->m_TableWrapper.GetTableData(side - 1);
    std::string text;
    if (!data || !data->GetRowTextA(CELLCOORD{0, row, true}, &text, -1, -1, nullptr, false, nullptr, nullptr, false))
        return;
    m_BookmarksList.add("", m_pSessionDetails->GetFileName(side), row,
                        LineStart(text.data(), static_cast<unsigned>(text.size())), side == 1 ? m_nFirst : m_nSecond,
                        side, 1);
    RefreshTableGrids();
}

void vdMDIChildFrame::DeleteTableBookmark()
{
    int side = 0, row = 0;
    if (!TableBookmarkRow(side, row))
        return;
    m_BookmarksList.remove(m_pSessionDetails->GetFileName(side), row);
    RefreshTableGrids();
}

void vdMDIChildFrame::GoToTableBookmark(bool bNext)
{
    CTableMode* tm = GetTableGridMode();
    if (!tm || !m_pSessionDetails || IsInProgress() || !tm->m_TableWrapper.IsInited())
        return;
    const int side = tm->m_nActiveView == 2 ? 2 : 1;
    int current = 0, unused = 0;
    if (!TableBookmarkRow(unused, current))
        current = 0;
    const long row = m_BookmarksList.NextLine(m_pSessionDetails->GetFileName(side), current, bNext);
    if (row >= 1)
        GoToTableRow(static_cast<unsigned>(row), -1);
}
