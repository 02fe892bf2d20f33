// The main frame's side of the program's Git core: the excluded folders kept in the frame's path history, the
// first-run question and the first repository scan after it, the Git panes' layout, and the options saved at close.
#include <wx/app.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ui/MainFrameGitBlame.h"
#include "app/ui/MainFrameSessionHost.h"
#include "app/ui/ProgramGit.h"
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/MainFrameToolCommands.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/VeldaneXFrame.h"
#include "config/Config.h"
#include "foundation/services/GitSettingsHost.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "git/GitScanMessages.h"
#include "git/GitScanTarget.h"
#include "git/GitWrapper.h"
#include "git/ui/GitDetected.h"
#include "git/ui/GitExcludeFoldersDlg.h"
#include "git/ui/GitPanes.h"
#include "git/ui/GitTreeCtrl.h"
#include "sessionframe/ui/git/GitVersionSession.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionPage.h"
#include "widgets/ui/VdxAuiManager.h"

namespace {

// The prefix the stored list of excluded folders is kept under.
const wxString kExcludedPrefix = "m_slGitExcluded";
constexpr int kExcludedHistoryMode = 3;

// The options dialog's way to the program's Git core and the frame's Git panes.
class FrameGitSettings : public vd::GitSettingsHost {
public:
    // Gives back a copy, so the caller can change it without touching the core's list. The core
    // only borrows its list from the frame's path history: outside the span between
    // ConnectProgramGit and DisconnectProgramGit the pointer can be null, and the answer is then
    // an empty list.
    vdxStringList ExcludedFolders() override
    {
        const CGitWrapper& git = ProgramGit();
        return git.m_pExcludedFolders ? *git.m_pExcludedFolders : vdxStringList();
    }

    // The list goes in as the dialog's starting content and comes out replaced only when the
    // dialog was closed with OK and something changed. A false result means there is nothing new
    // to take over. This method itself stores nothing; keeping the new list is up to the caller.
    bool EditExcludedFolders(vdxStringList& folders) override
    {
        CVDGitExcludeFoldersDlg dialog(&folders, &ProgramGit(), wxTheApp ? wxTheApp->GetTopWindow() : nullptr,
                                       10000, _("Exclude folders"), wxDefaultPosition, wxSize(400, 300),
                                       wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL | wxRESIZE_BORDER);
        if (dialog.ShowModal() != CVDGitExcludeFoldersDlg::kResultOk || !dialog.m_bChanged)
            return false;
        folders.clear();
        dialog.GetExcludedFolders(&folders);
        return true;
    }

