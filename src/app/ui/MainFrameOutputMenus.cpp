// The frame's last menu row, the context menu of a session tab, the about box and the help.
// A tab's close items are the Session menu's commands, so they ask to save and wait for running work as those do.
#include <iterator>
#include <memory>

#include <wx/menu.h>
#include <wx/utils.h>

#include "app/ui/AboutBox.h"
#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "foundation/services/ProgramEvents.h"

namespace {

// The menu ids no other handler of the frame answers: closing sessions (the output pane's context menu: its own).
enum FrameMenuId : int {
    kCloseActiveSession = 2,
    kCloseAllSessions = 3,
    kCloseAllButActive = 4,
};

const int kTabMenuNewSessions[] = {
    ID_SESSION_NEW_SESSION_TEXT_MODE,    ID_SESSION_NEW_SESSION_TEXT_MODE_THREE_WAY,
    ID_SESSION_NEW_SESSION_BINARY_FAST,  ID_SESSION_NEW_SESSION_BINARY_SMART,
    ID_SESSION_NEW_SESSION_FOLDER,       ID_SESSION_NEW_SESSION_FOLDER_THREE_WAY,
    ID_SESSION_NEW_SESSION_TABLE,        KORTA_NEW_GITMODE_C,
    KORTA_NEW_GITMODE_V,
};

} // namespace

void VeldaneXFrame::BindOutputAndTabMenus()
{
    m_dockedPanes->BindPaneHandlers();
    GetNotebook()->Bind(wxEVT_AUINOTEBOOK_TAB_RIGHT_UP, &VeldaneXFrame::OnNotebookTabRightUp, this);
}

void VeldaneXFrame::OnAbout(wxCommandEvent&)
{
    dlgAbout about(nullptr, dlgAbout::kId, _("About..."));
    about.ShowModal();
}

void VeldaneXFrame::OnMenuCommand(wxCommandEvent& event)
{
    // The last menu row of the frame's table: whatever reaches it stops here, so no command of the frame's
    // menus and toolbars falls through to the toolkit's own handlers or to the application object.
    if (m_dockedPanes->RunOutputMenuCommand(event.GetId()))
        return;
    switch (event.GetId()) {
    // The session closes keep their prompts: a session with unsaved edits is never dropped unasked.
    case kCloseActiveSession:
        if (GetActiveSession())
            m_sessionNotebook->CloseSessionAt(GetNotebook()->GetSelection());
        break;
    case kCloseAllSessions: CloseAllSessionsForLoad(); break;
    case kCloseAllButActive: m_sessionNotebook->CloseSessionsFromLast(true); break;
    default: break;
    }
}

wxMenu* VeldaneXFrame::CreateTabMenu() const
{
    auto* menu = new wxMenu;
    menu->Append(ID_SESSION_RENAME_SESSION, _("Rename"));
    menu->AppendSeparator();
    menu->Append(ID_SESSION_SAVE_ACTIVE_SESSION, _("Save Active Session"));
    menu->Append(ID_SESSION_CLOSE_ACTIVE_SESSION, _("Close Active Session"));
    menu->Append(ID_SESSION_CLOSE_ALL_SESSIONS, _("Close All Sessions"));
    menu->Append(ID_SESSION_CLOSE_ALL_EXCEPT_THIS, _("Close All Sessions Except This"));
    menu->Enable(ID_SESSION_CLOSE_ALL_EXCEPT_THIS, GetNotebook()->GetPageCount() >= 2);
    menu->Append(ID_SESSION_PROPERTIES, _("Session Properties..."));
    menu->AppendSeparator();
    auto* sessions = new wxMenu;
    const wxString labels[] = {_("Text"),         _("3-Way Text"), _("Binary (fast)"),
                               _("Binary (smart)"), _("Folder"),   _("3-Way Folder"),
                               _("Table"),        _("Git resolve conflicts"), _("Git diff versions")};
    for (size_t i = 0; i < std::size(kTabMenuNewSessions); ++i)
        sessions->Append(kTabMenuNewSessions[i], labels[i]);
    menu->AppendSubMenu(sessions, _("&New Session"));
    return menu;
}

void VeldaneXFrame::SelectTabForMenu(int iTab)
{
    wxAuiNotebook* notebook = GetNotebook();
    if (iTab < 0 || static_cast<size_t>(iTab) >= notebook->GetPageCount() || !GetSessionAt(iTab))
        return;
    // The menu's commands act on the session on top: the clicked one.
    notebook->SetSelection(static_cast<size_t>(iTab));
    notebook->GetPage(static_cast<size_t>(iTab))->SetFocus();
}

void VeldaneXFrame::OnNotebookTabRightUp(wxAuiNotebookEvent& event)
{
    SelectTabForMenu(event.GetSelection());
    std::unique_ptr<wxMenu> menu(CreateTabMenu());
    PopupMenu(menu.get());
}
