// The docked repositories pane: the repositories the searches find, and what follows the active one.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "foundation/compare/GitVersionRecords.h"
#include "git/ui/GitManagerPane.h"
#include "git/ui/GitWorkerRequests.h"

class CGitScanTarget;
class CGitWrapper;
class CVDGitRepositoriesListCtrl;
class CVDStatic;
struct stSendMessageParams;
class wxSizer;

// The repositories the searches find, a row each on the pane's list; the search workers report to the pane's
// receiving side from their threads, and the rows change on the window thread.
class CVD_WS_GitRepositoriesPane : public CVD_WS_GitManagerPane {
public:
    CVD_WS_GitRepositoriesPane(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                               const wxSize& size = wxDefaultSize, long style = 0);
    // Stops the pane's search and waits for its workers before the rows go.
    ~CVD_WS_GitRepositoriesPane() override;

    // What the repository search reports to (the Git core's repositories target).
    CGitScanTarget& ScanTarget();
    // The Git core the pane's own first search runs with (none: the pane starts none).
    void SetGitCore(CGitWrapper* pGit);
    // The pane a branch chosen on the list is shown in.
    void SetBranchBrowser(wxEvtHandler* pBranchBrowser);
    CVDGitRepositoriesListCtrl* GetRepositoriesList() const { return m_pLstRepositories; }
    CVDStatic* GetCountLabel() const { return m_pSttcCount; }
    static constexpr int kHeaderId = 26100;
    static constexpr int kCountLabelId = 26108;
    static constexpr int kListId = 26114;
    // The count label: the repositories found so far while a search runs, else the total; a refresh of the known
    // repositories alone says so instead.
    void SetRepositoriesLabelText(int iCount, bool bInProgress);
    // The count label wraps again to the pane's new width; the pane's client width.
    int UpdatePaneSize(bool) override;
    // Whether a search runs: the list's add-items state, and the count label by a posted notice (a report queued
    // before it is shown first).
    void UpdateThreadsState() override;
    // Once the main window shows, the first search: the known repositories only, or with automatic scanning a
    // full search.
    void DelayedInitialization() override;
    // Starts the search of the folder (empty: the saved repositories and the drives; with the restore flag paths
    // one a line) with the flags. False, and nothing started, when Git is off or the worker could not start.
    bool StartSearchRepositoriesThread(CGitWrapper& git, const std::wstring& sPath, int iScanFlags);
    bool IsScanningRunning() const override;
    // The stop does not wait: the search's workers leave on their own.
    void AbortScanning() override;
    // Stops the search and waits for its workers; off the window thread, whose messages they may wait for.
    bool TryToStopGitSearchThread();
    // A search of the folder (empty: everywhere) with the flags, after the running one has stopped: the stop and
    // the start run where the handler sends them (the main frame's cancel worker, which runs RunWorkerRequest);
    // without one, here. Nothing with Git off.
    static constexpr int kScanRequest = 32779;
    void SetWorkerRequestHandler(CGitWorkerRequests::Handler handler) { m_requests.SetHandler(std::move(handler)); }
    void StartGitRepositoriesScan(const std::wstring& sPath, int iScanFlags);
    // Off the window thread; the pane outlives the call (it counts as scanning while a request is pending).
    void RunWorkerRequest(const stSendMessageParams& request);
    // The tool row's buttons (GitRepositoriesToolRow.cpp), also the Git menu's Add Repository and Refresh: a
    // folder chosen by the user is searched for repositories; the known ones are searched again, those whose
    // folder has gone dropped first. Both only with Git on.
    void GitRepositoryAddBtn();
    void GitRepositoryRefreshBtn();
    // Whether the refresh may run: a search turns it off while it runs.
    void SetRefreshEnabled(bool bEnabled) { m_bRefreshRepEnabled = bEnabled; }
    static constexpr int kRefreshButtonId = 26109;
    static constexpr int kAddButtonId = 26110;

    // The repositories listed, by full path, in the order of the rows.
    std::vector<std::wstring> GetRepositoryPaths() const;
    // Git on and a repository row selected: what the Git menu's Hide acts on.
    bool IsRepositorySelected() const;
    // The Git menu's Hide: the selected repository goes as by the list's own Hide; nothing with Git off.
    void OnHideGitRepository();
    // Window-thread ends of the search's reports.
    void AddOrUpdateRepository(const stGitListItem& item);
    void AddOrUpdateRepositories(const std::vector<stGitListItem>& items);
    void ClearRepositories();
    // The rows the pass did not report again go.
    void FinishSearchPass();
    void ReplaceRepositories(const std::vector<stGitListItem>& items);
    // Rows of the folder and of the folders below it go.
    void RemoveRepositoriesBelow(const std::wstring& sFolder);
    // The active repository changed on disk: what follows it beyond the pane (the branch browser, the active
    // session's selectors) is refreshed by the handler the main frame installs.
    void SetRefreshActiveHandler(std::function<void()> handler) { m_refreshActive = std::move(handler); }
    // The pane's "Refresh" command (its menu item is the Refresh Active Repository command, 30871):
    // vdxWM_GIT_REFRESH_ACTIVE_REPO is posted to the pane.
    void PostRefreshActive();
    static constexpr int kRefreshMenuId = 30871;

    class Target;

private:
    // vdxWM_GIT_REFRESH_ACTIVE_REPO: without its record nothing happens.
    void OnRefreshActiveRepository(wxCommandEvent& event);
    // vdxWM_GIT_HIDE_REPOSITORY (sent): a row of the list, or a folder with everything below it, goes; from the
    // list (wParam 1) the repository is excluded from later searches too.
    void OnGitHideRepository(wxCommandEvent& event);
    // vdxWM_GIT_CLEAR_ALL_REPOSITORIES (sent): the rows and the stored list go.
    void OnGitClearAllRepositories(wxCommandEvent& event);
    CVDGitListCtrl* GitList() const override;
    void CreateControls();
    // The count label with the refresh and add buttons beside it.
    void CreateToolRow(wxSizer* sizer);
    // The width the tool row leaves the count label beside its buttons.
    int CountLabelWidth() const;
    // After a report: the list's add-items state and the count label; an end report shows the total.
    void UpdateCount(bool bEndReport = false);
    void PostCountText(int iCount, bool bInProgress);
    // vdxWM_GIT_SET_REPOSITORIES_COUNT_TEXT (posted): wParam the count, lParam whether a search runs.
    void OnGitSetRepositoriesCountText(wxCommandEvent& event);
    // vdxWM_GIT_UPDATE_THREAD_STATE (posted by the search's side when its worker count changes).
    void OnWMUpdateThreadState(wxCommandEvent& event);

    std::function<void()> m_refreshActive;
    std::unique_ptr<Target> m_target;
    CGitWrapper* m_pGit = nullptr;
    CGitWorkerRequests m_requests;
    std::atomic<int> m_iLatestRequest{0};
    bool m_bRefreshRepEnabled = true;
    // A search of the known repositories alone (set where the search starts, off the window thread): the label
    // says "Refreshing" until its end report.
    std::atomic<bool> m_bRefreshRepositoriesMode{false};
    std::mutex m_requestLock;
    std::set<std::wstring> m_refreshed;    // reported since the pass began
    bool m_bPassCleared = false;           // the pass began by emptying the list
    bool m_bCountTextPosted = false;          // a count notice is on its way
    std::pair<int, bool> m_postedCount{0, false}; // what it is to show: the count, whether a search runs
    CVDGitRepositoriesListCtrl* m_pLstRepositories = nullptr;
    CVDStatic* m_pSttcCount = nullptr;
};
