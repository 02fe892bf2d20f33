// MainFrameEditCommands: go to a line, copy, bookmarks and Save As, handed to the session of the selected tab,
// and their enabled states. With no session that can take them they are off and do nothing. Copy, cut, paste and
// select-all belong to a path box of that session while it has the focus; cut and paste otherwise to the
// session's active text pane.
#include "app/ui/MainFrameEditCommands.h"
#include "app/ui/VeldaneXFrame.h"

#include <wx/textentry.h>

#include "commands/CommandIds.h"
#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/table/TableView.h"
#include "text/TextModes.h"
#include "widgets/ui/VDXEditCtrlEx.h"
#include "widgets/ui/VdxComboBox.h"

// The pane-list commands and Save As, and the clipboard commands a focused path box takes first (cut and paste go
// to the text session otherwise), are rows of the event table.

vdxComboBox* MainFrameEditCommands::FocusedPathBox() const
{
    vdxComboBox* box = nullptr;
    const vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    return session && session->PathBoxes().IsComboFocused(&box) ? box : nullptr;
}

vdMDIChildFrame* MainFrameEditCommands::ClipboardSession(int id) const
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!session || !session->GetTextModes())
        return nullptr;
    vdSessionView* view = session->CommandView();
    if (!view)
        return nullptr;
    if (id == ID_EDIT_CUT)
        return view->IsEditCutEnabled() ? session : nullptr;
    return id == ID_EDIT_PASTE && view->IsEditPasteEnabled() ? session : nullptr;
}

void MainFrameEditCommands::OnUpdatePathBoxCommand(wxUpdateUIEvent& event)
{
    event.Enable(FocusedPathBox() != nullptr || ClipboardSession(event.GetId()) != nullptr ||
                 TableEditCommand(event.GetId(), false));
}

bool MainFrameEditCommands::TableEditCommand(int id, bool bRun) const
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!session || !korta_util::IsTableMode(session->GetCompareMode()))
        return false;
    using Edit = vdTableView::TableEdit;
    const Edit what = id == ID_EDIT_CUT     ? Edit::Cut
                      : id == ID_EDIT_PASTE ? Edit::Paste
                      : id == ID_EDIT_COPY  ? Edit::Copy
                                            : Edit::Delete;
    if (id != ID_EDIT_CUT && id != ID_EDIT_PASTE && id != ID_EDIT_COPY && id != ID_EDIT_DELETE_LINE_SELECTED)
        return false;
    return bRun ? session->View<vdTableView>().EditTables(what) : session->View<vdTableView>().CanEditTables(what);
}

void MainFrameEditCommands::OnDeleteLineCommand(wxCommandEvent& event)
{
    if (TableEditCommand(event.GetId(), true))
        return;
    // Text sessions delete the selected lines of the active pane, while every line is shown.
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    CTextModes* tm = session ? session->GetTextModes() : nullptr;
    if (!tm || !korta_util::IsTextOrGitMode(session->GetCompareMode())) {
        event.Skip();
        return;
    }
    if (session->GetShowMode() == 0)
        tm->Editing().EditDeleteSelectedLine();
}

void MainFrameEditCommands::OnPathBoxCommand(wxCommandEvent& event)
{
    vdxComboBox* box = FocusedPathBox();
    if (!box) {
        if (TableEditCommand(event.GetId(), true))
            return;
        // Without a focused path box, a text session cuts from or pastes into its active pane.
        vdMDIChildFrame* session = ClipboardSession(event.GetId());
        const int pane = session ? session->GetTextModes()->m_nActiveView : 0;
        if (session && event.GetId() == ID_EDIT_CUT)
            session->TextView().CutFromPane(pane);
        else if (session && event.GetId() == ID_EDIT_PASTE)
            session->TextView().PasteIntoPane(pane);
        else
            event.Skip();
        return;
    }
    switch (event.GetId()) {
    case ID_EDIT_CUT: box->VDxCmbbx_Cut(); break;
    case ID_EDIT_PASTE: box->VDxCmbbx_Paste(true); break;
    case ID_EDIT_SELECTALL: box->VDxCmbbx_SelectAll(); break;
    default: event.Skip(); break;
    }
}

