// Closing sessions from the menus and the tabs, and the application's exit sequence.
#include <map>
#include <vector>

#include "app/ui/VeldaneXApp.h"
#include "app/ui/MainFrameCloseWaits.h"
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/MainFrameStatusBar.h"
#include "app/ui/MainFrameToolCommands.h"
#include "app/ui/MainFrameStartPage.h"
#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/VeldaneXFrame.h"
#include "app/TakeSrcKeepTarget.h"
#include "config/Config.h"
#include "folders/ui/PlaceListCtrl.h"
#include "folders/ui/PlacesPanel.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "foundation/ui/MessageBox.h"
#include "app/ui/ProgramGit.h"
#include "git/GitWrapper.h"
#include "git/ui/GitPanes.h"
#include "session/OpenSession.h"
#include "session/SessionDetails.h"
#include "session/SessionSetup.h"
#include "session/SessionProp.h"
#include "sessionframe/ui/SessionTreeCtrl.h"

bool VeldaneXFrame::IsVDxClosed() { return !pInstance || pInstance->m_bClosingVDx; }

void VeldaneXFrame::VDxPostCloseEvent()
{
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, GetId());
    close.SetLoggingOff(true);
    close.SetCanVeto(true);
    close.SetEventObject(this);
    GetEventHandler()->AddPendingEvent(close);
}

void VeldaneXFrame::OnCloseWaitTick()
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
        std::lock_guard<std::recursive_mutex> lock(m_pagesLock);
        it->session->DeleteSessionData();
        it->window->Destroy();
        it = releases.erase(it);
    }
    if (m_bGitClosingStarted && !IsGitPaneClosingRunning() && !m_gitPanes->GitPanesScanning())
        m_bGitClosingStarted = false;
    const bool waitingForApp = m_closeWaits->closeAppWhenIdle && (AnySessionBusy() || m_bGitClosingStarted);
    if (releases.empty() && !waitingForApp)
        m_closeWaits->Stop();
    if (m_closeWaits->closeAppWhenIdle && !waitingForApp) {
        m_closeWaits->closeAppWhenIdle = false;
        Close(false);
    }
}

bool VeldaneXFrame::AnySessionBusy() const
{
    for (int i = 0; i < GetSessionsCount(); ++i)
        if (vdOpenSession* s = GetSessionAt(i); s && s->IsCompareRunning(false, false))
            return true;
    return false;
}

void VeldaneXFrame::ShowEmptyFrame()
{
    m_dockedPanes->ClearOutputWindow(false);
    m_statusBar->ClearStatusBar();
    m_startPage->ShowNewSessionOption(true, false);
}

bool VeldaneXFrame::CloseAllSessionsForLoad()
{
    if (!m_sessionNotebook->CloseSessionsFromLast(false, true))
        return false;
    ShowEmptyFrame();
    return true;
}

void VeldaneXFrame::OnExit(wxCommandEvent&)
{
    m_bClosingVDx = true;
    exitNow_ = true;
    Close(false);
}

