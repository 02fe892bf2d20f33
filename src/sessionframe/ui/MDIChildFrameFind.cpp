// vdMDIChildFrame: the commands of the pane lists: go to a line and column, copy and the bookmark commands.
#include "foundation/compare/ViewMode.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include <wx/textdlg.h>

#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/text/GoToEntry.h"
#include "sessionframe/ui/table/TableView.h"
#include "table/TableMode.h"
#include "model/MainTextWrapper.h"
#include "text/TextModes.h"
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

void vdMDIChildFrame::OnGoToLineCommand(wxCommandEvent&)
{
    vdSessionView* view = CommandView();
    GoToLineColumn(wxGetTopLevelParent(this), view && view->CanUsePaneCommands() ? this : nullptr);
}

void vdMDIChildFrame::GoToLineColumn(wxWindow* parent, vdMDIChildFrame* session)
{
    vdConfig* config = vdConfig::Instance();
    wxTextEntryDialog dialog(parent, _("Line / Column:"), _("Go to"), config->GoToLineCol(), wxOK | wxCANCEL);
    if (dialog.ShowModal() != wxID_OK || !session)
        return;
    const wxString entry = dialog.GetValue();
    session->TestDataForErrorsFromLineCol(entry);
    config->SetGoToLineCol(entry);
}

int vdMDIChildFrame::TestDataForErrorsFromLineCol(const wxString& sEditIn)
{
    const korta_util::GoToEntry target = korta_util::ParseGoToEntry(sEditIn, korta_util::IsTableMode(GetCompareMode()));
    if (target.line >= 0)
        SetPosLineCol(static_cast<unsigned>(target.line), target.column, target.columnName);
    return 1;
}

bool vdMDIChildFrame::SetPosLineCol(unsigned nLine, int nCol, const std::wstring& sColumn)
{
    vdSessionView* view = CommandView();
    return view && view->GoToLineColumn(nLine, nCol, sColumn);
}
