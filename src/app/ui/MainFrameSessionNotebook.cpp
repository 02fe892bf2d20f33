// MainFrameSessionNotebook: the notebook of session tabs: new and defined sessions, the tab chosen, renamed,
// saved and closed, the tabs' menus, pictures and place, and the sessions closed one by one.
#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/MainFrameStartPage.h"
#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/VeldaneXFrame.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <vector>
#include <wx/aui/auibook.h>
#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/statbmp.h>
#include <wx/statusbr.h>
#include <wx/textdlg.h>
#include <wx/utils.h>

#include "app/FileExtensions.h"
#include "app/TakeSrcKeepTarget.h"
#include "app/ui/AboutBox.h"
#include "app/ui/MainFrameClosing.h"
#include "app/ui/MainFrameEditCommands.h"
#include "app/ui/MainFrameFolderCommands.h"
#include "app/ui/MainFrameGitBlame.h"
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/MainFrameGitVersions.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/MainFramePrint.h"
#include "app/ui/MainFrameRemote.h"
#include "app/ui/MainFrameStatusBar.h"
#include "app/ui/MainFrameSessionHost.h"
#include "app/ui/MainFrameToolCommands.h"
#include "app/ui/MainFrameViewCommands.h"
#include "app/ui/MainFrameViewSwitches.h"
#include "app/ui/OutputPane.h"
#include "app/ui/ProgramGit.h"
#include "app/ui/VeldaneXApp.h"
#include "commands/CommandIds.h"
#include "commands/ui/MainMenus.h"
#include "config/Config.h"
#include "folders/ui/PlaceListCtrl.h"
#include "folders/ui/PlacesLoadMenu.h"
#include "folders/ui/PlacesPanel.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/files/FileTests.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/Prompt.h"
#include "foundation/services/SessionContext.h"
#include "foundation/services/UiScale.h"
#include "foundation/system/SiblingPrograms.h"
#include "foundation/text/HexCodec.h"
#include "foundation/ui/Clipboard.h"
#include "foundation/ui/MessageBox.h"
#include "foundation/ui/WindowMessageSink.h"
#include "foundation/ui/WindowMessages.h"
#include "git/GitWrapper.h"
#include "git/ui/GitPanes.h"
#include "model/CompareModes.h"
#include "panes/ui/FilePreviewNB.h"
#include "panes/ui/LegendAndFiltersNB.h"
#include "session/OpenSession.h"
#include "session/SessionDetails.h"
#include "session/SessionProp.h"
#include "session/SessionSetup.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionPage.h"
#include "sessionframe/ui/SessionTreeCtrl.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "text/TextModes.h"
#include "themes/ui/KortaDockArt.h"
#include "themes/ui/KortaTabArt.h"
#include "themes/ui/KortaToolBarArt.h"
#include "widgets/ui/BmpProvider.h"
#include "widgets/ui/DeferredPane.h"
#include "widgets/ui/VdxStatusBar.h"