    // Works in two stages. The configuration is copied into the core on every call; storing,
    // scanning and laying out follow only with bSave and an existing main frame. So a call with
    // bSave false and iScanRequest 1 updates the core's options but starts no scan.
    void ApplyGitSettings(bool bSave, int iScanRequest, int iScanFlags, bool bStateChanged) override
    {
        CGitWrapper& git = ProgramGit();
        const vdConfig& c = *vdConfig::Instance();
        std::vector<std::wstring> found;
        for (const wxString& folder : c.FoundGitPaths())
            found.push_back(folder.ToStdWstring());
        // The vector of found paths is local to this call, so the pointer handed over here is good
        // only until the method returns.
        git.SetGitFolder(c.GitPath().ToStdWstring(), &found);
        git.m_bGit = c.Git();
        git.m_sGitName = c.GitName().ToStdWstring();
        git.m_sGitEmail = c.GitEmail().ToStdWstring();
        git.m_bGitDefMerge = c.GitDefMerge();
        git.m_bGitDefDiff = c.GitDefDiff();
        git.m_bGitBranchSortByStatus = c.GitBranchSortByStatus();
        git.m_bGitShowChangesConflicts = c.GitShowChangesConflicts();
        git.m_bGitReinvokeOnAF = c.GitReinvokeOnAF();
        git.m_bGitAutoScanRepositories = c.GitAutoScanRepositories();
        git.m_bGitScanMapped = c.GitScanMapped();
        git.m_bGitScanRemovable = c.GitScanRemovable();
        git.m_bGitScanMounted = c.GitScanMounted();
        git.m_bGitReviewMode = c.GitReviewMode();
        git.m_uiShowGitStageConfirmDlg = static_cast<unsigned>(c.ShowGitStageConfirmDlg());
        VeldaneXFrame* frame = VeldaneXFrame::Existing();
        if (!bSave || !frame)
            return;
        git.SaveGitOptions(true);
        // m_bGit already holds the new setting here, so switching Git off empties the panes in the
        // same call.
        if (!git.m_bGit)
            frame->GitPanes().ClearGitData();
        // Only 0 and 1 are requests; 1 is also what OnRunInitialScanning passes to start the first
        // search. Another value, such as -1, leaves the scan as it is.
        if (iScanRequest == 0 || iScanRequest == 1)
            git.StartStopGitRepAutoScan(iScanRequest, iScanFlags);
        // With bFirstRun false the layout can only bring panes back, and only with Git on. With
        // Git off no pane is moved, though the layout is still updated and stored.
        if (bStateChanged)
            frame->GitPanes().SetupGitLayoutOnFirstRun(false, false);
    }
};

// The static is built at the first call and lasts until the program ends, so the pointer installed
// as settings host stays valid however long the options dialog uses it.
FrameGitSettings& TheGitSettings()
{
    static FrameGitSettings host;
    return host;
}

} // namespace

// The core is lent pointers into the frame's path history, so the session host must exist before
// this runs and DisconnectProgramGit must run before that history goes.
void MainFrameGitPanes::ConnectProgramGit()
{
    CGitWrapper& git = ProgramGit();
    CPathHistory& history = m_frame.m_sessionHost->PathHistory();
    git.m_pExcludedFolders = &history.m_lstMainGitExcluded;
    // The history is captured by reference and not owned. The flush writes the configuration at
    // once, so a changed list does not wait for the program's close.
    git.m_storeExcludedFolders = [&history](const vdxStringList& folders) {
        history.WriteHistoryBlock(kExcludedHistoryMode, &folders, kExcludedPrefix, false);
        vdConfig::Instance()->Flush();
    };
    m_bProgramGitConnected = true;
    ConnectPanesToGit();
    vd::InstallGitSettingsHost(&TheGitSettings());
}

