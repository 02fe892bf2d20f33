// Closing sessions from the menus and the tabs, and the application's exit sequence.
#include "app/ui/MainFrameClosing.h"

#include <map>
#include <vector>

#include <wx/timer.h>
#include <wx/weakref.h>

#include "app/ui/VeldaneXApp.h"
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/MainFrameNetManager.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/MainFrameStatusBar.h"
#include "app/ui/MainFrameToolCommands.h"
#include "app/ui/MainFrameStartPage.h"
#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/VeldaneXFrame.h"
#include "app/TakeSrcKeepTarget.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "folders/ui/PlaceListCtrl.h"
#include "folders/ui/PlacesPanel.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/ui/MessageBox.h"
#include "app/ui/ProgramGit.h"
#include "git/GitWrapper.h"
#include "git/ui/GitPanes.h"
#include "net/NetManager.h"
#include "session/OpenSession.h"
#include "session/SessionDetails.h"
#include "session/SessionSetup.h"
#include "session/SessionProp.h"
#include "sessionframe/ui/SessionTreeCtrl.h"

// Polls on the main thread, so that nothing blocks while workers and scans stop.
class MainFrameClosing::CloseWaits : public wxTimer {
public:
    // How often the frame looks whether what it waits for has stopped.
    static constexpr int kPollMs = 20;

    explicit CloseWaits(MainFrameClosing& closing) : closing_(closing) {}

    // A closed session kept with its window while its worker may still report to it.
    struct PendingRelease {
        vdOpenSession* session;
        wxWeakRef<wxWindow> window;
    };
    std::vector<PendingRelease> releases;
    // The application closes once no session is busy and no Git scan runs.
    bool closeAppWhenIdle = false;

    void Arm()
    {
        if (!IsRunning())
            Start(kPollMs);
    }
    void Notify() override { closing_.OnCloseWaitTick(); }

private:
    MainFrameClosing& closing_;
};

// clang-format off
wxBEGIN_EVENT_TABLE(MainFrameClosing, wxEvtHandler)
    EVT_COMMAND(wxID_ANY, vdxWM_CLOSE_ON_GIT_ACCEPT, MainFrameClosing::OnCloseOnGitAccept)
    EVT_MENU(ID_FILE_EXIT, MainFrameClosing::OnExit)
wxEND_EVENT_TABLE()
// clang-format on

MainFrameClosing::MainFrameClosing(VeldaneXFrame& frame)
    : MainFrameComponent(frame), m_closeWaits(std::make_unique<CloseWaits>(*this))
{
}

MainFrameClosing::~MainFrameClosing() = default;

bool VeldaneXFrame::IsVDxClosed() { return !pInstance || pInstance->m_closing->IsClosing(); }

bool VeldaneXFrame::CloseAllSessionsForLoad() { return m_closing->CloseAllSessionsForLoad(); }

void MainFrameClosing::ReleaseWhenWorkerStops(vdOpenSession* session, wxWindow* window)
{
    m_closeWaits->releases.push_back(CloseWaits::PendingRelease{session, window});
    m_closeWaits->Arm();
}

void MainFrameClosing::FinishGitClosing()
{
    m_bGitClosingStarted = false;
    VDxPostCloseEvent();
}

void MainFrameClosing::StopWaits() { m_closeWaits->Stop(); }

void MainFrameClosing::VDxPostCloseEvent()
{
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, m_frame.GetId());
    close.SetLoggingOff(true);
    close.SetCanVeto(true);
    close.SetEventObject(&m_frame);
    m_frame.GetEventHandler()->AddPendingEvent(close);
}

void MainFrameClosing::OnCloseWaitTick()
{
    auto& releases = m_closeWaits->releases;
    for (auto it = releases.begin(); it != releases.end();) {
        if (!it->window) {
            it = releases.erase(it);
            continue;
        }
        if (it->session->IsCompareRunning(false, false)) {
            ++it;
            continue;
        }
        std::lock_guard<std::recursive_mutex> lock(m_frame.m_pagesLock);
        it->session->DeleteSessionData();
        it->window->Destroy();
        it = releases.erase(it);
    }
    if (m_bGitClosingStarted && !IsGitPaneClosingRunning() && !m_frame.GitPanes().GitPanesScanning())
        m_bGitClosingStarted = false;
    const bool waitingForApp = m_closeWaits->closeAppWhenIdle && (AnySessionBusy() || m_bGitClosingStarted);
    if (releases.empty() && !waitingForApp)
        m_closeWaits->Stop();
    if (m_closeWaits->closeAppWhenIdle && !waitingForApp) {
        m_closeWaits->closeAppWhenIdle = false;
        m_frame.Close(false);
    }
}