namespace {

// Tabs split, moved, scrolled and each with its close button.
constexpr long kSessionTabsStyle =
    wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS | wxAUI_NB_CLOSE_ON_ALL_TABS;

// What each new-session command opens: mode, and for the Git commands a fixed special title and flags.
struct NewSessionCommand {
    int id;
    int mode;
    // When set, the special value of the row wins and the integer in the event is ignored.
    bool fixedSpecial; // else the command event's integer selects the title
    int special;
    // Handed to NewSessionMode for every command; the rows that are not for Git keep it at 0.
    unsigned gitFlags;
};

// OpenSessionCommandFor goes the other way, from mode to command id, so the two must agree: a mode
// sent through a command comes back as the number in this table. A new row also needs its entries
// in the event table. The two Git rows share mode 9 and differ only in title and flags.
constexpr NewSessionCommand kNewSessionCommands[] = {
    {ID_SESSION_NEW_SESSION_TEXT_MODE, 3, false, 0, 0},
    {ID_SESSION_NEW_SESSION_TEXT_MODE_THREE_WAY, 4, false, 0, 0},
    {ID_SESSION_NEW_SESSION_BINARY_FAST, 5, false, 0, 0},
    {ID_SESSION_NEW_SESSION_BINARY_SMART, 6, false, 0, 0},
    {ID_SESSION_NEW_SESSION_FOLDER, 1, false, 0, 0},
    {ID_SESSION_NEW_SESSION_FOLDER_THREE_WAY, 2, false, 0, 0},
    {ID_SESSION_NEW_SESSION_FOLDER_SYNC, 7, false, 0, 0},
    {ID_SESSION_NEW_SESSION_TABLE, 8, false, 0, 0},
    {KORTA_NEW_GITMODE_C, 9, true, 8, 48},
    {KORTA_NEW_GITMODE_V, 9, true, 32, 35},
};

// The result points into the constant table and stays valid for the whole run; null means the id
// is no new-session command, which callers also use as a plain yes or no test.
const NewSessionCommand* FindNewSessionCommand(int id)
{
    for (const auto& c : kNewSessionCommands)
        if (c.id == id)
            return &c;
    return nullptr;
}

// An id added here is accepted by IsSessionCommand and RunSessionCommand, but it also needs a case
// in OnDefineSessionCommand, or the command is taken and nothing happens.
constexpr int kDefineSessionCommands[] = {
    ID_SESSION_DEFINE_SESSION_TEXT_MODE,        ID_SESSION_DEFINE_SESSION_BINARY_MODE,
    ID_SESSION_DEFINE_SESSION_BINARY_SMART_MODE, ID_SESSION_DEFINE_SESSION_FOLDER_MODE,
    ID_SESSION_DEFINE_SESSION_FOLDER_SYNC,      ID_SESSION_DEFINE_SESSION_TABLE_MODE,
};

bool IsDefineSessionCommand(int id)
{
    return std::find(std::begin(kDefineSessionCommands), std::end(kDefineSessionCommands), id) !=
           std::end(kDefineSessionCommands);
}


// The new-session command a mode is asked for with, and the integer it carries.
std::pair<int, int> OpenSessionCommandFor(int nMode, int iSpecial)
{
    // Only the two-way folder and text commands carry the special value on. The Git ones choose
    // their command by it instead: mode VD_MODE_GIT with 32 gives KORTA_NEW_GITMODE_V and 0, and
    // the table row then supplies title 32 and flags 35. For Git, anything but 8 ends in that same
    // command.
    switch (nMode) {
    case VD_MODE_FOLDER: return {ID_SESSION_NEW_SESSION_FOLDER, iSpecial};
    case VD_MODE_FOLDER_3WAY: return {ID_SESSION_NEW_SESSION_FOLDER_THREE_WAY, 0};
    case VD_MODE_TEXT_3WAY: return {ID_SESSION_NEW_SESSION_TEXT_MODE_THREE_WAY, 0};
    case VD_MODE_BINARY_FAST: return {ID_SESSION_NEW_SESSION_BINARY_FAST, 0};
    case VD_MODE_BINARY_SMART: return {ID_SESSION_NEW_SESSION_BINARY_SMART, 0};
    case VD_MODE_FOLDER_SYNC: return {ID_SESSION_NEW_SESSION_FOLDER_SYNC, 0};
    case VD_MODE_TABLE: return {ID_SESSION_NEW_SESSION_TABLE, 0};
    case VD_MODE_GIT: return {iSpecial == 8 ? KORTA_NEW_GITMODE_C : KORTA_NEW_GITMODE_V, 0};
    // A mode not listed above opens a text session, so a caller always gets a usable command.
    default: return {ID_SESSION_NEW_SESSION_TEXT_MODE, iSpecial};
    }
}

} // namespace


