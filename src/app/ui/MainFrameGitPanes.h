// The main frame's host of the Git panes (repositories, branch browser, conflicts): their switches, the
// program's Git core and first run, what Git workers hand to the main thread, and the Git sessions the panes ask
// for.
#pragma once

#include <string>

#include <wx/string.h>

#include "app/ui/MainFrameComponent.h"

class CCmdLineProcessor;
class CVD_GitPane;
class CVD_WS_GitConflictsPane;
class vdMDIChildFrame;
class VeldaneXFrame;
struct stGitSearchData;
struct stSendMessageParams;
class wxTimerEvent;
class wxUpdateUIEvent;

// Gives the branch browser's click worker (thread kind 28) its body.
void InstallGitReviewLoadWorker();
// Whether a click worker still runs (the quit waits for none, its work is short; tests wait for it).
bool IsGitReviewLoadRunning();
// The cancel worker's request that stops the conflicts pane's scan and starts one of the folder.
inline constexpr int kRescanConflicts = 32778;
// The cancel worker's body for the panes' requests (MainFrameGitPaneCancel.cpp): the conflicts pane's rescan and
// the branch browser's branch scan and temporary repository, the repositories pane's search. False for a
// request of another window.
bool RunPaneRequestOnCancelWorker(const stSendMessageParams& request);
// Whether such a request still runs; the quit waits for it, since it waits on the pane.
bool IsConflictsRescanRunning();
// Gives the worker that reads a repository's state after a resolve or a merge commit (thread kind 22) its body.
void InstallGitAfterMergeWorker();
// Whether such a worker still runs; the quit waits for it, since it ends in the panes.
bool IsGitAfterMergeUpdateRunning();

// The main frame while it is open, for the Git workers: the panes it holds live as long as it does.
VeldaneXFrame* OpenGitFrame();
// Whether the worker that stops the panes' searches at a close still runs (MainFrameGitPaneClosing.cpp).
bool IsGitPaneClosingRunning();

class MainFrameGitPanes : public MainFrameComponent {
public:
    using MainFrameComponent::MainFrameComponent;