bool MainFrameClosing::AnySessionBusy() const
{
    for (int i = 0; i < m_frame.GetSessionsCount(); ++i)
        if (vdOpenSession* s = m_frame.GetSessionAt(i); s && s->IsCompareRunning(false, false))
            return true;
    return false;
}

void MainFrameClosing::ShowEmptyFrame()
{
    m_frame.DockedPanes().ClearOutputWindow(false);
    m_frame.StatusBar().ClearStatusBar();
    m_frame.StartPage().ShowNewSessionOption(true, false);
}

bool MainFrameClosing::CloseAllSessionsForLoad()
{
    if (!m_frame.SessionNotebook().CloseSessionsFromLast(false))
        return false;
    ShowEmptyFrame();
    return true;
}

void MainFrameClosing::OnExit(wxCommandEvent&)
{
    m_bClosingVDx = true;
    exitNow_ = true;
    m_frame.Close(false);
}

bool MainFrameClosing::TryToCloseApplication(bool bFromOnCloseWnd)
{
    m_bWinCloseClicked = true;
    if (!bFromOnCloseWnd) {
        m_frame.Close(false);
        return true;
    }
    // The sessions close and the main window stays (a Git merge result was accepted).
    bool vetoed = false;
    const bool closed = CloseSessionsForExit(vetoed, false);
    if (!closed)
        ResumeAfterCancelledClose();
    else
        ShowEmptyFrame();
    m_bCloseByButton = closed;
    return closed;
}