// clang-format off
wxBEGIN_EVENT_TABLE(MainFrameSessionNotebook, wxEvtHandler)
    EVT_COMMAND(wxID_ANY, vdxEVT_CLOSE_SESSION_EVENT, MainFrameSessionNotebook::OnCloseSession)
    EVT_MENU(ID_WINDOW_NEXT_SESSION_TAB, MainFrameSessionNotebook::OnNextSessionTab)
    EVT_MENU(ID_WINDOW_PREVIOUS_SESSION_TAB, MainFrameSessionNotebook::OnPreviousSessionTab)
    EVT_MENU(ID_SESSION_NEW_SESSION_TEXT_MODE, MainFrameSessionNotebook::OnNewSessionCommand)
    EVT_MENU(ID_SESSION_NEW_SESSION_TEXT_MODE_THREE_WAY, MainFrameSessionNotebook::OnNewSessionCommand)
    EVT_MENU(ID_SESSION_NEW_SESSION_BINARY_FAST, MainFrameSessionNotebook::OnNewSessionCommand)
    EVT_MENU(ID_SESSION_NEW_SESSION_BINARY_SMART, MainFrameSessionNotebook::OnNewSessionCommand)
    EVT_MENU(ID_SESSION_NEW_SESSION_FOLDER, MainFrameSessionNotebook::OnNewSessionCommand)
    EVT_MENU(ID_SESSION_NEW_SESSION_FOLDER_THREE_WAY, MainFrameSessionNotebook::OnNewSessionCommand)
    EVT_MENU(ID_SESSION_NEW_SESSION_FOLDER_SYNC, MainFrameSessionNotebook::OnNewSessionCommand)
    EVT_MENU(ID_SESSION_NEW_SESSION_TABLE, MainFrameSessionNotebook::OnNewSessionCommand)
    EVT_MENU(KORTA_NEW_GITMODE_C, MainFrameSessionNotebook::OnNewSessionCommand)
    EVT_MENU(KORTA_NEW_GITMODE_V, MainFrameSessionNotebook::OnNewSessionCommand)
    EVT_UPDATE_UI(ID_SESSION_NEW_SESSION_TEXT_MODE, MainFrameSessionNotebook::OnUpdateAlwaysEnabled)
    EVT_UPDATE_UI(ID_SESSION_NEW_SESSION_TEXT_MODE_THREE_WAY, MainFrameSessionNotebook::OnUpdateAlwaysEnabled)
    EVT_UPDATE_UI(ID_SESSION_NEW_SESSION_BINARY_FAST, MainFrameSessionNotebook::OnUpdateAlwaysEnabled)
    EVT_UPDATE_UI(ID_SESSION_NEW_SESSION_BINARY_SMART, MainFrameSessionNotebook::OnUpdateAlwaysEnabled)
    EVT_UPDATE_UI(ID_SESSION_NEW_SESSION_FOLDER, MainFrameSessionNotebook::OnUpdateAlwaysEnabled)
    EVT_UPDATE_UI(ID_SESSION_NEW_SESSION_FOLDER_THREE_WAY, MainFrameSessionNotebook::OnUpdateAlwaysEnabled)
    EVT_UPDATE_UI(ID_SESSION_NEW_SESSION_FOLDER_SYNC, MainFrameSessionNotebook::OnUpdateAlwaysEnabled)
    EVT_UPDATE_UI(ID_SESSION_NEW_SESSION_TABLE, MainFrameSessionNotebook::OnUpdateAlwaysEnabled)
    EVT_UPDATE_UI(KORTA_NEW_GITMODE_C, MainFrameSessionNotebook::OnUpdateAlwaysEnabled)
    EVT_UPDATE_UI(KORTA_NEW_GITMODE_V, MainFrameSessionNotebook::OnUpdateAlwaysEnabled)
    EVT_MENU(ID_SESSION_RENAME_SESSION, MainFrameSessionNotebook::OnRenameSession)
    EVT_MENU(ID_SESSION_SAVE_ACTIVE_SESSION, MainFrameSessionNotebook::OnSaveActiveSession)
    EVT_MENU(ID_SESSION_GROUP_AND_SAVE_ALL, MainFrameSessionNotebook::OnGroupAndSaveAll)
    EVT_MENU(ID_SESSION_DEFINE_SESSION_TEXT_MODE, MainFrameSessionNotebook::OnDefineSessionCommand)
    EVT_MENU(ID_SESSION_DEFINE_SESSION_BINARY_MODE, MainFrameSessionNotebook::OnDefineSessionCommand)
    EVT_MENU(ID_SESSION_DEFINE_SESSION_BINARY_SMART_MODE, MainFrameSessionNotebook::OnDefineSessionCommand)
    EVT_MENU(ID_SESSION_DEFINE_SESSION_FOLDER_MODE, MainFrameSessionNotebook::OnDefineSessionCommand)
    EVT_MENU(ID_SESSION_DEFINE_SESSION_FOLDER_SYNC, MainFrameSessionNotebook::OnDefineSessionCommand)
    EVT_MENU(ID_SESSION_DEFINE_SESSION_TABLE_MODE, MainFrameSessionNotebook::OnDefineSessionCommand)
    EVT_UPDATE_UI(ID_SESSION_DEFINE_SESSION_TEXT_MODE, MainFrameSessionNotebook::OnUpdateAlwaysEnabled)
    EVT_UPDATE_UI(ID_SESSION_DEFINE_SESSION_BINARY_MODE, MainFrameSessionNotebook::OnUpdateAlwaysEnabled)
    EVT_UPDATE_UI(ID_SESSION_DEFINE_SESSION_BINARY_SMART_MODE, MainFrameSessionNotebook::OnUpdateAlwaysEnabled)
    EVT_UPDATE_UI(ID_SESSION_DEFINE_SESSION_FOLDER_MODE, MainFrameSessionNotebook::OnUpdateAlwaysEnabled)
    EVT_UPDATE_UI(ID_SESSION_DEFINE_SESSION_FOLDER_SYNC, MainFrameSessionNotebook::OnUpdateAlwaysEnabled)
    EVT_UPDATE_UI(ID_SESSION_DEFINE_SESSION_TABLE_MODE, MainFrameSessionNotebook::OnUpdateAlwaysEnabled)
    EVT_MENU(ID_SESSION_PROPERTIES, MainFrameSessionNotebook::OnSessionProperties)
    EVT_MENU(ID_SESSION_CLOSE_ACTIVE_SESSION, MainFrameSessionNotebook::OnCloseActiveSession)
    EVT_MENU(ID_SESSION_CLOSE_ALL_SESSIONS, MainFrameSessionNotebook::OnCloseAllSessions)
    EVT_MENU(ID_SESSION_CLOSE_ALL_EXCEPT_THIS, MainFrameSessionNotebook::OnCloseAllExceptThis)
    EVT_UPDATE_UI(ID_OPTIONS_SPECIFY_EXTENSIONS, MainFrameSessionNotebook::OnUpdateAlwaysEnabled)
    EVT_UPDATE_UI(ID_EDIT_PREFERENCES, MainFrameSessionNotebook::OnUpdateAlwaysEnabled)
wxEND_EVENT_TABLE()
// clang-format on

