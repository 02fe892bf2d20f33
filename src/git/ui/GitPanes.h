// The docked Git panes of the main frame: repositories, branch browser and conflicts.
#pragma once

#include <atomic>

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

class CVD_WS_GitConflictsPane : public CVD_GitPane {
public:
    CVD_WS_GitConflictsPane(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize, long style = 0);
};