bool VeldaneXFrame::TryToCloseApplication(bool bFromOnCloseWnd)
{
    m_bWinCloseClicked = true;
    if (!bFromOnCloseWnd) {
        Close(false);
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

void VeldaneXFrame::OnCloseOnGitAccept(wxCommandEvent& event)
{
    std::unique_ptr<stPostMessageParams> params(static_cast<stPostMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (params && params->wParam != 0)
        m_sessionNotebook->CloseSessionByNum(static_cast<int>(params->lParam), nullptr, true);
    else
        TryToCloseApplication(true);
}

void VeldaneXFrame::ResumeAfterCancelledClose()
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

bool VeldaneXFrame::CloseSessionsForExit(bool& bBusy, bool bRecordForReopen)
{
    bBusy = false;
    // Every long operation started before sees the application abort. A change, not a toggle: a close
    // that comes back while work stops must not turn the state back to what the operations started with.
    if (vd::AppServices* app = vd::GetAppServices())
        ++app->m_bAppAbortState;
    std::vector<vdOpenSession*> sessions;
    for (int i = 0; i < GetSessionsCount(); ++i)
        if (vdOpenSession* s = GetSessionAt(i))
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
        if (korta_util::IsTableMode(mode) && !s->TryToSaveTables())
            return false;
    }
    // A run git started for one file is not the user's workspace: the sessions to reopen and "Last Sessions" of
    // the user's own runs stay as they were.
    for (vdOpenSession* s : sessions)
        if (vdSessionSetup* setup = s->GetSessionSetup())
            if (setup->GetSessionDetails() && setup->GetSessionDetails()->IsOutsideToolSession())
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
        m_sessionNotebook->EndOutsideToolRun(s);
        if (!s->CloseSessionAndFiles())
            return false;
    }
    if (bRecordForReopen) {
        StoreLastSessions(sessions, recorded);
        if (!vdConfig::Instance()->ReloadPreviouslySession())
            if (vdOpenSession* active = GetActiveSession())
                vdConfig::Instance()->SetLastActiveSessionMode(active->GetCompareMode());
    }
    for (vdOpenSession* s : sessions) {
        s->m_bSessionClosed = 1;
        m_sessionNotebook->ReleaseSession(s);
    }
    if (bRecordForReopen) {
        m_openChildMDIFrameArray = reopen;
        vdConfig::Instance()->SetOpenFiles(reopen);
    }
    return true;
}

void VeldaneXFrame::StoreLastSessions(const std::vector<vdOpenSession*>& sessions,
                                      const std::map<vdOpenSession*, wxString>& recorded)
{
    vdxSessionTreeCtrl* tree = m_dockedPanes->GetSessionTree();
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

void VeldaneXFrame::StoreLayoutAndSettings()
{
    vdConfig* config = vdConfig::Instance();
    // A places and sessions pane never opened is made now: what it stores is what it would have shown.
    if (wxAuiNotebook* workspace = m_dockedPanes->GetWorkspaceNotebook())
        config->SetActiveWorkPanel(workspace->GetSelection());
    if (m_auiManager)
        config->SetframesPerNew(m_menus->SavedLayout());
    if (!IsMaximized() && !IsIconized())
        config->SetwinRc(GetRect());
    if (vdPlacesPanel* places = m_dockedPanes->GetPlacesPanel()) {
        // Before the tree is made there is no list and no filter choice: the stored widths and filter stay.
        if (places->HasTree()) {
            places->GetPlacesListCtrl()->SaveColumnWidth();
            config->SetExpFilter(places->GetFilter());
            config->SetDefExpFilter(places->GetFilterIndex());
        }
        config->SetExpPath(places->GetPath());
    }
    vdxSessionTreeCtrl* tree = m_dockedPanes->GetSessionTree();
    config->SetSessionProperty(tree ? tree->GetSessionListStringArray() : wxArrayString());
    // The Git options and the known repositories go with the rest (the settings are flushed there too).
    ProgramGit().SaveGitOptions(m_gitPanes->GitWithWindows());
    config->Flush();
}

void VeldaneXFrame::OnCloseWindow(wxCloseEvent& event)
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
    if (m_gitPanes->GitPanesScanning() && event.CanVeto()) {
        m_bGitClosingStarted = true;
        delayedClose_ = true;
        event.Veto();
        // The worker asks for the close again; without it the close waits here for the scans to end.
        if (!m_gitPanes->StartGitPaneClosingThread()) {
            // Panes never made run no scan.
            for (CVD_GitPane* pane : {m_gitPanes->RepositoriesPaneIfMade(), m_gitPanes->ConflictsPaneIfMade()})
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
        m_toolCommands->CloseFindDuplicates();
        StoreLayoutAndSettings();
        event.Skip();
        return;
    }
    if (!m_bCompleteExit) {
        // A second pass lets events queued by the closed sessions run before the frame goes.
        delayedClose_ = true;
        m_bCompleteExit = true;
        event.Veto();
        CallAfter([this] { Close(false); });
        return;
    }
    m_closeWaits->Stop();
    m_toolCommands->CloseFindDuplicates();
    StoreLayoutAndSettings();
    if (vdxSessionTreeCtrl* tree = m_dockedPanes->GetSessionTree())
        tree->DeleteAllItemsOnClose();
    if (auto* app = dynamic_cast<VeldaneXApp*>(wxTheApp))
        app->OnCloseMainWindow(exitNow_);
    event.Skip();
}