bool MainFrameSessionNotebook::IsSessionCommand(int id) { return FindNewSessionCommand(id) || IsDefineSessionCommand(id); }

// Only builds the event; SendOpenSessionEvent or the caller delivers it. The integer carried is
// the one OnNewSessionCommand later reads as the special title.
wxCommandEvent MainFrameSessionNotebook::OpenSessionCommand(int nMode, int iSpecialCompareMode)
{
    const auto [id, carried] = OpenSessionCommandFor(nMode, iSpecialCompareMode);
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetInt(carried);
    return command;
}

void MainFrameSessionNotebook::RunSessionCommand(wxCommandEvent& event)
{
    // Handlers are called directly here, not through the event table, so this works for an event
    // that did not come from a menu. The two groups of ids are tried in turn, and an id from
    // neither falls through to a text session.
    if (IsDefineSessionCommand(event.GetId())) {
        OnDefineSessionCommand(event);
        return;
    }
    if (FindNewSessionCommand(event.GetId())) {
        OnNewSessionCommand(event);
        return;
    }
    // A new event is needed because OnNewSessionCommand looks the command up by id and would
    // merely skip an unknown one. The integer is copied over so that the special title is not
    // lost.
    wxCommandEvent text(wxEVT_MENU, ID_SESSION_NEW_SESSION_TEXT_MODE);
    text.SetInt(event.GetInt());
    OnNewSessionCommand(text);
}

void MainFrameSessionNotebook::SendOpenSessionEvent(int nMode, int iSpecialCompareMode)
{
    // At this limit the request is dropped silently, while OpenSessionTab has its own limit,
    // kMaxSessionTabs, and tells the user about it.
    if (m_frame.GetSessionsCount() >= kMaxHandedOverSessions)
        return;
    wxCommandEvent command = OpenSessionCommand(nMode, iSpecialCompareMode);
    command.SetEventObject(&m_frame);
    // ProcessEvent handles the command before it returns, unlike a queued event, so a caller
    // sending several requests has each one handled before the next count is taken.
    m_frame.GetEventHandler()->ProcessEvent(command);
}

void MainFrameSessionNotebook::OnNewSessionCommand(wxCommandEvent& event)
{
    // The event table sends only ids from kNewSessionCommands here, but RunSessionCommand calls
    // this directly as well, so an unknown id is passed on rather than trusted to have a row.
    const NewSessionCommand* c = FindNewSessionCommand(event.GetId());
    if (!c) {
        event.Skip();
        return;
    }
    // The Git rows bring their own title; for the others the event's integer chooses it, which is
    // 0 when the command comes from a plain menu click.
    m_frame.NewSessionMode(c->mode, c->fixedSpecial ? c->special : event.GetInt(), c->gitFlags, nullptr, -1);
}

void MainFrameSessionNotebook::OnUpdateAlwaysEnabled(wxUpdateUIEvent& event) { event.Enable(true); }

void MainFrameSessionNotebook::OnNotebookPageChanged(wxAuiNotebookEvent& event)
{
    // Skipped at once so that the page change goes on to other handlers on every path, including
    // the early return below.
    event.Skip();
    // The frame must learn of the new tab first; GetActiveSession and everything after it work on
    // the session this call settles.
    m_frame.SyncActiveSession();
    vdOpenSession* session = m_frame.GetActiveSession();
    if (!session)
        return;
    // The Output pane shows the summary of the session on top, when it has one.
    if (vdxOutputPane* output = m_frame.DockedPanes().GetOutputPane()) {
        // Cleared before the flag is looked at, so the text of the previous tab goes even when the
        // new session has an empty pane or no summary.
        output->Clear(false);
        if (!session->m_bIsOutputWndClear)
            if (const wxString summary = session->UpdateOutputWindow(0); !summary.empty())
                m_frame.DockedPanes().WriteToOutput(summary, nullptr, false);
    }
    if (vdMDIChildFrame* frame = m_frame.GetActiveSessionFrame()) {
        // A session that was behind another tab missed the frame's size changes; its panes take their
        // orientation again at the size they have now.
        frame->SendSizeEvent();
        // The current orientation is applied again, not changed: a vertical session stays vertical
        // and a horizontal one horizontal.
        if (frame->GetVerticalMode())
            frame->ViewVertical(false, 1, false);
        else
            frame->ViewHorizontal(false, 1, false);
    }
    // Fields first, then the widths for this mode, the same order as in UpdateStatusBarOnResult.
    m_frame.StatusBar().UpdateStatusBar(0, false);
    m_frame.StatusBar().SetStatusWidthOnMode(session->GetCompareMode(), false);
    m_frame.m_menus->UpdateActiveSessionMenus();
    // The session checks the dates of its files once the tab change is done.
    wxCommandEvent detect(vdxEVT_DETECT_FILE_CHANGE, -1);
    detect.SetClientData(session);
    m_frame.GetEventHandler()->AddPendingEvent(detect);
    // This message names the session by its id, not by a pointer, and is posted so that it is
    // handled after the current event.
    korta_util::PostMessage(&m_frame, vdxWM_UPDATE_STATUS_BAR, static_cast<unsigned long long>(session->GetSessionId()),
                            0);
}

