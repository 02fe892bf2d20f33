// The docked Git panes of the main frame: repositories, branch browser and conflicts.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <wx/panel.h>

#include "foundation/compare/GitVersionRecords.h"
#include "git/ui/GitPane.h"
#include "git/ui/GitWorkerRequests.h"

class CGitScanTarget;
class CGitWrapper;
class wxTreeCtrl;
class wxTreeEvent;
struct stGitSearchData;
struct stSendMessageParams;

class CVD_GitTreeCtrl;

// One repository and branch as a tree of its folders and files. A branch that is not checked out is shown from a
// temporary repository of empty files that stands for it, which goes again when the pane shows something else.
// The searches run on workers; their reports change the rows on the window thread.
class CVD_BranchBrowserPane : public CVD_GitPane {
public:
    CVD_BranchBrowserPane(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = 0);
    // Stops the pane's search, waits for its workers, and removes a temporary repository it shows.
    ~CVD_BranchBrowserPane() override;

    // The Git core the pane's searches run with (none: the pane starts none).
    void SetGitCore(CGitWrapper* pGit);
    // Request flags of a branch request.
    static constexpr int kActiveBranch = 0x1;     // the branch is the one checked out
    static constexpr int kConflictRepository = 0x2;
    static constexpr int kRefresh = 0x4;          // Git states read afresh
    // Shows the folder (paths[0]) on the branch (paths[1]); [2] a path to select once shown, [3] the real
    // repository of a temporary one. A branch not checked out first becomes a temporary repository, which comes
    // back here with the finished flag (vdgit::scan::kFinishedTempRepository) and the search's own flags.
    void OnSetBranchBrowserPath(int iRequestFlags, const std::vector<std::wstring>& paths);
    // Records the request as the one shown (with bSetRecent), empties the rows unless one folder is expanded, and
    // hands the rest to the worker requests: the running search is stopped and waited for there, then the branch
    // search starts.
    void StartGitBranchesScan1(const std::wstring& sPath, int iScanFlags, const std::wstring& sBranch,
                               const std::wstring& sRealRepository, bool bSetRecent, const std::wstring& sNavigateTo);
    // The temporary repository of a branch that is not checked out, made on a worker after the same stop.
    void StartGitNotActiveBranchCreation1(const std::wstring& sPath, int iScanFlags, const std::wstring& sBranch,
                                          const std::wstring& sNavigateTo);
    // The codes of the two requests above for the worker that runs them.
    static constexpr int kCreateBranchRequest = 32775;
    static constexpr int kScanBranchRequest = 32777;
    // Where the requests go: the main frame's cancel worker, which owns the request and runs RunWorkerRequest
    // with it (false: it could not start, the request is freed). Without one they run on the calling thread,
    // which suits a pane alone: its workers never wait for the window.
    void SetWorkerRequestHandler(CGitWorkerRequests::Handler handler) { m_requests.SetHandler(std::move(handler)); }
    // Off the window thread: waits for the running search to stop, then starts the search or the temporary
    // repository asked for, unless a newer request came meanwhile. The pane outlives the call (the quit waits
    // while one is pending).
    void RunWorkerRequest(const stSendMessageParams& request);
    // Whether a request has been handed over and not run to its end.
    bool IsWorkerRequestPending() const { return m_requests.IsPending(); }
    // The recorded request again, with fresh Git states; nothing before one.
    void RefreshBranch();
    // The branch the tree shows; empty before any.
    std::wstring GetActiveBranchName() const { return m_sRecentBranchName; }
    // The recorded request: the folder shown (a temporary repository for a branch not checked out), its real
    // repository when it is one, and its flags (-1 before any).
    const std::wstring& GetRecentPath() const { return m_sRecentPath; }
    const std::wstring& GetRecentRepositoryName() const { return m_sRecentRepositoryName; }
    int GetRecentFlags() const { return m_iRecentFlags; }
    // The full paths of the rows shown, in order (the root, the branch caption's empty path, folders and files).
    std::vector<std::wstring> GetShownPaths() const;
    CVD_GitTreeCtrl* GetBranchTree() const { return m_pBranchTree; }
    // The tree's selected row for the main frame's file commands, -1 for none; with bConflictsOnly only the row of
    // a conflicted file counts.
    int GetSelectedItemRow(bool bConflictsOnly) const;
    // A file command on a row of the tree: 0 resolve the conflict, 4 diff, 16 compare versions, 256 blame.
    void ProcessSelectedItem(int iAction, int iRow);
    // Selects a path of the tree, one folder level at a time: each folder is expanded with the rest of the path.
    void NavigateBranchToFile(const std::wstring& path);

    bool IsScanningRunning() const override;
    void AbortScanning() override;
    // What the pane's workers report to and count themselves in.
    CGitScanTarget& ScanTarget();

    class Target;
    static constexpr int kTreeId = 26104;

protected:
    bool UsesPlainTree() const override { return false; }

private:
    // vdxWM_GIT_EXPAND_BRANCH_TREE: a folder of the tree to expand (a search of it) or collapse.
    void OnExpandBranchTree(wxCommandEvent& event);
    // vdxWM_GIT_REFRESH_BRANCH: the recorded request again.
    void OnRefreshBranch(wxCommandEvent& event);
    // The rows again from the model, after a report of the running search.
    void ShowRows();
    void OnBranchBrowserPathEvent(wxCommandEvent& event);
    // The two halves of a request on the worker: the stop of the searches before it, then the start.
    void StartGitBranchesScan2(const stSendMessageParams& request);
    void StartGitNotActiveBranchCreation2(const stSendMessageParams& request);
    // Hands a request of the code to the worker with the core and a new search number.
    void HandRequest(int iCode, const std::wstring& sPath, int iScanFlags, const std::wstring& sBranch,
                     const std::wstring& sRealRepository, const std::wstring& sNavigateTo);
    // Starts a search (kind 13) or a temporary repository (kind 15) of the pane; nothing with Git off. The folders
    // of `expanded`, relative to the repository, come out open.
    void StartWorker(CGitWrapper* pGit, int iKind, const stGitSearchData& search, int iScanFlags,
                     const CStringListW& expanded = {});

    std::unique_ptr<Target> m_target;
    CVD_GitTreeCtrl* m_pBranchTree = nullptr; // owns the tree model
    CGitWrapper* m_pGit = nullptr;
    CGitWorkerRequests m_requests;
    std::wstring m_sRecentPath, m_sRecentBranchName, m_sRecentRepositoryName, m_sRecentPathToNavigateTo;
    int m_iRecentFlags = -1;
};

// The conflicts and repositories panes, for the users of the panes.
#include "git/ui/GitConflictsPane.h"
#include "git/ui/GitRepositoriesPane.h"
