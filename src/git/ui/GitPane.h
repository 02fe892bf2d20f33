// The base of the docked Git panes: the main frame's view of a pane and the plain tree a pane may start with.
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
    // The pane's tree, made on the first call or when the pane first shows: the panes start hidden, and their
    // three trees were a good part of the main frame's start.
    wxTreeCtrl* Tree();
    bool HasTree() const { return m_pTree != nullptr; }
    // A pane with a control of its own makes no plain tree when it first shows.
    virtual bool UsesPlainTree() const { return true; }

    std::atomic<bool> m_bScanning{false};
    std::atomic<bool> m_bAbortScan{false};
    bool m_bDelayInited = false;

private:
    wxTreeCtrl* m_pTree = nullptr;
    wxString m_sRootLabel;
};