// A pane not made yet is a null pointer, which the cast passes on as null, so its block is
// skipped. The handlers set here hold this object, and the core and history pointers are borrowed.
void MainFrameGitPanes::ConnectPanesToGit()
{
    CGitWrapper& git = ProgramGit();
    CPathHistory& history = m_frame.m_sessionHost->PathHistory();
    if (auto* pane = dynamic_cast<CVD_WS_GitRepositoriesPane*>(m_pGitRepositoriesPane)) {
        git.m_pRepositoriesTarget = &pane->ScanTarget();
        pane->SetGitCore(&git);
        pane->SetRefreshActiveHandler([this] { RefreshActiveRepository(); });
        // The request changes owner with the call: StartCancelSearchRepositoriesThread deletes it
        // when the worker cannot start, and the worker frees it otherwise. The pane must not
        // delete it, even on a false result.
        pane->SetWorkerRequestHandler(
            [this](stSendMessageParams* request) { return StartCancelSearchRepositoriesThread(request); });
        // Passed as it stands, which is null while no branch browser has been made.
        pane->SetBranchBrowser(m_pGitBranchBrowserPane);
    }
    if (auto* pane = dynamic_cast<CVD_WS_GitConflictsPane*>(m_pGitConflictsPane)) {
        pane->SetGitCore(&git);
        pane->SetFolderHistory(&history.m_lstMainHistoryGit);
        pane->SetScanRequestHandler([this](const std::wstring& sPath) { StartConflictsRescan(sPath); });
    }
    if (auto* pane = dynamic_cast<CVD_BranchBrowserPane*>(m_pGitBranchBrowserPane)) {
        pane->SetGitCore(&git);
        pane->SetWorkerRequestHandler(
            [this](stSendMessageParams* request) { return StartCancelSearchRepositoriesThread(request); });
        // The tree's conflicted files open as the conflicts pane's do.
        CVD_GitTreeCtrl::Receivers receivers;
        receivers.conflictsPane = m_pGitConflictsPane;
        receivers.repositoriesPane = m_pGitConflictsPane;
        // The tree's third argument is dropped: the comparison is started from the repository and
        // the path alone.
        receivers.compareVersions = [this](const std::wstring& repository, const std::wstring& path,
                                           const std::wstring&) { StartGitVersionCompare(repository, path); };
        // Needs nothing of the frame, hence no capture. The branch may be the text the tree shows,
        // such as a detached HEAD's description; StartGitBlameLogThread turns that into a
        // revision.
        receivers.blame = [](const std::wstring& path, const std::wstring& branch) {
            StartGitBlameLogThread(path, branch);
        };
        receivers.review = [this](const std::wstring& repository, const std::wstring& path,
                                  const std::wstring& branch) { StartGitReviewLoad(repository, path, branch); };
        receivers.openIn = [this](const std::wstring& repository, const std::wstring& path,
                                  const std::wstring& branch, int iFlags, bool bWorkingTree) {
            StartGitOpenIn(repository, path, branch, iFlags, bWorkingTree);
        };
        // The flag is read at each call and not copied now, so a change after the connection is
        // seen.
        receivers.editorAvailable = [this] { return m_frame.ToolCommands().m_bHVAvailable_; };
        pane->GetBranchTree()->SetReceivers(receivers);
    }
}

// Takes back what connecting lent, beginning with the settings host and the core, so that the core
// no longer points into the path history or at the repositories pane. Each pane is cast again,
// since one may never have been made.
void MainFrameGitPanes::DisconnectProgramGit()
{
    m_bProgramGitConnected = false;
    vd::InstallGitSettingsHost(nullptr);
    CGitWrapper& git = ProgramGit();
    git.m_pExcludedFolders = nullptr;
    git.m_storeExcludedFolders = nullptr;
    git.m_pRepositoriesTarget = nullptr;
    if (auto* pane = dynamic_cast<CVD_WS_GitRepositoriesPane*>(m_pGitRepositoriesPane)) {
        pane->SetBranchBrowser(nullptr);
        pane->SetWorkerRequestHandler(nullptr);
        pane->SetGitCore(nullptr);
    }
    if (auto* pane = dynamic_cast<CVD_WS_GitConflictsPane*>(m_pGitConflictsPane)) {
        pane->SetScanRequestHandler(nullptr);
        pane->SetFolderHistory(nullptr);
    }
    // A temporary repository the branch browser shows goes now, while the temporary folder is still the run's.
    if (auto* pane = dynamic_cast<CVD_BranchBrowserPane*>(m_pGitBranchBrowserPane)) {
        // An empty set of receivers drops the callbacks that hold this object along with the pane
        // pointers, before the tree's pane loses its core.
        pane->GetBranchTree()->SetReceivers({});
        pane->SetWorkerRequestHandler(nullptr);
        pane->SetGitCore(nullptr);
    }
    // The conflicts pane is visited a second time on purpose: its rescan handler is already gone,
    // so it cannot ask the frame for another scan while its search is told to stop, and the core
    // is taken away only after that.
    if (auto* pane = dynamic_cast<CVD_WS_GitConflictsPane*>(m_pGitConflictsPane)) {
        pane->TryToStopGitSearchThread();
        pane->SetGitCore(nullptr);
    }
}