void MainFrameSessionNotebook::OnRenameSession(wxCommandEvent& event)
{
    event.Skip();
    vdOpenSession* session = m_frame.GetActiveSession();
    if (!session)
        return;
    // The dialog opens with the present title filled in; any answer but OK leaves the session and
    // the tree alone.
    wxTextEntryDialog dialog(&m_frame, _("Enter new name for session:"), _("Rename Session"), session->GetSessionTitle(),
                             wxOK | wxCANCEL);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // The title is set before GetSettings is called, so the settings handed to the tree already
    // hold the new name. In the other order the tree would receive the old one.
    session->SetSessionTitle(dialog.GetValue(), false);
    if (vdxSessionTreeCtrl* tree = m_frame.DockedPanes().GetSessionTree())
        tree->UpdateTreeItemText(session->GetSettings(false));
}

void MainFrameSessionNotebook::OnSaveActiveSession(wxCommandEvent& event)
{
    vdOpenSession* session = m_frame.GetActiveSession();
    vdxSessionTreeCtrl* tree = m_frame.DockedPanes().GetSessionTree();
    // The command needs both an active session and the session tree; lacking either, it is passed
    // on to other handlers.
    if (!session || !tree) {
        event.Skip();
        return;
    }
    // The tree fills this in. If it stays empty, the session keeps the identity it had instead of
    // having it overwritten with nothing.
    wxString uuid;
    tree->SaveActiveSession(session->GetSettings(false), &uuid);
    if (!uuid.empty())
        session->UpdateSessionGUID(uuid);
}

void MainFrameSessionNotebook::OnDefineSessionCommand(wxCommandEvent& event)
{
    vdxSessionTreeCtrl* tree = m_frame.DockedPanes().GetSessionTree();
    if (!tree)
        return;
    // The tree is told the kind of session through a translated text. Both event-table commands
    // and RunSessionCommand end here, and an id without a case adds nothing.
    switch (event.GetId()) {
    case ID_SESSION_DEFINE_SESSION_TEXT_MODE: tree->AddNewSession(_("Text Mode | Text Mode")); break;
    case ID_SESSION_DEFINE_SESSION_BINARY_MODE:
        tree->AddNewSession(_("Binary Fast Mode | Binary Fast Mode"));
        break;
    case ID_SESSION_DEFINE_SESSION_BINARY_SMART_MODE:
        tree->AddNewSession(_("Binary Smart Mode | Binary Smart Mode"));
        break;
    case ID_SESSION_DEFINE_SESSION_FOLDER_MODE: tree->AddNewSession(_("Folder Mode | Folder Mode")); break;
    case ID_SESSION_DEFINE_SESSION_FOLDER_SYNC:
        tree->AddNewSession(_("Folder Sync Mode | Folder Sync Mode"));
        break;
    case ID_SESSION_DEFINE_SESSION_TABLE_MODE: tree->AddNewSession(_("Table Mode | Table Mode")); break;
    default: break;
    }
}

void MainFrameSessionNotebook::OnSessionProperties(wxCommandEvent& event)
{
    vdOpenSession* session = m_frame.GetActiveSession();
    vdxSessionTreeCtrl* tree = m_frame.DockedPanes().GetSessionTree();
    if (!session || !tree) {
        event.Skip();
        return;
    }
    tree->OpenSessionPropertiesDialog(session, true);
}

void MainFrameSessionNotebook::OnGroupAndSaveAll(wxCommandEvent& event)
{
    event.Skip();
    // The count is tested before the tree is fetched, so with no session open the command does not
    // leave an empty group behind.
    if (vdxSessionTreeCtrl* tree = m_frame.GetSessionsCount() > 0 ? m_frame.DockedPanes().GetSessionTree() : nullptr)
        tree->AddAllSessionsToNewGroup(m_frame.GetAllOpenSessionsProp_Instance());
}

int MainFrameSessionNotebook::OpenSessionTab(const stNewSessionRequest& request, vdOpenSession** ppSession)
{
    // Cleared before the first check, so a caller that gets 0 back also finds a null session,
    // never a leftover pointer.
    if (ppSession)
        *ppSession = nullptr;
    if (m_frame.GetSessionsCount() >= kMaxSessionTabs) {
        korta_util::VDxMessageBox(_("You have reached the maximum session count."), _("Veldane"), wxOK | wxCENTRE);
        return 0;
    }
    // The request may still fail after the limit test; with no page made, nothing in the frame has
    // to be undone here.
    wxAuiMDIChildFrame* page = m_frame.MakeSession(request);
    if (!page)
        return 0;
    // The picture is set by page index, so the page has to be in the notebook already;
    // SetSessionTabImage does nothing for a page it cannot find there.
    SetSessionTabImage(page, request.iMode);
    // The page is a window type, and the session is another base of the same object, so the cast
    // crosses between them and gives null if the page is no session.
    if (ppSession)
        *ppSession = dynamic_cast<vdOpenSession*>(page);
    // The menus are built for the active session, so the frame has to know the new one first.
    m_frame.SyncActiveSession();
    m_frame.m_menus->UpdateActiveSessionMenus();
    if (korta_util::IsDSModes(request.iMode) && request.iSpecialTitleId >= 0) {
        // A folder session lays its panes out only on a size change of the frame.
        const wxSize size = m_frame.GetSize();
        // Grown by one pixel each way and set back, since setting the size the frame already has
        // would bring no size event. A frame of 1000 by 700 goes to 1001 by 701 and returns. A
        // negative title id leaves this out.
        m_frame.SetSize(size + wxSize(1, 1));
        m_frame.SetSize(size);
    }
    if (m_frame.StartPage().IsNewSessionOptionShown())
        m_frame.StartPage().ShowNewSessionOption(false, false);
    m_frame.DockedPanes().ClearOutputWindow(false);
    return 1;
}

