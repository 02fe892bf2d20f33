// The docked Git panes of the main frame: repositories, branch browser and conflicts.
#pragma once

#include <atomic>
#include <functional>
#include <vector>

#include <wx/panel.h>

class wxTreeCtrl;

// What the main frame needs of every Git pane: a window to dock and whether its scan still runs.
class CVD_GitPane : public wxPanel {
public:
    CVD_GitPane(wxWindow* parent, int id, const wxString& sRootLabel, const wxPoint& pos, const wxSize& size,
                long style);

    // True while the pane's scan threads run; the application close waits for them.
    bool IsScanningRunning() const { return m_bScanning.load(std::memory_order_acquire); }
    // Asks a running scan to stop; the scan clears the running state when it has ended.
    void AbortScanning() { m_bAbortScan.store(true, std::memory_order_release); }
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

class CVD_WS_GitRepositoriesPane : public CVD_GitPane {
public:
    CVD_WS_GitRepositoriesPane(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                               const wxSize& size = wxDefaultSize, long style = 0);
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