// Two steps that depend on separate flags: the first-run question, then the first search. The
// question may change the core's options, so it comes before they are read for the search. When no
// repositories pane can be had, the search flag stays set and a later event tries again.
void MainFrameGitPanes::OnRunInitialScanning(wxCommandEvent&)
{
    CGitWrapper& git = ProgramGit();
    if (git.m_bGitFirstDetect) {
        // What the start has to tell (a settings file set aside, which is why the question comes again) is told
        // first: left to the next idle moment, its box came up over the question, both waiting for a key.
        wxLog::FlushActive();
        bool existingUser = false;
        if (OnFirstGitRun(git, &m_frame, m_bGitWithWindows, existingUser))
            SetupGitLayoutOnFirstRun(true, existingUser);
    }
    // The first search fills the repositories pane, which is made for it.
    if (!git.m_bRunInitialScanning || !GetGitRepositoriesPane())
        return;
    // Cleared before the options are looked at, so the request is used up even when neither option
    // lets a search start, and a repeated event starts no second one.
    git.m_bRunInitialScanning = false;
    if (git.m_bGitAutoScanRepositories || git.m_bForceToStartFirstScanning) {
        // A search still running is stopped and waited for before the first full one starts (its workers never
        // wait for this thread, and a stop left running beside the new search would end it as well).
        auto* pane = dynamic_cast<CVD_WS_GitRepositoriesPane*>(m_pGitRepositoriesPane);
        if (pane && pane->IsScanningRunning())
            pane->ScanTarget().AbortThread();
        git.StartStopGitRepAutoScan(1, 0);
    }
}

// Runs on the main thread for each reported list change. The handler owns the record; the event's
// pointer is cleared so that nothing handling the event later finds a freed record.
void MainFrameGitPanes::OnAddDataToRepositoriesList(wxCommandEvent& event)
{
    const std::unique_ptr<stGitRepListAdd> record(static_cast<stGitRepListAdd*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!record)
        return;
    ProgramGit().m_gitRepositories.TakeReported(record->iMode_, record->item_);
}

// An event without a record ends here without making the pane, because the pane is asked for only
// when there is a record. If no pane results, the request is dropped.
void MainFrameGitPanes::OnUpdateRepositories(wxCommandEvent& event)
{
    const std::unique_ptr<stGitUpdateRepositories> record(
        static_cast<stGitUpdateRepositories*>(event.GetClientData()));
    event.SetClientData(nullptr);
    // The repositories pane searches the paths for the known list: it is made for the search when not yet.
    if (auto* pane = record ? dynamic_cast<CVD_WS_GitRepositoriesPane*>(GetGitRepositoriesPane()) : nullptr)
        pane->StartGitRepositoriesScan(record->wsPaths_, record->iScanFlags_);
}

// The record carries nothing that is read; the event is only a signal. Deleting a null pointer is
// harmless, so an event without a record still refreshes the boxes.
void MainFrameGitPanes::OnUpdateRepositoriesComboboxes(wxCommandEvent& event)
{
    delete static_cast<stPostMessageParams*>(event.GetClientData());
    event.SetClientData(nullptr);
    // Pages that are no session pages, sessions without a version session and sessions already
    // closed are passed over.
    for (int page = 0; page < m_frame.GetSessionsCount(); ++page)
        if (auto* session = dynamic_cast<vdSessionPage*>(m_frame.GetSessionAt(page)))
            if (vdGitVersionSession* versions = session->GetSessionFrame()->View<vdGitView>().GetGitVersionSession();
                versions && !session->GetSessionFrame()->m_bSessionClosed)
                versions->OnUpdateRepositoriesComboboxes();
}

void MainFrameGitPanes::ClearGitData()
{
    if (auto* pane = dynamic_cast<CVD_WS_GitRepositoriesPane*>(m_pGitRepositoriesPane))
        pane->ClearRepositories();
    if (auto* pane = dynamic_cast<CVD_WS_GitConflictsPane*>(m_pGitConflictsPane))
        pane->ClearGitData();
}