    // The delayed start of the Git repositories, branch browser and conflicts panes, each when it exists.
    void GitPanesDelayedInitialization();
    // The panes, made (all three, hidden unless shown) when not yet: for what a pane is asked to do.
    CVD_GitPane* GetGitRepositoriesPane() const;
    CVD_GitPane* GetGitBranchBrowserPane() const;
    CVD_GitPane* GetGitConflictsPane() const;
    // The panes as they are, null while never made: for what only updates, stops or reads a pane, which a pane
    // never made has nothing of. Also from workers, which must not make windows.
    CVD_GitPane* RepositoriesPaneIfMade() const { return m_pGitRepositoriesPane; }
    CVD_GitPane* BranchBrowserPaneIfMade() const { return m_pGitBranchBrowserPane; }
    CVD_GitPane* ConflictsPaneIfMade() const { return m_pGitConflictsPane; }
    // The panes have just been made (DockedPanes()): each is wired to the program's Git core when the frame
    // is, and takes the delayed start when it has run.
    void PanesMade();
    // A Git pane's request for a Git session on a file (MainFrameGitRequests.cpp); with bit 1 or 2 of the special
    // mode the take-one-side worker keeps that side of the conflicted file and tells the conflicts pane.
    void TryToAddSessionFromDragAndDrop(const wxString& sFileName, bool bResolveGitConflictMode,
                                        int iGitSpecialCompareMode);
    // The command-line processor that the Git panes' session requests go through: the application's own, which
    // also serves start-up and other invocations. Without one such a request opens nothing.
    void SetCommandLineProcessor(CCmdLineProcessor* pProcessor) { m_pCmdProcessor = pProcessor; }
    // Lets the conflicts pane's file requests reach TryToAddSessionFromDragAndDrop, and its blame requests the blame
    // worker.
    void ConnectGitConflictsPane(CVD_WS_GitConflictsPane* pane);
    // The branch the branch browser shows when it shows the repository of the path, else none (the working tree).
    std::wstring BranchShownFor(const std::wstring& sPath) const;
    // Whether the branch browser shows the repository (or a branch of it not checked out).
    bool BranchBrowserShows(const std::wstring& sRepository) const;
    // Each Git pane, when it or a window in it takes the focus, becomes the last focused Git pane.
    void TrackGitPaneFocus();
    // The window id of the Git pane that had the focus last, -1 before any.
    int LastFocusedGitPane() const { return m_iLastFocusedGitPane; }
    // The Git file commands' row: the selected row of the conflicts pane (with iConflictsOnly negative or 1) or the
    // branch browser (with 1 only a conflicted file's row) when the focus is in it or it had the focus last, and
    // that pane's window id in uiPaneId. -1 and 0 when there is none, or no window has the focus.
    int GetGitSelectedItemRow(unsigned& uiPaneId, int iConflictsOnly, int iLastFocusedPane) const;
    // The program's Git core and the frame (MainFrameGitFirstRun.cpp): the core's excluded folders are the
    // frame's path history's, stored with it; the first-run question is answered here (vdxWM_GIT_FIRSTRUN).
    void ConnectProgramGit();
    void DisconnectProgramGit();
    // Whether the program runs with its windows (not only writing a compare result to a file): only then do
    // the first run and the close change the Git options and the user's Git configuration. Off until set.
    void SetGitWithWindows(bool bWithWindows) { m_bGitWithWindows = bWithWindows; }
    // Arranges the Git panes and their neighbours after the first-run question (bFirstRun) or after the
    // options switched Git (bFirstRun false: the repositories and conflicts panes come back when both hid).
    void SetupGitLayoutOnFirstRun(bool bFirstRun, bool bExistingUser);
    // Runs a stop request of a Git search on the cancel worker (thread type 19), which owns the request; a
    // worker that cannot start is reported and the request freed (false).
    bool StartCancelSearchRepositoriesThread(stSendMessageParams* pThreadParams);
    // The conflicts pane's scan of a folder, stopping the one running first (MainFrameGitPaneCancel.cpp): the
    // stop waits for the pane's worker on the cancel worker, and the new scan starts on the window thread.
    void StartConflictsRescan(const std::wstring& sPath);
    // vdxWM_GIT_FIRSTRUN: asks the first-run question while it is due, then starts the first repository scan
    // when the answer asked for one and the repositories pane exists.
    void OnRunInitialScanning(wxCommandEvent& event);
    // vdxWM_GIT_ADD_DATA_TO_REP_LIST: a repository the search found joins the known repositories (bit 0 of the
    // mode: the list is loaded now, bit 1: it is saved).
    void OnAddDataToRepositoriesList(wxCommandEvent& event);
    // vdxWM_GIT_UPDATE_REPOSITORIES: the repositories pane searches the posted paths with the posted flags.
    void OnUpdateRepositories(wxCommandEvent& event);
    // The Git panes forget what they list (Git switched off).
    void ClearGitData();
    // vdxWM_GIT_UPDATE_REP_COMBOBOXES (a search changed the known repositories): every Git version session's
    // repository combo takes them, in tab order.
    void OnUpdateRepositoriesComboboxes(wxCommandEvent& event);
    // A version compare a Git pane asks for: a new version session on the file to set, else on the path to load (a
    // repository or a file of one). Nothing for an empty path.
    void StartGitVersionCompare(const std::wstring& sPathToLoad, const std::wstring& sFileToSet);
    // vdxWM_GIT_ON_RP_COMPARE_VERSIONS_BTN: the posted list names the path to load and, when it has a second entry,
    // the file to set.
    void OnGitRPCompareVersionsBtn(wxCommandEvent& event);
    // vdxWM_GIT_REVIEW_COMPARE: the record (a heap stGitSearchData, freed here) names the session and the two
    // versions' files.
    void OnGitInitReviewCompare(wxCommandEvent& event);
    // The two versions' files go to the session's controller of its mode (the event's int: their kind).
    void HandReviewToSession(vdMDIChildFrame& session, const stGitSearchData& request, unsigned char btFileType);
    // A file of the branch browser to review (MainFrameGitReviewLoad.cpp): a worker writes its version at the
    // branch and its working copy out and posts vdxWM_GIT_LOAD_REVIEW_MODE. Nothing while a review session
    // shows the file already.
    void StartGitReviewLoad(const std::wstring& sRepository, const std::wstring& sPath, const std::wstring& sBranch);
    // A file of the branch browser to open in the desktop's file manager or the sibling editor (flags of
    // CVD_GitTreeCtrl's open-in request; MainFrameGitOpenIn.cpp): a worker (thread type 30) finds the file, or its
    // version at the branch, and OpenInHVsExplorer opens it. A file with no commit on the branch opens nothing.
    void StartGitOpenIn(const std::wstring& sRepository, const std::wstring& sPath, const std::wstring& sBranch,
                        int iFlags, bool bWorkingTree);
    // The file manager shows the file's folder; else the editor opens the file, or its notice says it is missing.
    void OpenInHVsExplorer(const std::wstring& sTarget, bool bFileManager);
    // vdxWM_GIT_LOAD_REVIEW_MODE (wParam: 2 for binary versions; lParam: repository, file, branch, the two
    // versions' files, the file's state): the review session takes the versions, in the mode the file asks for;
    // without one a review session opens. The versions nobody takes are removed.
    void OnGitLoadReviewMode(wxCommandEvent& event);
    // A new review session of the mode the file asks for, handed the versions once it is set up.
    void StartGitReviewCompare(const stGitSearchData& gitSearchData, unsigned char btFileType);
    // The open review session first in tab order; with bGitOnlySession only one in Git (text) mode.
    vdMDIChildFrame* FindGitReviewSession(bool bGitOnlySession) const;
    // Asks the Git core for the state of the session's file (MainFrameGitSessionIcon.cpp); the answer
    // (vdxWM_GIT_CONTROLLED_RESPONSE) puts the file's overlay on the session's tab.
    void SetGitSessionIcon(int iSessionId, const std::wstring& sPath, bool bUpdateHere);
    void OnGitControlledResponse(wxCommandEvent& event);
    // vdxWM_GIT_UPDATE_REP_REPOSITORY_ICON: a refreshed branch tells its repository's state (a heap
    // stGitListItem, freed here); the repositories pane adds or updates its row.
    void OnUpdateRepPaneRepositoryIcon(wxCommandEvent& event);
    // A keep-side worker's resolved file, for the conflicts pane if there still is one (else the record is freed
    // with the event).
    void OnGitCFileDeleteFromList(wxCommandEvent& event);
    // vdxWM_GIT_UPDATE_REP_AFTER_MERGE (lParam: the path of the file resolved, or of the repository committed;
    // MainFrameGitAfterMerge.cpp): the worker reads the repository's state.
    void OnGitUpdateRepositoryAfterMerge(wxCommandEvent& event);
    // Nothing with Git off or for an empty path; a worker that cannot start is told.
    void StartGitUpdateRepositoryAfterMergeThread(const std::wstring& sInitialPath);
    // The worker's answer: the repositories pane's row of the repository takes its state (-1: git could not
    // tell), and the branch browser reads its tree again when it shows that repository.
    void ShowRepositoryAfterMerge(const std::wstring& sRepository, int iRepositoryIcon);
    // The branch browser takes no review while a session loads one; null when loading has ended.
    void SetLoadingSession(const vdMDIChildFrame* session);
    // The repositories pane refreshed its active repository: the branch browser shows its branch again and the
    // active session, when it compares Git versions, lists the repository's branches, versions and files anew.
    void RefreshActiveRepository();
    // Opens the Git page of the options, once the menu has closed.
    void OnGitGitEnable(wxCommandEvent& event);
    // Flips whether Git compares open in review mode; stored at once.
    void OnGitBranchReviewMode(wxCommandEvent& event);
    void OnGitModeNew(wxCommandEvent& event);
    void OnGitUpdatePanes(wxCommandEvent& event);
    void OnSetRefreshBtnState(wxCommandEvent& event);
    // Runs the worker's git command line (to its end, or started with its process object) and sets bProcessed_.
    void OnInvokeGit(wxCommandEvent& event);
    void OnGitBlameLogFinish(wxCommandEvent& event);
    // vdxWM_GIT_ON_RP_RESOLVE_CONFLICTS_BTN: the conflicts pane follows the repository selected in the
    // repositories pane; from its Resolve conflicts button (wParam 1) the pane is brought into view too.
    void OnGitResolveConflictsBtn(wxCommandEvent& event);
    // vdxWM_GIT_ON_RP_RESOLVE_OPEN_DIR_BTN: a repository's folder opened with the desktop's default application.
    void OnGitOpenDirBtn(wxCommandEvent& event);
    void OnGitTimer(wxTimerEvent& event);
    void OnUpdateGitRibbon(wxUpdateUIEvent& event);
    // Hide: the repository selected in the repositories pane leaves the list.
    void OnGitRepositoryHide(wxCommandEvent& event);
    void OnUpdateGitRepositoryHide(wxUpdateUIEvent& event);
    // The conflicts pane scans its last folder again.
    void OnGitRepositoryRefreshConflicts(wxCommandEvent& event);
    void OnUpdateGitRepositoryRefreshConflicts(wxUpdateUIEvent& event);
    void OnUpdateBranchReviewMode(wxUpdateUIEvent& event);
    void OnUpdateGitGitEnable(wxUpdateUIEvent& event);
    // The Git panes' switches of the View and Git menus: each shows its pane docked or hides it; enabled, and
    // checked while the pane shows, only with Git on.
    void OnGitShowRepos(wxCommandEvent& event);
    void OnGitShowConflicts(wxCommandEvent& event);
    void OnGitShowBranches(wxCommandEvent& event);
    void OnUpdateGitShowRepos(wxUpdateUIEvent& event);
    void OnUpdateGitShowConflicts(wxUpdateUIEvent& event);
    void OnUpdateGitShowBranches(wxUpdateUIEvent& event);
    void ShowGitPane(const wxString& sPaneName);
    void UpdateGitPaneSwitch(wxUpdateUIEvent& event, const wxString& sPaneName);
    bool GitPanesScanning() const;
    // The main window's close while the panes scan (the close handler refused it and set the frame's Git-closing
    // flag): a worker (thread type 23) stops the searches and waits for them, then FinishGitPaneClosing clears
    // the flag and asks for the close again. False when the worker could not start (told to the user).
    bool StartGitPaneClosingThread();
    void FinishGitPaneClosing();
    // The main window became active (MainFrameGitOnActivate.cpp): with Git on and the repositories pane there, a
    // worker (thread type 24) waits a little, then RefreshOnActivate reads the active repository's branches again.
    // One at a time; none while the window closes.
    void OnFrameActivated();
    void RefreshOnActivate();
    bool IsGitOnActivateRunning() const { return m_bGitOnActivateRunning; }
    // Whether the program runs with its windows, as SetGitWithWindows said.
    bool GitWithWindows() const { return m_bGitWithWindows; }

    // The panes, made by the docked panes when first shown or asked for; null before.
    CVD_GitPane* m_pGitRepositoriesPane = nullptr;
    CVD_GitPane* m_pGitBranchBrowserPane = nullptr;
    CVD_GitPane* m_pGitConflictsPane = nullptr;

private:
    CCmdLineProcessor* m_pCmdProcessor = nullptr;
    int m_iLastFocusedGitPane = -1;
    bool m_bGitWithWindows = false;
    bool m_bGitOnActivateRunning = false; // set and cleared on the window thread
    // ConnectProgramGit has run (and DisconnectProgramGit not since): panes made now are wired at once.
    bool m_bProgramGitConnected = false;
    bool m_bDelayedInitDone = false;
    // The made panes' part of ConnectProgramGit.
    void ConnectPanesToGit();
    // A review session turned into another compare mode; false when it would not turn.
    bool SwitchReviewSession(vdMDIChildFrame& session, int iMode);
    wxDECLARE_EVENT_TABLE();
};
