// MainFrameGitPanes: the Git panes' switches and update handlers, the Git commands of the menus, and whether a
// pane still scans.
#include "app/ui/MainFrameGitPanes.h"

#include "app/TakeSrcKeepTarget.h"
#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "git/GitWrapper.h"
#include "git/ui/GitPanes.h"
#include "git/ui/GitRepositoriesPane.h"

namespace {

// The Git process watcher's wake-up timer has no command-table row.
constexpr int kGitTimerId = 17;

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(MainFrameGitPanes, wxEvtHandler)
    EVT_MENU(ID_GIT_BRANCH_REVIEW_MODE, MainFrameGitPanes::OnGitBranchReviewMode)
    EVT_MENU(ID_GIT_GIT_ENABLE, MainFrameGitPanes::OnGitGitEnable)
    EVT_MENU(ID_GIT_SHOW_REPOS, MainFrameGitPanes::OnGitShowRepos)
    EVT_MENU(ID_VIEW_GIT_REPOSITORIES, MainFrameGitPanes::OnGitShowRepos)
    EVT_MENU(ID_GIT_SHOW_CONFLICTS, MainFrameGitPanes::OnGitShowConflicts)
    EVT_MENU(ID_VIEW_GIT_CONFLICTS, MainFrameGitPanes::OnGitShowConflicts)
    EVT_MENU(ID_GIT_SHOW_BRANCHES, MainFrameGitPanes::OnGitShowBranches)
    EVT_MENU(ID_VIEW_GIT_BROWSER, MainFrameGitPanes::OnGitShowBranches)
    EVT_COMMAND(wxID_ANY, vdxWM_GIT_SET_REFRESH_BTN_STATE, MainFrameGitPanes::OnSetRefreshBtnState)
    EVT_COMMAND(wxID_ANY, vdxWM_GIT_FIRSTRUN, MainFrameGitPanes::OnRunInitialScanning)
    EVT_COMMAND(wxID_ANY, vdxWM_GIT_ADD_DATA_TO_REP_LIST, MainFrameGitPanes::OnAddDataToRepositoriesList)
    EVT_COMMAND(wxID_ANY, vdxWM_GIT_UPDATE_REPOSITORIES, MainFrameGitPanes::OnUpdateRepositories)
    EVT_COMMAND(wxID_ANY, vdxWM_GIT_UPDATE_REP_COMBOBOXES, MainFrameGitPanes::OnUpdateRepositoriesComboboxes)
    EVT_COMMAND(wxID_ANY, vdxWM_GIT_REVIEW_COMPARE, MainFrameGitPanes::OnGitInitReviewCompare)
    EVT_COMMAND(wxID_ANY, vdxWM_GIT_LOAD_REVIEW_MODE, MainFrameGitPanes::OnGitLoadReviewMode)
    EVT_COMMAND(wxID_ANY, vdxWM_GIT_CONTROLLED_RESPONSE, MainFrameGitPanes::OnGitControlledResponse)
    EVT_COMMAND(wxID_ANY, vdxWM_GIT_UPDATE_REP_REPOSITORY_ICON, MainFrameGitPanes::OnUpdateRepPaneRepositoryIcon)
    EVT_COMMAND(wxID_ANY, vdxWM_GIT_CFILE_DELETE_FROM_LIST, MainFrameGitPanes::OnGitCFileDeleteFromList)
    EVT_COMMAND(wxID_ANY, vdxWM_GIT_UPDATE_REP_AFTER_MERGE, MainFrameGitPanes::OnGitUpdateRepositoryAfterMerge)
    EVT_COMMAND(wxID_ANY, vdxWM_GIT_ON_RP_COMPARE_VERSIONS_BTN, MainFrameGitPanes::OnGitRPCompareVersionsBtn)
    EVT_COMMAND(wxID_ANY, vdxWM_GIT_INVOKE_GIT, MainFrameGitPanes::OnInvokeGit)
    EVT_TIMER(kGitTimerId, MainFrameGitPanes::OnGitTimer)
    EVT_COMMAND(wxID_ANY, vdxWM_GIT_UPDATE_PANES, MainFrameGitPanes::OnGitUpdatePanes)
    EVT_COMMAND(wxID_ANY, vdxID_GIT_BLAME_LOG_FINISH, MainFrameGitPanes::OnGitBlameLogFinish)
    EVT_COMMAND(wxID_ANY, vdxWM_GIT_ON_RP_RESOLVE_CONFLICTS_BTN, MainFrameGitPanes::OnGitResolveConflictsBtn)
    EVT_COMMAND(wxID_ANY, vdxWM_GIT_ON_RP_RESOLVE_OPEN_DIR_BTN, MainFrameGitPanes::OnGitOpenDirBtn)
    EVT_COMMAND(wxID_ANY, vdxADD_MODE_GIT_NEW, MainFrameGitPanes::OnGitModeNew)
    EVT_UPDATE_UI(ID_GIT_REPOSITORY_ADD, MainFrameGitPanes::OnUpdateGitRibbon)
    EVT_MENU(ID_GIT_REPOSITORY_HIDE, MainFrameGitPanes::OnGitRepositoryHide)
    EVT_UPDATE_UI(ID_GIT_REPOSITORY_HIDE, MainFrameGitPanes::OnUpdateGitRepositoryHide)
    EVT_UPDATE_UI(ID_GIT_REPOSITORY_REFRESH, MainFrameGitPanes::OnUpdateGitRibbon)
    EVT_UPDATE_UI(ID_GIT_REPOSITORY_REFRESH_REPOSITORY, MainFrameGitPanes::OnUpdateGitRibbon)
    EVT_MENU(ID_GIT_REPOSITORY_REFRESH_CONFLICTS, MainFrameGitPanes::OnGitRepositoryRefreshConflicts)
    EVT_UPDATE_UI(ID_GIT_REPOSITORY_REFRESH_CONFLICTS, MainFrameGitPanes::OnUpdateGitRepositoryRefreshConflicts)
    EVT_UPDATE_UI(ID_GIT_REPOSITORY_REFRESH_BRANCH, MainFrameGitPanes::OnUpdateGitRibbon)
    EVT_UPDATE_UI(ID_GIT_BRANCH_REVIEW_MODE, MainFrameGitPanes::OnUpdateBranchReviewMode)
    EVT_UPDATE_UI(ID_GIT_GIT_ENABLE, MainFrameGitPanes::OnUpdateGitGitEnable)
    EVT_UPDATE_UI(ID_GIT_SHOW_REPOS, MainFrameGitPanes::OnUpdateGitShowRepos)
    EVT_UPDATE_UI(ID_VIEW_GIT_REPOSITORIES, MainFrameGitPanes::OnUpdateGitShowRepos)
    EVT_UPDATE_UI(ID_GIT_SHOW_CONFLICTS, MainFrameGitPanes::OnUpdateGitShowConflicts)
    EVT_UPDATE_UI(ID_VIEW_GIT_CONFLICTS, MainFrameGitPanes::OnUpdateGitShowConflicts)
    EVT_UPDATE_UI(ID_GIT_SHOW_BRANCHES, MainFrameGitPanes::OnUpdateGitShowBranches)
    EVT_UPDATE_UI(ID_VIEW_GIT_BROWSER, MainFrameGitPanes::OnUpdateGitShowBranches)
wxEND_EVENT_TABLE()
// clang-format on

CVD_GitPane* MainFrameGitPanes::GetGitRepositoriesPane() const
{
    // MakeGitPanes must run before the pointer is read, since the panes are made on demand. The
    // result can still be null, so callers test it or cast it with dynamic_cast, which passes null
    // through.
    m_frame.DockedPanes().MakeGitPanes();
    return m_pGitRepositoriesPane;
}

CVD_GitPane* MainFrameGitPanes::GetGitBranchBrowserPane() const
{
    m_frame.DockedPanes().MakeGitPanes();
    return m_pGitBranchBrowserPane;
}

// The getters may create windows, so they belong on the window thread. The cancel and closing
// workers take ConflictsPaneIfMade instead, and the handlers below read the members directly.
CVD_GitPane* MainFrameGitPanes::GetGitConflictsPane() const
{
    m_frame.DockedPanes().MakeGitPanes();
    return m_pGitConflictsPane;
}

// Brings newly made panes up to the state the program has already reached. The delayed step may
// come before or after the panes: if it came first, it found none and only set m_bDelayedInitDone,
// so it is repeated here; if it is still to come, it will reach these panes itself.
void MainFrameGitPanes::PanesMade()
{
    TrackGitPaneFocus();
    if (m_bProgramGitConnected)
        ConnectPanesToGit();
    // Panes made after the start's delayed step take it at once.
    if (m_bDelayedInitDone)
        GitPanesDelayedInitialization();
}

// Binds a new handler on each call, so it must run once per set of panes, or every focus change
// would be handled twice.
void MainFrameGitPanes::TrackGitPaneFocus()
{
    for (CVD_GitPane* pane : {m_pGitRepositoriesPane, m_pGitBranchBrowserPane, m_pGitConflictsPane})
        if (pane)
            pane->Bind(wxEVT_CHILD_FOCUS, [this, pane](wxChildFocusEvent& event) {
                // Without Skip the event would stop here, and neither the pane's other handlers
                // nor its parent windows would see it.
                event.Skip();
                // wxChildFocusEvent travels up from the focused child, so a click in a pane's list
                // is recorded under the pane's id. The id is kept after the focus moves elsewhere,
                // which lets a file command still find its pane.
                m_iLastFocusedGitPane = pane->GetId();
            });
}

// Picks the pane by focus or by the last focused id, then asks it for its selected row. Mode 1 or
// -1 tries the conflicts pane and then the branch browser; mode 0 goes to the browser alone. If
// neither pane matches, the result is -1 with uiPaneId 0. A matching pane sets uiPaneId even when
// it has no row to give, so callers must test the row too.
int MainFrameGitPanes::GetGitSelectedItemRow(unsigned& uiPaneId, int iConflictsOnly, int iLastFocusedPane) const
{
    uiPaneId = 0;
    // FindFocus gives null when no window of this program has the focus; the remembered pane is
    // then not used either.
    wxWindow* focus = wxWindow::FindFocus();
    if (!focus)
        return -1;
    // IsDescendant is also true for the pane itself, not just for its children.
    const auto holds = [focus](const wxWindow* pane) { return pane->IsDescendant(focus); };
    auto* conflicts = dynamic_cast<CVD_WS_GitConflictsPane*>(m_pGitConflictsPane);
    // The conflicts pane is tested first, so it wins when one pane holds the focus and the other
    // is the one last focused.
    if ((iConflictsOnly < 0 || iConflictsOnly == 1) && conflicts &&
        (holds(conflicts) || iLastFocusedPane == conflicts->GetId())) {
        // Automatic wxWidgets ids are negative: -31950 becomes 4294935346 here. Compare the result
        // with an id cast the same way, as RunGitFileCommand does.
        uiPaneId = static_cast<unsigned>(conflicts->GetId());
        return conflicts->GetSelectedItemRow();
    }
    auto* browser = dynamic_cast<CVD_BranchBrowserPane*>(m_pGitBranchBrowserPane);
    if (browser && (holds(browser) || iLastFocusedPane == browser->GetId())) {
        uiPaneId = static_cast<unsigned>(browser->GetId());
        // Diff has mode 1 and passes true, asking for a conflicted file's row; Blame has mode -1
        // and passes false, so any file's row will do.
        return browser->GetSelectedItemRow(iConflictsOnly == 1);
    }
    return -1;
}

void MainFrameGitPanes::OnUpdateGitShowBranches(wxUpdateUIEvent& event)
{
    UpdateGitPaneSwitch(event, _("Branch browser"));
}

void MainFrameGitPanes::OnUpdateGitShowConflicts(wxUpdateUIEvent& event) { UpdateGitPaneSwitch(event, _("Conflicts")); }

void MainFrameGitPanes::OnUpdateGitShowRepos(wxUpdateUIEvent& event) { UpdateGitPaneSwitch(event, _("Repositories")); }

// The translated pane name is the key for the docked pane, so it must be the same text here as in
// the matching update handler.
void MainFrameGitPanes::OnGitShowBranches(wxCommandEvent&) { ShowGitPane(_("Branch browser")); }

void MainFrameGitPanes::OnGitShowConflicts(wxCommandEvent&) { ShowGitPane(_("Conflicts")); }

void MainFrameGitPanes::OnGitShowRepos(wxCommandEvent&) { ShowGitPane(_("Repositories")); }

// With Git off the item is greyed and unchecked, even if the pane is still on screen.
void MainFrameGitPanes::UpdateGitPaneSwitch(wxUpdateUIEvent& event, const wxString& sPaneName)
{
    const bool git = vdConfig::Instance()->Git();
    event.Enable(git);
    event.Check(git && m_frame.DockedPanes().IsVDDockWndVisible(sPaneName));
}

// Works as a switch: the last argument is the wanted visibility. With Git on, a hidden pane gets
// true and a visible one false; with Git off it is false in both cases, so a pane can be hidden
// but not shown.
void MainFrameGitPanes::ShowGitPane(const wxString& sPaneName)
{
    MainFrameDockedPanes& panes = m_frame.DockedPanes();
    panes.EditMainOnBarCheck(sPaneName, false, vdConfig::Instance()->Git() && !panes.IsVDDockWndVisible(sPaneName));
}

void MainFrameGitPanes::GitPanesDelayedInitialization()
{
    // Set even when no pane exists yet, because PanesMade relies on it to initialize panes made
    // later.
    m_bDelayedInitDone = true;
    for (CVD_GitPane* pane : {m_pGitRepositoriesPane, m_pGitBranchBrowserPane, m_pGitConflictsPane})
        if (pane)
            pane->DelayedInitialization();
}

// Enabled only while Git is off, as the command serves to turn it on.
void MainFrameGitPanes::OnUpdateGitGitEnable(wxUpdateUIEvent& event) { event.Enable(!vdConfig::Instance()->Git()); }

void MainFrameGitPanes::OnUpdateBranchReviewMode(wxUpdateUIEvent& event)
{
    const vdConfig& config = *vdConfig::Instance();
    event.Enable(config.Git());
    event.Check(config.Git() && config.GitReviewMode());
}

// Works only on a pane that already exists and neither makes nor shows one.
void MainFrameGitPanes::OnGitRepositoryRefreshConflicts(wxCommandEvent&)
{
    if (auto* pane = dynamic_cast<CVD_WS_GitConflictsPane*>(m_pGitConflictsPane))
        pane->RefreshConflictsPane();
}

void MainFrameGitPanes::OnUpdateGitRepositoryRefreshConflicts(wxUpdateUIEvent& event)
{
    // Only a folder scanned before can be scanned again.
    auto* pane = dynamic_cast<CVD_WS_GitConflictsPane*>(m_pGitConflictsPane);
    // The null test must stay ahead of GetLastScannedPath, as this handler also runs before the
    // panes are made.
    event.Enable(vdConfig::Instance()->Git() && pane && !pane->GetLastScannedPath().empty());
}

void MainFrameGitPanes::OnUpdateGitRepositoryHide(wxUpdateUIEvent& event)
{
    auto* pane = dynamic_cast<CVD_WS_GitRepositoriesPane*>(m_pGitRepositoriesPane);
    event.Enable(pane && pane->IsRepositorySelected());
}

void MainFrameGitPanes::OnGitRepositoryHide(wxCommandEvent&)
{
    auto* pane = dynamic_cast<CVD_WS_GitRepositoriesPane*>(m_pGitRepositoriesPane);
    if (!pane)
        return;
    // A pane off screen is left hidden, and one slid into its side bar is taken out of it and hidden too.
    MainFrameDockedPanes& panes = m_frame.DockedPanes();
    const wxString sPaneName = _("Repositories");
    if (!panes.IsVDDockWndVisible(sPaneName))
        panes.EditMainOnBarCheck(sPaneName, false, false);
    // Runs whether or not the pane was on screen, since the command concerns the selected
    // repository.
    pane->OnHideGitRepository();
}

void MainFrameGitPanes::OnUpdateGitRibbon(wxUpdateUIEvent& event) { event.Enable(vdConfig::Instance()->Git()); }

void MainFrameGitPanes::OnGitBranchReviewMode(wxCommandEvent&)
{
    CGitWrapper git;
    // The wrapper lives only for this command, so it is given the configured mode before it is
    // asked for the change. The menu's check mark follows the configuration, not this object.
    git.m_bGitReviewMode = vdConfig::Instance()->GitReviewMode();
    git.ChangeGitReviewMode();
}

void MainFrameGitPanes::OnGitGitEnable(wxCommandEvent&)
{
    // Queued rather than called: the options dialog opens after the menu has closed.
    vd::PostToHandler(m_frame.GetEventHandler(), vdxWM_GIT_SHOW_GIT_SETTINGS, -1,
                      vd::PostedRecord::Data(new stPostMessageParams{}));
}

// Gives null as soon as closing has begun, though the frame still exists. The activation worker's
// wait ends early on this; the closing worker needs the frame at that very time and uses Existing
// instead.
VeldaneXFrame* OpenGitFrame()
{
    VeldaneXFrame* frame = VeldaneXFrame::Existing();
    return frame && !VeldaneXFrame::IsVDxClosed() ? frame : nullptr;
}

void MainFrameGitPanes::OnGitCFileDeleteFromList(wxCommandEvent& event)
{
    // Handed on at once, within this call; without a conflicts pane the event is dropped.
    if (m_pGitConflictsPane)
        m_pGitConflictsPane->GetEventHandler()->ProcessEvent(event);
}

// The closing worker polls this off the window thread until it is false, so it must only read
// state and must not use the getters that make panes. A pane not made counts as idle, but the
// program-wide workers are still asked about.
bool MainFrameGitPanes::GitPanesScanning() const
{
    // A branch request on the cancel worker still uses the branch browser; its searches need no wait.
    const auto* browser = dynamic_cast<const CVD_BranchBrowserPane*>(m_pGitBranchBrowserPane);
    const bool branchRequestPending = browser && browser->IsWorkerRequestPending();
    // A keep-side worker may still tell the conflicts pane about its file: the pane must outlive it.
    return (m_pGitRepositoriesPane && m_pGitRepositoriesPane->IsScanningRunning()) ||
           (m_pGitConflictsPane && m_pGitConflictsPane->IsScanningRunning()) || IsTakeSrcKeepTargetRunning() ||
           IsGitAfterMergeUpdateRunning() || IsConflictsRescanRunning() || branchRequestPending;
}