vdMDIChildFrame* MainFrameEditCommands::PaneCommandSession() const
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    vdSessionView* view = session ? session->CommandView() : nullptr;
    return view && view->CanUsePaneCommands() ? session : nullptr;
}

void MainFrameEditCommands::OnPaneCommand(wxCommandEvent& event)
{
    // The go-to dialog opens even without a session to take its entry.
    if (event.GetId() == ID_EDIT_GO_TO_LINE_COLUMN) {
        vdMDIChildFrame::GoToLineColumn(&m_frame, PaneCommandSession());
        return;
    }
    // The copy shortcut belongs to the text field that has the focus, when one has it.
    if (event.GetId() == ID_EDIT_COPY) {
        if (vdxComboBox* box = FocusedPathBox()) {
            box->VDxCmbbx_Copy();
            return;
        }
        wxWindow* focus = wxWindow::FindFocus();
        if (auto* entry = dynamic_cast<wxTextEntry*>(focus)) {
            entry->Copy();
            return;
        }
        if (auto* edit = dynamic_cast<CVDXEditCtrlEx*>(focus)) {
            edit->Copy();
            return;
        }
    }
    // A table session copies the rows, columns or cell chosen last.
    if (event.GetId() == ID_EDIT_COPY && TableEditCommand(ID_EDIT_COPY, true))
        return;
    // A binary session takes no other pane command, but its Save As copies the active pane's file.
    if (event.GetId() == ID_FILE_SAVE_AS) {
        vdMDIChildFrame* active = m_frame.GetActiveSessionFrame();
        if (active && korta_util::IsBSModes(active->GetCompareMode())) {
            active->OnFileSaveAs();
            return;
        }
    }
    vdMDIChildFrame* session = PaneCommandSession();
    if (!session) {
        event.Skip();
        return;
    }
    vdSessionView& view = *session->CommandView();
    switch (event.GetId()) {
    case ID_EDIT_COPY: session->TextView().CopySelectedText(); break;
    case ID_EDIT_ADD_BOOKMARK: view.AddBookmark(session->TextView().GetActiveView()); break;
    case ID_EDIT_DELETE_BOOKMARK: view.DeleteBookmark(session->TextView().GetActiveView()); break;
    case ID_NEXT_BOOKMARK: view.GoToBookmark(true); break;
    case ID_PREV_BOOKMARK: view.GoToBookmark(false); break;
    case ID_EDIT_BOOKMARKS: view.ShowBookmarksDialog(); break;
    case ID_FILE_SAVE_AS: session->OnFileSaveAs(); break;
    default: event.Skip(); break;
    }
}

void MainFrameEditCommands::OnUpdatePaneCommand(wxUpdateUIEvent& event)
{
    // Copy goes to a focused path box first, whatever the session's panes could copy: so is it offered.
    if (event.GetId() == ID_EDIT_COPY && FocusedPathBox()) {
        event.Enable(true);
        return;
    }
    if (event.GetId() == ID_FILE_SAVE_AS) {
        vdMDIChildFrame* active = m_frame.GetActiveSessionFrame();
        // A binary or table session's follows its active pane or side, by the command rules.
        if (active &&
            (korta_util::IsBSModes(active->GetCompareMode()) || korta_util::IsTableMode(active->GetCompareMode()))) {
            m_frame.OnUpdateDefaultCommand(event);
            return;
        }
    }
    vdMDIChildFrame* session = PaneCommandSession();
    if (session && korta_util::IsTableMode(session->GetCompareMode()) &&
        (event.GetId() == ID_EDIT_COPY || event.GetId() == ID_EDIT_ADD_BOOKMARK ||
         event.GetId() == ID_EDIT_DELETE_BOOKMARK))
        event.Enable(event.GetId() == ID_EDIT_COPY ? TableEditCommand(ID_EDIT_COPY, false)
                                                   : session->View<vdTableView>().IsTableBookmarkCommandEnabled(
                                                         event.GetId() == ID_EDIT_DELETE_BOOKMARK));
    else if (session && event.GetId() == ID_EDIT_COPY)
        event.Enable(session->TextView().HasSelection());
    else
        event.Enable(session != nullptr);
}
