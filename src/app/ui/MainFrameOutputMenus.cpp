// The output pane's writing and its context menu, the context menu of a session tab, the about box and the help.
// A tab's close items are the Session menu's commands, so they ask to save and wait for running work as those do.
#include <iterator>
#include <memory>

#include <wx/menu.h>
#include <wx/utils.h>

#include "app/ui/AboutBox.h"
#include "app/ui/OutputPane.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/ui/Clipboard.h"

namespace {

// The menu ids no other handler of the frame answers: closing sessions, and the output pane's context menu.
enum FrameMenuId : int {
    kCloseActiveSession = 2,
    kCloseAllSessions = 3,
    kCloseAllButActive = 4,
    kHideOutput = 1000,
    kClearActiveOutput = 1001,
    kClearAllOutput = 1002,
    kCopyOutput = 1003,
    kScrollOutput = 1004,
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
    m_pOutputPane->SetListMenu([this] {
        std::unique_ptr<wxMenu> menu(CreateOutputMenu());
        PopupMenu(menu.get());
    });
    GetNotebook()->Bind(wxEVT_AUINOTEBOOK_TAB_RIGHT_UP, &VeldaneXFrame::OnNotebookTabRightUp, this);
}

void VeldaneXFrame::OnSetOutputData(wxCommandEvent& event)
{
    const std::unique_ptr<stPostMessageParams> params(static_cast<stPostMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!params)
        return;
    const std::unique_ptr<wxString> text(reinterpret_cast<wxString*>(params->lParam));
    constexpr std::uint64_t kGitCommandOutput = 8;
    constexpr std::uint64_t kGitResult = 10;
    if (text && (params->wParam == kGitCommandOutput || params->wParam == kGitResult))
        WriteToOutput(*text, nullptr, false);
}

void VeldaneXFrame::OnAbout(wxCommandEvent&)
{
    dlgAbout about(nullptr, dlgAbout::kId, _("About..."));
    about.ShowModal();
}

void VeldaneXFrame::WriteToOutput(const wxString& text, OUTWINSTRUCT* outwinstruct, bool bJustAddString)
{
    if (!m_pOutputPane)
        return;
    if (vdConfig::Instance()->AlwaysDisplayOutputWindow()) {
        wxAuiPaneInfo& pane = m_auiManager->GetPane(_("Output Window"));
        // An auto-hidden pane stays in its side bar: laying the frame out on every line would change nothing.
        if (pane.IsOk() && pane.window && !pane.IsShown() && !vdxAuiManager::IsAutoHide(pane)) {
            pane.BestSize(pane.window->GetSize()).Show();
            m_auiManager->Update();
        }
    }
    m_pOutputPane->WriteToOutput(text, outwinstruct, bJustAddString, m_bIsScrollOutChecked);
}

bool VeldaneXFrame::OnOutputWinCopy()
{
    return m_pOutputPane && korta_util::CopyFunctionS(m_pOutputPane->GetText()) == 1;
}

wxMenu* VeldaneXFrame::CreateOutputMenu() const
{
    auto* menu = new wxMenu;
    menu->Append(kHideOutput, _("Hide Output Window"));
    menu->Append(kClearActiveOutput, _("Clear Output: Active Session"));
    menu->Append(kClearAllOutput, _("Clear Output: All Sessions"));
    menu->Append(kCopyOutput, _("Copy To Clipboard"));
    menu->AppendCheckItem(kScrollOutput, _("Scroll Output"), _("Scroll Output"));
    menu->Check(kScrollOutput, m_bIsScrollOutChecked);
    return menu;
}

void VeldaneXFrame::OnMenuCommand(wxCommandEvent& event)
{
    // The last menu row of the frame's table: whatever reaches it stops here, so no command of the frame's
    // menus and toolbars falls through to the toolkit's own handlers or to the application object.
    vdConfig* config = vdConfig::Instance();
    switch (event.GetId()) {
    // The session closes keep their prompts: a session with unsaved edits is never dropped unasked.
    case kCloseActiveSession:
        if (GetActiveSession())
            m_sessionNotebook->CloseSessionByNum(GetNotebook()->GetSelection(), nullptr, true);
        break;
    case kCloseAllSessions: CloseAllSessionsForLoad(); break;
    case kCloseAllButActive: m_sessionNotebook->CloseSessionsFromLast(true, false); break;
    case kHideOutput: {
        // The menu flips the pane: hidden while the setting said "always display", shown again after.
        wxAuiPaneInfo& pane = m_auiManager->GetPane(_("Output Window"));
        if (pane.IsOk() && pane.window) {
            pane.BestSize(pane.window->GetSize()).Show(!config->AlwaysDisplayOutputWindow());
            m_auiManager->Update();
            config->SetAlwaysDisplayOutputWindow(!config->AlwaysDisplayOutputWindow());
        }
        break;
    }
    case kClearActiveOutput: ClearOutputWindow(false); break;
    case kClearAllOutput: ClearOutputWindow(true); break;
    case kCopyOutput: OnOutputWinCopy(); break;
    case kScrollOutput: m_bIsScrollOutChecked = !m_bIsScrollOutChecked; break;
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
