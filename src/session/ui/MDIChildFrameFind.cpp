// vdMDIChildFrame: the commands of the pane lists: find, go to a line, copy and the bookmark commands.
#include "session/ui/MDIChildFrame.h"

#include "model/MainTextWrapper.h"
#include "text/TextModes.h"
#include "text/ui/FindDlg.h"
#include "text/ui/GoToLineDlg.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace {

// Edit commands, as the command table numbers them.
constexpr int kFindCommand = 30021;           // ID_EDIT_FIND
constexpr int kGoToLineCommand = 30022;       // ID_EDIT_GO_TO_LINE_COLUMN
constexpr int kCopyCommand = 30024;           // ID_EDIT_COPY
constexpr int kAddBookmarkCommand = 30029;    // ID_EDIT_ADD_BOOKMARK
constexpr int kDeleteBookmarkCommand = 30030; // ID_EDIT_DELETE_BOOKMARK
constexpr int kNextBookmarkCommand = 30810;   // ID_NEXT_BOOKMARK
constexpr int kPrevBookmarkCommand = 30811;   // ID_PREV_BOOKMARK

} // namespace

void vdMDIChildFrame::BindPaneListCommands()
{
    Bind(wxEVT_MENU, &vdMDIChildFrame::OnFindCommand, this, kFindCommand);
    Bind(wxEVT_MENU, &vdMDIChildFrame::OnGoToLineCommand, this, kGoToLineCommand);
    Bind(wxEVT_MENU, &vdMDIChildFrame::OnCopyCommand, this, kCopyCommand);
    // The controller and its active pane are looked up when the command arrives, not when it is
    // bound. Without a controller the command does nothing, whereas find and go-to-line pass the
    // event on.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { if (CTextModes* tm = GetTextModes()) AddBookmark(tm->m_nActiveView); },
         kAddBookmarkCommand);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { if (CTextModes* tm = GetTextModes()) DeleteBookmark(tm->m_nActiveView); },
         kDeleteBookmarkCommand);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { GoToBookmark(true); }, kNextBookmarkCommand);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { GoToBookmark(false); }, kPrevBookmarkCommand);
}

void vdMDIChildFrame::OnFindCommand(wxCommandEvent& event)
{
    CTextModes* tm = GetTextModes();
    if (!tm || !GetPaneState()) {
        event.Skip();
        return;
    }
    // One find dialog per session stays open between searches.
    if (!m_pFindDlg)
        m_pFindDlg = new vdxFindDlg(this, tm);
    // The dialog outlives a single search, so it is given the current controller on each call and
    // not only when it is created.
    m_pFindDlg->SetController(tm);
    m_pFindDlg->Show();
    m_pFindDlg->Raise();
}

// SetPosLineCol stands last in the test, so the position is touched only when the active pane has
// a list and there is a pane state. The focus moves only after the position was accepted; on false
// it stays where it was.
bool vdMDIChildFrame::GoToLine(unsigned nLine, int nCol)
{
    CTextModes* tm = GetTextModes();
    CListCtrlText3Ex* list = tm ? GetPaneList(tm->m_nActiveView) : nullptr;
    if (!list || !GetPaneState() || !tm->SetPosLineCol(nLine, nCol, 1, 0))
        return false;
    list->SetFocus();
    return true;
}

void vdMDIChildFrame::OnGoToLineCommand(wxCommandEvent& event)
{
    CTextModes* tm = GetTextModes();
    CMainTextWrapper* mtw = tm ? tm->GetMTW() : nullptr;
    const int pane = tm ? tm->m_nActiveView : 0;
    // A non-null mtw implies a non-null tm, which the lines below dereference without another
    // test.
    if (!mtw || !GetPaneState() || !GetPaneList(pane)) {
        event.Skip();
        return;
    }
    // Translates the active pane into the side number GetRealCount takes: pane 1 gives 0 and pane
    // 3 gives 3, while pane 2 gives 2 in view mode 2 and 1 in the others.
    const unsigned char side = pane == 1 ? 0 : pane == 3 ? 3 : tm->m_nViewMode == 2 ? 2 : 1;
    vdxGoToLineDlg dlg(this, tm->GetBookmarkRealLine(-1, pane), mtw->GetRealCount(side, false));
    if (dlg.ShowModal() == wxID_OK)
        GoToLine(dlg.GetLine(), dlg.GetColumn());
}
