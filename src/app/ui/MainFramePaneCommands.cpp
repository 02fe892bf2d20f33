// VeldaneXFrame: find, go to a line, copy, bookmarks and Save As, handed to the session of the selected tab,
// and their enabled states. With no session that can take them they are off and do nothing. Copy, cut, paste and
// select-all belong to a path box of that session while it has the focus.
#include "app/ui/VeldaneXFrame.h"

#include <wx/textentry.h>

#include "commands/CommandIds.h"
#include "session/ui/MDIChildFrame.h"
#include "widgets/ui/VDXEditCtrlEx.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

// The commands of this file: the pane-list commands and Save As.
const int kPaneCommands[] = {
    ID_EDIT_FIND,     ID_EDIT_GO_TO_LINE_COLUMN, ID_EDIT_COPY,    ID_EDIT_ADD_BOOKMARK,
    ID_EDIT_DELETE_BOOKMARK, ID_NEXT_BOOKMARK,   ID_PREV_BOOKMARK, ID_EDIT_BOOKMARKS, ID_FILE_SAVE_AS,
};

// The clipboard commands only a focused path box takes.
const int kPathBoxCommands[] = {ID_EDIT_CUT, ID_EDIT_PASTE, ID_EDIT_SELECTALL};

} // namespace

void VeldaneXFrame::BindPaneCommands()
{
    for (int id : kPaneCommands) {
        Bind(wxEVT_MENU, &VeldaneXFrame::OnPaneCommand, this, id);
        Bind(wxEVT_UPDATE_UI, &VeldaneXFrame::OnUpdatePaneCommand, this, id);
    }
    for (int id : kPathBoxCommands) {
        Bind(wxEVT_MENU, &VeldaneXFrame::OnPathBoxCommand, this, id);
        Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(FocusedPathBox() != nullptr); }, id);
    }
}

vdxComboBox* VeldaneXFrame::FocusedPathBox() const
{
    vdxComboBox* box = nullptr;
    const vdMDIChildFrame* session = GetActiveSessionFrame();
    return session && session->IsComboFocused(&box) ? box : nullptr;
}

void VeldaneXFrame::OnPathBoxCommand(wxCommandEvent& event)
{
    vdxComboBox* box = FocusedPathBox();
    if (!box) {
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

vdMDIChildFrame* VeldaneXFrame::PaneCommandSession() const
{
    vdMDIChildFrame* session = GetActiveSessionFrame();
    return session && session->CanUsePaneCommands() ? session : nullptr;
}

void VeldaneXFrame::OnPaneCommand(wxCommandEvent& event)
{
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
    vdMDIChildFrame* session = PaneCommandSession();
    if (!session) {
        event.Skip();
        return;
    }
    switch (event.GetId()) {
    case ID_EDIT_FIND: session->ShowFindDialog(); break;
    case ID_EDIT_GO_TO_LINE_COLUMN: session->ShowGoToLineDialog(); break;
    case ID_EDIT_COPY: session->CopySelectedText(); break;
    case ID_EDIT_ADD_BOOKMARK: session->AddBookmark(session->GetActiveView()); break;
    case ID_EDIT_DELETE_BOOKMARK: session->DeleteBookmark(session->GetActiveView()); break;
    case ID_NEXT_BOOKMARK: session->GoToBookmark(true); break;
    case ID_PREV_BOOKMARK: session->GoToBookmark(false); break;
    case ID_EDIT_BOOKMARKS: session->ShowBookmarksDialog(); break;
    case ID_FILE_SAVE_AS: session->OnFileSaveAs(); break;
    default: event.Skip(); break;
    }
}

void VeldaneXFrame::OnUpdatePaneCommand(wxUpdateUIEvent& event)
{
    vdMDIChildFrame* session = PaneCommandSession();
    if (session && event.GetId() == ID_EDIT_COPY)
        event.Enable(session->HasSelection());
    else
        event.Enable(session != nullptr);
}