// Either all five panes are there and the layout is arranged, shown and stored, or the method
// returns early with nothing changed. Apart from the first run it respects what the user set up
// and only brings back panes that have vanished.
void MainFrameGitPanes::SetupGitLayoutOnFirstRun(bool bFirstRun, bool bExistingUser)
{
    if (!m_frame.m_auiManager || !m_bGitWithWindows)
        return;
    // The translated captions serve as lookup keys, so they must match the names the panes were
    // added under, in the same language.
    const wxString repositories = _("Repositories"), branches = _("Branch browser"), conflicts = _("Conflicts"),
                   legend = _("Legend & Filters"), places = _("Places & Sessions");
    // All five are checked before the first is moved, so a missing pane cannot leave the layout
    // half arranged. GetPane answers an unknown name with an info whose IsOk is false.
    for (const wxString& name : {repositories, branches, conflicts, legend, places}) {
        const wxAuiPaneInfo& pane = m_frame.m_auiManager->GetPane(name);
        if (!pane.IsOk() || !pane.window)
            return;
    }
    const auto asAutoHide = [this](const wxString& name) {
        m_frame.m_auiManager->GetPane(name).Show();
        m_frame.m_auiManager->SetAutoHide(name, true);
    };
    // A negative row keeps the pane's present row; docked(branches, 1) puts it in row 1.
    const auto docked = [this](const wxString& name, int row) {
        wxAuiPaneInfo& pane = m_frame.m_auiManager->GetPane(name);
        if (vdxAuiManager::IsAutoHide(pane))
            m_frame.m_auiManager->SetAutoHide(name, false);
        // Looked up afresh, since ending auto-hide may have changed the manager's pane data after
        // the first reference was taken.
        wxAuiPaneInfo& again = m_frame.m_auiManager->GetPane(name);
        again.Dock().Show();
        if (row >= 0)
            again.Row(row);
    };
    // Auto-hide is ended before hiding. A repositories or conflicts pane left marked as auto-hide
    // would fail the test below, and switching Git on later would not bring the two back.
    const auto hidden = [this](const wxString& name) {
        if (vdxAuiManager::IsAutoHide(m_frame.m_auiManager->GetPane(name)))
            m_frame.m_auiManager->SetAutoHide(name, false);
        m_frame.m_auiManager->GetPane(name).Hide();
    };
    const bool gitOn = ProgramGit().m_bGit;
    // For example, with Git on, an existing user gets the repositories docked and the branch
    // browser auto-hidden, while a new user gets both docked, the branches in row 1. With Git off
    // both are hidden. The conflicts pane starts hidden in each case.
    if (bFirstRun) {
        hidden(conflicts);
        asAutoHide(places);
        asAutoHide(legend);
        if (!gitOn) {
            hidden(repositories);
            hidden(branches);
        } else if (bExistingUser) {
            docked(repositories, -1);
            asAutoHide(branches);
        } else {
            docked(repositories, -1);
            docked(branches, 1);
        }
    } else if (gitOn && !m_frame.m_auiManager->GetPane(repositories).IsShown() &&
               !m_frame.m_auiManager->GetPane(conflicts).IsShown() &&
               !vdxAuiManager::IsAutoHide(m_frame.m_auiManager->GetPane(repositories)) &&
               !vdxAuiManager::IsAutoHide(m_frame.m_auiManager->GetPane(conflicts))) {
        // Reached only when both panes are neither shown nor auto-hidden; if one of them is still
        // in reach, the user's arrangement stands.
        docked(repositories, -1);
        docked(conflicts, -1);
    }
    // Changes to the pane infos take effect on screen only with this call, so it comes once, after
    // all of them.
    m_frame.m_auiManager->Update();
    if (m_frame.GetSessionsCount() == 0)
        m_frame.DockedPanes().RelayoutEmptyFrame();
    m_frame.Layout();
    // Stored at once: the layout is otherwise written only when the frame closes, so a run that ended
    // otherwise came back with the Git panes hidden although Git was on.
    vdConfig* config = vdConfig::Instance();
    // Taken after the update and the relayout, so what is stored is the arrangement just made.
    config->SetframesPerNew(m_frame.Menus().SavedLayout());
    config->Flush();
}
