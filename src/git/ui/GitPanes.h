// The docked Git panes of the main frame: repositories, branch browser and conflicts.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <wx/panel.h>

class CGitScanTarget;
class CGitWrapper;
class wxTreeCtrl;
struct stGitListItem;

// What the main frame needs of every Git pane: a window to dock and whether its scan still runs.
class CVD_GitPane : public wxPanel {
public:
    CVD_GitPane(wxWindow* parent, int id, const wxString& sRootLabel, const wxPoint& pos, const wxSize& size,
                long style);

    // True while the pane's scan threads run; the application close waits for them.
    virtual bool IsScanningRunning() const { return m_bScanning.load(std::memory_order_acquire); }
    // Asks a running scan to stop; the scan clears the running state when it has ended.
    virtual void AbortScanning() { m_bAbortScan.store(true, std::memory_order_release); }
    // The work a pane leaves until start-up has finished and the main window shows: marks the pane as ready and
    // lays it out at its docked size.
    virtual void DelayedInitialization()
    {
        m_bDelayInited = true;
        Layout();
    }
    bool IsDelayInited() const { return m_bDelayInited; }

protected:
    wxTreeCtrl* m_pTree = nullptr;
    std::atomic<bool> m_bScanning{false};
    std::atomic<bool> m_bAbortScan{false};
    bool m_bDelayInited = false;
};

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

    class Target;

private:
    std::unique_ptr<Target> m_target;
    CGitWrapper* m_pGit = nullptr;
    std::vector<std::wstring> m_paths;     // by row
    std::set<std::wstring> m_refreshed;    // reported since the pass began
};

class CVD_BranchBrowserPane : public CVD_GitPane {
public:
    CVD_BranchBrowserPane(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = 0);
};

// The conflicted files of the repositories; a file the user resolves leaves the list when it really was resolved.
class CVD_WS_GitConflictsPane : public CVD_GitPane {
public:
    CVD_WS_GitConflictsPane(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize, long style = 0);

    // Who opens what the pane asks for on a file: a Git session, or one side kept (special mode bits 1 and 2).
    using FileRequest = std::function<void(const wxString& sPath, int iGitSpecialCompareMode)>;
    void SetFileRequestHandler(FileRequest handler) { m_fileRequest = std::move(handler); }
    // Lists a conflicted file (once).
    void AddConflictFile(const wxString& sPath);
    const std::vector<wxString>& GetConflictFiles() const { return m_conflictFiles; }
    // A file picked with the pane's special mode for it: handed to the request handler.
    void OnGitCFileSelected(const wxString& sPath, int iGitSpecialCompareMode);

private:
    // vdxWM_GIT_CFILE_DELETE_FROM_LIST: the record names a file that was resolved; it leaves the list.
    void OnGitCFileDeleteFromList(wxCommandEvent& event);

    FileRequest m_fileRequest;
    std::vector<wxString> m_conflictFiles;
};
