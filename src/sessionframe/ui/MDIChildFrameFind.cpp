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
    // The bookmark commands go to the view the commands go to, for the text controller's active pane.
    auto bookmark = [this](const std::function<void(vdSessionView&, int)>& act) {
        return [this, act](wxCommandEvent&) {
            CTextModes* tm = GetTextModes();
            if (vdSessionView* view = CommandView(); view && tm)
                act(*view, tm->m_nActiveView);
        };
    };
    Bind(wxEVT_MENU, bookmark([](vdSessionView& v, int pane) { v.AddBookmark(pane); }), ID_EDIT_ADD_BOOKMARK);
    Bind(wxEVT_MENU, bookmark([](vdSessionView& v, int pane) { v.DeleteBookmark(pane); }), ID_EDIT_DELETE_BOOKMARK);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { if (vdSessionView* view = CommandView()) view->GoToBookmark(true); },
         ID_NEXT_BOOKMARK);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { if (vdSessionView* view = CommandView()) view->GoToBookmark(false); },
         ID_PREV_BOOKMARK);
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