// The page is created with the frame as its parent and is not owned by the caller. It must be on
// the heap, as ReleaseSession ends it with Destroy and not with delete.
wxAuiMDIChildFrame* MainFrameSessionNotebook::MakeSessionPage(VeldaneXFrame* frame, const stNewSessionRequest& request)
{
    return new vdSessionPage(frame, request.iMode, request.sTitle, request.uiGitCreationFlags, request.iStatusIcon,
                             request.sSessionString, request.bOnStartup);
}

// Finds the window half of a session by comparing every page as a session. The session passed must
// not be null: a page that is no session also casts to null and would match it.
wxAuiMDIChildFrame* MainFrameSessionNotebook::GetSessionWindow(const vdOpenSession* session) const
{
    wxAuiNotebook* nb = m_frame.GetNotebook();
    for (size_t i = 0; nb && i < nb->GetPageCount(); ++i)
        if (dynamic_cast<vdOpenSession*>(nb->GetPage(i)) == session)
            return dynamic_cast<wxAuiMDIChildFrame*>(nb->GetPage(i));
    return nullptr;
}

// Replaces what the list held. Sessions already marked as processed are left out, so a caller that
// marks them as it goes gets only the rest on its next call.
void MainFrameSessionNotebook::GetOpenSessionList(std::list<vdOpenSession*>& sessionListOut) const
{
    sessionListOut.clear();
    for (int i = 0; i < m_frame.GetSessionsCount(); ++i)
        if (vdOpenSession* s = m_frame.GetSessionAt(i); s && !s->m_bSessionProcessed)
            sessionListOut.push_back(s);
}

// Unlike GetOpenSessionList, this takes processed sessions too; the settings come in the order of
// the session index.
std::list<wxString> MainFrameSessionNotebook::GetAllOpenSessionsSettings() const
{
    std::list<wxString> out;
    for (int i = 0; i < m_frame.GetSessionsCount(); ++i)
        if (vdOpenSession* s = m_frame.GetSessionAt(i))
            out.push_back(s->GetSettings(false));
    return out;
}

void MainFrameSessionNotebook::DelayedInitialization()
{
    // Only Git sessions are touched. Each of the three text panes may be missing, so each is
    // tested before its start-up work is run.
    m_frame.ForEachSessionFromLast([](vdMDIChildFrame& s) {
        if (!s.IsGitMode(0))
            return;
        for (vdxTextCompareFrm* pane :
             {s.TextView().m_pTxtCompareFrm1, s.TextView().m_pTxtCompareFrm2, s.TextView().m_pTxtCompareFrm3})
            if (pane)
                pane->DelayedInitialization();
    });
}

// Only the number counts; the other two parameters are accepted and not used.
void MainFrameSessionNotebook::CloseSessionByNum(int iNum, int*, bool) { CloseSessionAt(iNum); }

// Closes in two steps. CloseOneSession asks and may be refused, which leaves the tab open;
// ReleaseSession then takes the page away and asks nothing. An index without a session is ignored.
void MainFrameSessionNotebook::CloseSessionAt(int iNum)
{
    vdOpenSession* session = m_frame.GetSessionAt(iNum);
    if (!session || !CloseOneSession(session))
        return;
    // The session still counts at this point, so 1 means that the last one is going. Tested after
    // the release, the same condition would mean that one is left.
    if (m_frame.GetSessionsCount() == 1)
        m_frame.Closing().ShowEmptyFrame();
    ReleaseSession(session);
}

// The second half of a close, for a caller that has settled the unsaved work already, as
// OnCloseActiveSession does with CloseOneSession. Nothing is asked here any more.
void MainFrameSessionNotebook::CompleteSessionClosing(vdOpenSession* pSessionToClose)
{
    if (!pSessionToClose)
        return;
    pSessionToClose->m_bSessionClosed = 1;
    if (m_frame.GetSessionsCount() == 1)
        m_frame.Closing().ShowEmptyFrame();
    ReleaseSession(pSessionToClose);
}

