// vdTextView: bookmarks on the panes' lines: adding and removing the one of the active row, going to the next
// or previous bookmark of the active pane's file, and the dialog that lists them.
#include "sessionframe/ui/text/TextView.h"
#include "foundation/compare/ViewMode.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "foundation/compare/CompareMode.h"
#include "model/MainTextWrapper.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/BookmarkDialog.h"
#include "text/TextModes.h"
#include "textview/ui/ListCtrlText3Ex.h"

// Keeps the session's line bookmarks in m_frame.m_BookmarksList, where they are found by file name
// and real line number. GetBookmarkRealLine turns a pane's current row into that number before a
// bookmark is added, removed or used as the start of a jump. Adding and removing end with
// RefreshPaneLists, while jumping only moves the position and the focus.
void vdTextView::AddBookmark(int pane)
{
    CTextModes* tm = m_frame.GetTextModes();
    CMainTextWrapper* mtw = tm ? tm->GetMTW() : nullptr;
    if (!Record() || !mtw || !mtw->GetInited())
        return;
    const bool threeWay = m_frame.GetCompareMode() == VD_MODE_TEXT_3WAY;
    int line = 0, paneNum = 0;
    unsigned char side = 0;
    if (pane == 1) {
        line = tm->GetBookmarkRealLine(1, 1);
        paneNum = m_frame.m_nFirst;
    } else if (pane == 3 && threeWay) {
        line = tm->GetBookmarkRealLine(2, 3);
        side = 3;
        paneNum = m_frame.m_nThird;
    } else if (pane == 2) {
        // The second file belongs to both pairs, so its line is resolved for the current view mode
        // and its text read from side 2 in the 2-3 view, from side 1 otherwise.
        line = tm->GetBookmarkRealLine(tm->m_nViewMode, 2);
        side = tm->m_nViewMode == VD_VIEW_PAIR23 ? 2 : 1;
        paneNum = m_frame.m_nSecond;
    } else {
        return;
    }
    unsigned length = 0;
    // A line below 1 leaves text null, so nothing is added.
    const char* text = line > 0 ? mtw->GetLine(side, line, 1, &length) : nullptr;
    if (!text)
        return;
    m_frame.m_BookmarksList.add("", Record()->GetFileName(pane), line, CBookmarkList::LineStart(text, length), paneNum,
                                pane, tm->m_nViewMode);
    RefreshPaneLists(true);
}

void vdTextView::DeleteBookmark(int pane)
{
    CTextModes* tm = m_frame.GetTextModes();
    if (!Record() || !tm || pane < 1 || pane > 3)
        return;
    m_frame.m_BookmarksList.remove(Record()->GetFileName(pane), tm->GetBookmarkRealLine(-1, pane));
    RefreshPaneLists(true);
}

void vdTextView::GoToBookmark(bool bNext)
{
    CTextModes* tm = m_frame.GetTextModes();
    if (!Record() || !tm)
        return;
    const int pane = tm->m_nActiveView;
    CListCtrlText3Ex* list = GetPaneList(pane);
    if (!list)
        return;
    const long line =
        m_frame.m_BookmarksList.NextLine(Record()->GetFileName(pane), tm->GetBookmarkRealLine(-1, pane), bNext);
    // A result below 1 means there is nowhere to go; this check also keeps the unsigned cast below
    // from wrapping a negative line.
    if (line < 1)
        return;
    tm->SetPosLineCol(static_cast<unsigned>(line), 1, 1, 0);
    list->SetFocus();
}

bool vdTextView::ShowBookmarksDialog()
{
    CTextModes* tm = m_frame.GetTextModes();
    if (!tm || !Record() || !korta_util::IsTSModes(m_frame.GetCompareMode(), 0))
        return false;
    CBookmarkDialog dialog(&m_frame, wxGetTopLevelParent(&m_frame));
    dialog.ShowModal();
    // The pane is looked up after the modal dialog has ended, so the focus goes to whichever pane
    // is active by then.
    if (CListCtrlText3Ex* list = GetPaneList(tm->m_nActiveView))
        list->SetFocus();
    return true;
}
