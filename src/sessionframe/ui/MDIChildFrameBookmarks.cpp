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
#include "sessionframe/ui/table/TableView.h"
#include "table/TableData.h"
#include "table/TableMode.h"
#include "table/ui/TableCtrl.h"
#include "text/TextModes.h"
#include "textview/ui/ListCtrlText3Ex.h"

void vdMDIChildFrame::AddBookmark(int pane)
{
    if (korta_util::IsTableMode(GetCompareMode())) {
        View<vdTableView>().AddTableBookmark();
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
    m_BookmarksList.add("", m_pSessionDetails->GetFileName(pane), line, CBookmarkList::LineStart(text, length), paneNum,
                        pane, tm->m_nViewMode);
    TextView().RefreshPaneLists(true);
}

void vdMDIChildFrame::DeleteBookmark(int pane)
{
    if (korta_util::IsTableMode(GetCompareMode())) {
        View<vdTableView>().DeleteTableBookmark();
        return;
    }
    CTextModes* tm = GetTextModes();
    if (!m_pSessionDetails || !tm || pane < 1 || pane > 3)
        return;
    m_BookmarksList.remove(m_pSessionDetails->GetFileName(pane), tm->GetBookmarkRealLine(-1, pane));
    TextView().RefreshPaneLists(true);
}

void vdMDIChildFrame::GoToBookmark(bool bNext)
{
    if (korta_util::IsTableMode(GetCompareMode())) {
        View<vdTableView>().GoToTableBookmark(bNext);
        return;
    }
    CTextModes* tm = GetTextModes();
    if (!m_pSessionDetails || !tm)
        return;
    const int pane = tm->m_nActiveView;
    CListCtrlText3Ex* list = TextView().GetPaneList(pane);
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
    if (CListCtrlText3Ex* list = TextView().GetPaneList(tm->m_nActiveView))
        list->SetFocus();
    return true;
}