void MainFrameClosing::OnCloseOnGitAccept(wxCommandEvent& event)
{
    std::unique_ptr<stPostMessageParams> params(static_cast<stPostMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (params && params->wParam != 0)
        m_frame.SessionNotebook().CloseSessionByNum(static_cast<int>(params->lParam), nullptr, true);
    else
        TryToCloseApplication(true);
}

void MainFrameClosing::ResumeAfterCancelledClose()
{
    // Nothing went: the program goes on as before the close was asked for.
    m_bClosingVDx = false;
    m_bWinCloseClicked = false;
    exitNow_ = false;
    delayedClose_ = false;
    m_bCompleteExit = false;
    if (vd::AppServices* app = vd::GetAppServices())
        app->m_bWinCloseClicked = false;
}

bool MainFrameClosing::CloseSessionsForExit(bool& bBusy, bool bRecordForReopen)
{
    bBusy = false;
    // Every long operation started before sees the application abort. A change, not a toggle: a close
    // that comes back while work stops must not turn the state back to what the operations started with.
    if (vd::AppServices* app = vd::GetAppServices())
        ++app->m_bAppAbortState;
    std::vector<vdOpenSession*> sessions;
    for (int i = 0; i < m_frame.GetSessionsCount(); ++i)
        if (vdOpenSession* s = m_frame.GetSessionAt(i))
            sessions.push_back(s);
    // Busy sessions are asked to stop; the close comes back once they have.
    for (vdOpenSession* s : sessions)
        if (s->IsCompareRunning(true, true))
            bBusy = true;
    if (bBusy)
        return false;
    // Every prompt is answered before anything goes, so that a cancel leaves every session in place.
    for (vdOpenSession* s : sessions) {
        const int mode = s->GetCompareMode();
        if ((korta_util::IsTSModes(mode, 0) || korta_util::IsGitMode(mode)) && !s->TryToSaveFiles(true))
            return false;
        if (korta_util::IsTableMode(mode) && !s->TryToSaveTables(true))
            return false;
    }
    // A run git started for one file is not the user's workspace: the sessions to reopen and "Last Sessions" of
    // the user's own runs stay as they were.
    for (vdOpenSession* s : sessions)
        if (vdSessionSetup* setup = s->GetSessionSetup())
            if (setup->GetSessionDetails() && setup->GetSessionDetails()->Git().IsOutsideToolSession())
                m_bOutsideToolRun = true;
    if (m_bOutsideToolRun)
        bRecordForReopen = false;
    // The sessions to reopen: those with an input, or the last one when none had any.
    wxArrayString reopen;
    std::map<vdOpenSession*, wxString> recorded;
    for (size_t i = 0; i < sessions.size(); ++i) {
        vdOpenSession* s = sessions[i];
        if (!s->IsReopenable())
            continue;
        if (s->HasInputPaths() || (i + 1 == sessions.size() && reopen.empty())) {
            const wxString stored = s->GetSettings(true);
            if (!stored.empty()) {
                reopen.Add(stored);
                recorded[s] = stored;
            }
        }
    }
    for (vdOpenSession* s : sessions) {
        s->WriteHistory(korta_util::IsDSModes(s->GetCompareMode()));
        m_frame.SessionNotebook().EndOutsideToolRun(s);
        if (!s->CloseSessionAndFiles())
            return false;
    }
    if (bRecordForReopen) {
        StoreLastSessions(sessions, recorded);
        if (!vdConfig::Instance()->ReloadPreviouslySession())
            if (vdOpenSession* active = m_frame.GetActiveSession())
                vdConfig::Instance()->SetLastActiveSessionMode(active->GetCompareMode());
    }
    for (vdOpenSession* s : sessions) {
        s->m_bSessionClosed = 1;
        m_frame.SessionNotebook().ReleaseSession(s);
    }
    if (bRecordForReopen) {
        m_frame.m_openChildMDIFrameArray = reopen;
        vdConfig::Instance()->SetOpenFiles(reopen);
    }
    return true;
}

void MainFrameClosing::StoreLastSessions(const std::vector<vdOpenSession*>& sessions,
                                      const std::map<vdOpenSession*, wxString>& recorded)
{
    vdxSessionTreeCtrl* tree = m_frame.DockedPanes().GetSessionTree();
    if (!tree)
        return;
    const wxString title = _("Last Sessions");
    tree->DeleteNode(tree->GetLastGroupNamed(title));
    wxTreeItemId group;
    int refused = 0;
    for (vdOpenSession* s : sessions) {
        const auto it = recorded.find(s);
        if (it == recorded.end() || s->IsSnippetsSession())
            continue;
        const wxString& stored = it->second;
        const int type = [&] {
            long t = 0;
            SessionStringField(stored, 3).ToLong(&t);
            return static_cast<int>(t);
        }();
        const bool hasPath = !SessionStringField(stored, 4).empty() || !SessionStringField(stored, 5).empty() ||
                             (korta_util::Is3WayMode(type) && !SessionStringField(stored, 6).empty());
        if (!hasPath)
            continue;
        if (!group.IsOk())
            group = tree->AddGroup(title);
        stSessionProp_Instances prop{stored, wxString(), wxString()};
        wxString newGuid;
        // The group's limit is told once, not once per session left out.
        if (!tree->AddActiveSessionToExistingGroup(group, prop, s->GetSessionUUID().wc_str(),
                                                   s->GetSessionName().wc_str(), &newGuid, true)) {
            ++refused;
            continue;
        }
        if (!newGuid.empty())
            s->UpdateSessionGUID(newGuid);
    }
    if (refused > 0)
        korta_util::VDxMessageBox(_("You have reached the maximum session count in Group - ") + title, _("Veldane"),
                                  wxOK | wxCENTRE);
}

void MainFrameClosing::StoreLayoutAndSettings()
{
    vdConfig* config = vdConfig::Instance();
    // A places and sessions pane never opened is made now: what it stores is what it would have shown.
    if (wxAuiNotebook* workspace = m_frame.DockedPanes().GetWorkspaceNotebook())
        config->SetActiveWorkPanel(workspace->GetSelection());
    if (m_frame.GetAuiManager())
        config->SetframesPerNew(m_frame.Menus().SavedLayout());
    if (!m_frame.IsMaximized() && !m_frame.IsIconized())
        config->SetwinRc(m_frame.GetRect());
    if (vdPlacesPanel* places = m_frame.DockedPanes().GetPlacesPanel()) {
        // Before the tree is made there is no list and no filter choice: the stored widths and filter stay.
        if (places->HasTree()) {
            places->GetPlacesListCtrl()->SaveColumnWidth();
            config->SetExpFilter(places->GetFilter());
            config->SetDefExpFilter(places->GetFilterIndex());
        }
        config->SetExpPath(places->GetPath());
    }
    vdxSessionTreeCtrl* tree = m_frame.DockedPanes().GetSessionTree();
    config->SetSessionProperty(tree ? tree->GetSessionListStringArray() : wxArrayString());
    // The Git options go with the rest (the settings are flushed there too); the user's Git configuration was
    // written when a change was asked for, and is left alone here.
    ProgramGit().SaveGitStoreOptions(m_frame.GitPanes().GitWithWindows());
    // The remote accounts are written here, where a failure can still join the exit's one message; the
    // manager's own save as it shuts down then finds nothing changed.
    if (korta::NetManager* net = m_frame.NetManagerHost().Manager()) {
        wxString failure;
        if (!net->SaveAccounts(&failure))
            config->NoteOwnFileFailure(failure);
    }
    config->Flush();
}

void MainFrameClosing::OnCloseWindow(wxCloseEvent& event)
{
    m_bClosingVDx = true;
    m_bWinCloseClicked = true;
    if (vd::AppServices* app = vd::GetAppServices())
        app->m_bWinCloseClicked = true;
    if (!delayedClose_) {
        bool busy = false;
        if (!CloseSessionsForExit(busy, true)) {
            if (busy && event.CanVeto()) {
                // Asked to stop; the close comes back by itself once the work has stopped.
                event.Veto();
                m_closeWaits->closeAppWhenIdle = true;
                m_closeWaits->Arm();
                return;
            }
            if (event.CanVeto()) {
                event.Veto();
                ResumeAfterCancelledClose();
                return;
            }
        }
    }
    // Git scans are stopped and waited for without blocking the main thread.
    if (m_bGitClosingStarted && event.CanVeto()) {
        event.Veto();
        return;
    }
    MainFrameGitPanes& gitPanes = m_frame.GitPanes();
    if (gitPanes.GitPanesScanning() && event.CanVeto()) {
        m_bGitClosingStarted = true;
        delayedClose_ = true;
        event.Veto();
        // The worker asks for the close again; without it the close waits here for the scans to end.
        if (!gitPanes.StartGitPaneClosingThread()) {
            // Panes never made run no scan.
            for (CVD_GitPane* pane : {gitPanes.RepositoriesPaneIfMade(), gitPanes.ConflictsPaneIfMade()})
                if (pane)
                    pane->AbortScanning();
            m_closeWaits->closeAppWhenIdle = true;
            m_closeWaits->Arm();
        }
        return;
    }
    if (!event.CanVeto()) {
        // A forced close still keeps what the user set up.
        exitNow_ = false;
        m_frame.ToolCommands().CloseFindDuplicates();
        // What fails to be saved from here on is told once, by the application's exit.
        vdConfig::Instance()->HoldFailureTells(true);
        StoreLayoutAndSettings();
        event.Skip();
        return;
    }
    if (!m_bCompleteExit) {
        // A second pass lets events queued by the closed sessions run before the frame goes.
        delayedClose_ = true;
        m_bCompleteExit = true;
        event.Veto();
        m_frame.CallAfter([this] { m_frame.Close(false); });
        return;
    }
    m_closeWaits->Stop();
    m_frame.ToolCommands().CloseFindDuplicates();
    vdConfig::Instance()->HoldFailureTells(true);
    StoreLayoutAndSettings();
    if (vdxSessionTreeCtrl* tree = m_frame.DockedPanes().GetSessionTree())
        tree->DeleteAllItemsOnClose();
    if (auto* app = dynamic_cast<VeldaneXApp*>(wxTheApp))
        app->OnCloseMainWindow(exitNow_);
    event.Skip();
}
