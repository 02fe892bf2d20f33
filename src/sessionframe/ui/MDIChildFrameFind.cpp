// vdMDIChildFrame: the commands of the pane lists: go to a line, copy and the bookmark commands.
#include "foundation/compare/ViewMode.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include "commands/CommandIds.h"
#include "foundation/compare/CompareMode.h"
#include "sessionframe/ui/table/TableView.h"
#include "table/TableMode.h"
#include "model/MainTextWrapper.h"
#include "text/TextModes.h"
#include "text/ui/GoToLineDlg.h"
#include "textview/ui/ListCtrlText3Ex.h"

void vdMDIChildFrame::BindPaneListCommands()
{
    Bind(wxEVT_MENU, &vdMDIChildFrame::OnGoToLineCommand, this, ID_EDIT_GO_TO_LINE_COLUMN);
    Bind(wxEVT_MENU, &vdTextView::OnCopyCommand, &TextView(), ID_EDIT_COPY);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { if (CTextModes* tm = GetTextModes()) AddBookmark(tm->m_nActiveView); },
         ID_EDIT_ADD_BOOKMARK);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { if (CTextModes* tm = GetTextModes()) DeleteBookmark(tm->m_nActiveView); },
         ID_EDIT_DELETE_BOOKMARK);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { GoToBookmark(true); }, ID_NEXT_BOOKMARK);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { GoToBookmark(false); }, ID_PREV_BOOKMARK);
}

bool vdMDIChildFrame::CanUsePaneCommands()
{
    const CTableMode* table =
        korta_util::IsTableMode(GetCompareMode()) ? View<vdTableView>().GetTableGridMode() : nullptr;
    const bool tables = table && table->m_TableWrapper.IsInited();
    return ((GetTextModes() && TextView().GetPaneState()) || tables) && !m_bSessionClosed && !IsInProgress();
}

bool vdMDIChildFrame::GoToLine(unsigned nLine, int nCol)
{
    CTextModes* tm = GetTextModes();
    CListCtrlText3Ex* list = tm ? TextView().GetPaneList(tm->m_nActiveView) : nullptr;
    if (!list || !TextView().GetPaneState() || !tm->SetPosLineCol(nLine, nCol, 1, 0))
        return false;
    list->SetFocus();
    return true;
}

void vdMDIChildFrame::OnGoToLineCommand(wxCommandEvent& event)
{
    if (!ShowGoToLineDialog())
        event.Skip();
}

bool vdMDIChildFrame::ShowGoToLineDialog()
{
    vdSessionView* view = CommandView();
    return view && view->ShowGoToDialog();
}
