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

class CGitScanTarget;
class CGitWrapper;
class wxTreeCtrl;
class wxTreeEvent;
struct stGitSearchData;

// The repositories the searches find, one row each under the root; the search workers report to the pane's
// receiving side from their threads, and the rows change on the window thread.
class CVD_WS_GitRepositoriesPane : public CVD_GitPane {
public:
    CVD_WS_GitRepositoriesPane(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                               const wxSize& size = wxDefaultSize, long style = 0);
    // Stops the pane's search and waits for its workers before the rows go.
    ~CVD_WS_GitRepositoriesPane() override;

    // What the repository search reports to (the Git core's repositories target).
    CGitScanTarget& ScanTarget();
    // The Git core the pane's own first search runs with (none: the pane starts none).
    void SetGitCore(CGitWrapper* pGit) { m_pGit = pGit; }
    // Once the main window shows, the first search: the known repositories only, or with automatic scanning a
    // full search.
    void DelayedInitialization() override;
    // Starts the search of the folder (empty: the saved repositories and the drives; with the restore flag paths
    // one a line) with the flags. False, and nothing started, when Git is off or the worker could not start.
    bool StartSearchRepositoriesThread(CGitWrapper& git, const std::wstring& sPath, int iScanFlags);
    bool IsScanningRunning() const override;
    // The stop does not wait: the search's workers leave on their own.
    void AbortScanning() override;

    // The repositories listed, by full path, in the order of the rows.
    std::vector<std::wstring> GetRepositoryPaths() const;
    // Window-thread ends of the search's reports.
    void AddOrUpdateRepository(const stGitListItem& item);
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
    void OnTreeMenu(wxTreeEvent& event);

    std::function<void()> m_refreshActive;
    std::unique_ptr<Target> m_target;
    CGitWrapper* m_pGit = nullptr;
    std::vector<std::wstring> m_paths;     // by row
    std::set<std::wstring> m_refreshed;    // reported since the pass began
};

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
    // Records the request as the one shown (with bSetRecent) and runs it: the running search is stopped and
    // waited for, the rows emptied unless one folder is expanded, and the branch search started.
    void StartGitBranchesScan1(const std::wstring& sPath, int iScanFlags, const std::wstring& sBranch,
                               const std::wstring& sRealRepository, bool bSetRecent, const std::wstring& sNavigateTo);
    // The temporary repository of a branch that is not checked out, made on a worker.
    void StartGitNotActiveBranchCreation1(const std::wstring& sPath, int iScanFlags, const std::wstring& sBranch,
                                          const std::wstring& sNavigateTo);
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
    // Selects a path of the tree, one folder level at a time: each folder is expanded with the rest of the path.
    void NavigateBranchToFile(const std::wstring& path);

    bool IsScanningRunning() const override;
    void AbortScanning() override;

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
    // Starts a search (kind 13) or a temporary repository (kind 15) of the pane; nothing with Git off.
    void StartWorker(int iKind, const stGitSearchData& search, int iScanFlags);

    std::unique_ptr<Target> m_target;
    CVD_GitTreeCtrl* m_pBranchTree = nullptr; // owns the tree model
    CGitWrapper* m_pGit = nullptr;
    std::wstring m_sRecentPath, m_sRecentBranchName, m_sRecentRepositoryName, m_sRecentPathToNavigateTo;
    int m_iRecentFlags = -1;
};

// The conflicts pane, for the users of the panes.
#include "git/ui/GitConflictsPane.h"