// The steps are ordered so that a refusal costs nothing: the save questions come first, and
// history, outside tool and files are dealt with only after them. False means that the session
// must stay, and callers must not release it then.
bool MainFrameSessionNotebook::CloseOneSession(vdOpenSession* session)
{
    // Only the session being closed stops asking about its files; a refused close asks again.
    vdChangeDetectionHold hold(*session);
    const int mode = session->GetCompareMode();
    // Text and Git sessions are asked about their files, table sessions about their tables; the
    // remaining modes go straight on to the history.
    if ((korta_util::IsTSModes(mode, 0) || korta_util::IsGitMode(mode)) && !session->TryToSaveFiles(false))
        return false;
    if (korta_util::IsTableMode(mode) && !session->TryToSaveTables(false))
        return false;
    // The flag tells whether the paths are folders, which keeps them apart from file paths.
    session->WriteHistory(korta_util::IsDSModes(mode));
    // Comes after the save questions, because the exit status read there has to tell how the merge
    // was left.
    EndOutsideToolRun(session);
    return session->CloseSessionAndFiles();
}

// Takes the page of a closed session away, at once or later. Callers have settled unsaved work
// before, since no step here can be refused.
void MainFrameSessionNotebook::ReleaseSession(vdOpenSession* session)
{
    wxAuiMDIChildFrame* window = GetSessionWindow(session);
    // Marked closed before the frame looks for its active session again, so that code testing the
    // flag already sees this one as gone while its window still exists.
    session->m_bSessionClosed = 1;
    m_frame.SyncActiveSession();
    if (!window)
        return;
    // A worker still running reports to its session: the session goes only once the worker has stopped.
    if (session->IsCompareRunning(true, false)) {
        // Hidden now so that the user sees it go, while the object stays alive for the worker.
        // Both pointers are handed over, and the release is finished elsewhere once the worker
        // stops.
        window->Hide();
        m_frame.Closing().ReleaseWhenWorkerStops(session, window);
        return;
    }
    // Held to the end of the method, so that code taking the same lock meets the page either
    // complete or already released, not between the two calls.
    std::lock_guard<std::recursive_mutex> lock(m_frame.m_pagesLock);
    // Session and window are the same object seen through two bases, so the data has to go first:
    // after Destroy the session pointer must not be used.
    session->DeleteSessionData();
    window->Destroy();
}

// Does nothing for ordinary sessions. For one started by an outside tool, it sets the program's
// exit status and arranges for the frame to close after it.
void MainFrameSessionNotebook::EndOutsideToolRun(vdOpenSession* session)
{
    vdSessionSetup* setup = session->GetSessionSetup();
    vdSessionDetails* details = setup ? setup->GetSessionDetails() : nullptr;
    if (!details || !details->Git().IsOutsideToolSession())
        return;
    // Cleared first, so that a second call for the same session returns at the test above and does
    // not ask for another close.
    details->Git().SetOutsideToolSession(false);
    m_frame.Closing().SetOutsideToolRun();
    // The tool that started this run waits for it to end, and reads from its status whether the merge was saved.
    VeldaneXApp::SetExitStatus(details->Git().OutsideToolExitStatus());
    // The close is queued because the session is still in the middle of its own closing here;
    // closing the frame directly would re-enter that work. If the application is closing already,
    // no second request is made.
    if (!m_frame.Closing().IsClosing())
        m_frame.CallAfter([this] { m_frame.Close(false); });
}

// Goes from the last tab to the first. With sessions A, B and C, B active and bKeepActive set, C
// is closed and then A. A refusal stops the run and returns false; the sessions closed before it
// stay closed.
bool MainFrameSessionNotebook::CloseSessionsFromLast(bool bKeepActive)
{
    // The list is taken before the first session goes.
    std::vector<vdOpenSession*> sessions;
    // Noted before anything closes, because ReleaseSession makes the frame settle its active
    // session again, and the one to keep could then be a different one.
    vdOpenSession* active = m_frame.GetActiveSession();
    for (int i = m_frame.GetSessionsCount() - 1; i >= 0; --i)
        if (vdOpenSession* s = m_frame.GetSessionAt(i); s && !(bKeepActive && s == active))
            sessions.push_back(s);
    for (vdOpenSession* s : sessions) {
        // Each session is asked about and released before the next one is asked, so the user
        // answers for one session at a time.
        if (!CloseOneSession(s))
            return false;
        ReleaseSession(s);
    }
    return true;
}

void MainFrameSessionNotebook::OnCloseActiveSession(wxCommandEvent& event)
{
    vdOpenSession* session = m_frame.GetActiveSession();
    if (!session) {
        event.Skip();
        return;
    }
    // A changed table is asked about as a changed text is: Close Active Session and its key never drop it unasked.
    if (!CloseOneSession(session))
        return;
    // Releases the session that CloseOneSession has just agreed to close, and shows the empty
    // frame if it was the last.
    CompleteSessionClosing(session);
    event.Skip();
}

