// vdMDIChildFrame: the bookmark commands, answered by the view of the session's mode, and the dialog that lists a
// text session's bookmarks.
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
    if (vdSessionView* view = CommandView())
        view->AddBookmark(pane);
}

void vdMDIChildFrame::DeleteBookmark(int pane)
{
    if (vdSessionView* view = CommandView())
        view->DeleteBookmark(pane);
}

void vdMDIChildFrame::GoToBookmark(bool bNext)
{
    if (vdSessionView* view = CommandView())
        view->GoToBookmark(bNext);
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