void MainFrameSessionNotebook::OnCloseAllSessions(wxCommandEvent& event)
{
    // The command goes on to other handlers only when all sessions were closed; a refusal ends it
    // here.
    if (m_frame.CloseAllSessionsForLoad())
        event.Skip();
}

void MainFrameSessionNotebook::OnCloseAllExceptThis(wxCommandEvent& event)
{
    // True also when the active session is the only one, as there is then nothing to refuse.
    if (CloseSessionsFromLast(true))
        event.Skip();
}

// Despite the event's name, this starts an attempt to close the whole application and does not
// look at which session sent it.
void MainFrameSessionNotebook::OnCloseSession(wxCommandEvent&) { m_frame.Closing().TryToCloseApplication(false); }

void MainFrameSessionNotebook::OnNotebookPageClose(wxAuiNotebookEvent& event)
{
    // A tab's close button asks every kind of session about its unsaved work, as a double click on the tab
    // does: a resolved Git conflict or a merged table is never dropped unasked. The notebook itself never
    // drops the page.
    event.Veto();
    const int page = event.GetSelection();
    // Queued so that the notebook has finished with the click before its page is destroyed.
    // CloseSessionAt then looks the session up by index and ignores an index that holds none.
    m_frame.CallAfter([this, page] { CloseSessionAt(page); });
}

void MainFrameSessionNotebook::OnNextSessionTab(wxCommandEvent&) { m_frame.ActivateNext(); }

void MainFrameSessionNotebook::OnPreviousSessionTab(wxCommandEvent&) { m_frame.ActivatePrevious(); }

// Gives a tab the picture of its mode and, for an overlay number of 0 or more, a small Git mark on
// it. If either picture is not available, the tab gets what there is without the mark.
void MainFrameSessionNotebook::SetSessionTabImage(const wxWindow* page, int iMode, int iGitOverlay)
{
    // A page that is null or not in the notebook gives a negative index, which must not reach
    // SetPageBitmap, where it would turn into a huge unsigned number.
    const int index = PageIndexOf(page);
    if (index < 0)
        return;
    int image = 0;
    korta_util::GetSessionModeTitleAndBitmap(iMode, &image);
    wxBitmap bitmap = vdBmpProvider::GetScaledBmp(image, korta_util::GetScale(), imagesNormal);
    if (iGitOverlay >= 0 && bitmap.IsOk()) {
        // The overlay is chosen to fit the scaled picture: 64 and up takes the large one, 32 to 63
        // the middle one, less the small one. With a side of 48 and an overlay 32 high, it is
        // drawn at y = 16, in the lower left corner.
        const int side = bitmap.GetHeight();
        const wxBitmap overlay = vdBmpProvider::GetGitOvrlBmp(
            iGitOverlay, side >= 64 ? sizeTypeGit64 : side >= 32 ? sizeTypeGit32 : sizeTypeGit16);
        if (overlay.IsOk()) {
            // Drawn on a copy: the provider's picture serves every tab of the mode.
            wxBitmap marked(bitmap.ConvertToImage());
            {
                // The inner scope ends the drawing context before the bitmap is used again; a
                // bitmap should not be selected into a context while it is handed on.
                wxMemoryDC dc(marked);
                dc.DrawBitmap(overlay, 0, side - overlay.GetHeight(), true);
            }
            bitmap = marked;
        }
    }
    m_frame.GetNotebook()->SetPageBitmap(static_cast<size_t>(index), bitmap);
}

int MainFrameSessionNotebook::PageIndexOf(const wxWindow* page) const
{
    wxAuiNotebook* nb = m_frame.GetNotebook();
    if (!nb || !page)
        return wxNOT_FOUND;
    // The notebook's lookup takes a non-const pointer but only compares it, so the cast changes
    // nothing. A page it does not hold gives wxNOT_FOUND, as the early return does.
    return nb->GetPageIndex(const_cast<wxWindow*>(page));
}

void MainFrameSessionNotebook::PlaceSessionTabs()
{
    wxAuiNotebook* sessions = m_frame.GetNotebook();
    if (!sessions)
        return;
    // Both place bits are removed before one is set; otherwise a change of the setting would leave
    // top and bottom set together. The other style bits, such as the close buttons, are kept as
    // they are.
    const long style = sessions->GetWindowStyleFlag() & ~static_cast<long>(wxAUI_NB_TOP | wxAUI_NB_BOTTOM);
    sessions->SetWindowStyleFlag(style | (vdConfig::Instance()->ShowSessionstabOnTheTop() ? wxAUI_NB_TOP
                                                                                          : wxAUI_NB_BOTTOM));
    // The new style moves the tabs only once the notebook is laid out again.
    sessions->Layout();
}

long MainFrameSessionNotebook::SessionNotebookStyle(bool bTabsOnTop)
{
    // Combines the fixed tab behaviour with exactly one place bit, the same choice that
    // PlaceSessionTabs makes later on a notebook that already exists.
    return kSessionTabsStyle | (bTabsOnTop ? wxAUI_NB_TOP : wxAUI_NB_BOTTOM);
}
