// The program's one remote-file manager, made with the main window: its parameters from the options, its events
// handed to it on the main thread, its accounts loaded; shut down with the window, after its sessions. Sessions
// and dialogs reach it through vd::WithProgramNetManager (net/ProgramNetManager.h).
#pragma once

#include <memory>

#include "app/ui/MainFrameComponent.h"

class wxWindow;

namespace korta {
class ControlsObjectFactory;
class NetControlsHost;
class NetManager;
class NetWindowsUi;
} // namespace korta

class MainFrameNetManager : public MainFrameComponent {
public:
    // Makes the manager and loads the accounts; the manager stays, not started, when they cannot be read.
    explicit MainFrameNetManager(VeldaneXFrame& frame);
    // Saves the accounts and waits for the workers to end.
    ~MainFrameNetManager() override;

    korta::NetManager* Manager() const { return manager_.get(); }
    // The manager's windows (the remote Open and Save As dialog), made on their first request.
    korta::NetWindowsUi& Windows() const { return *windows_; }
    // The accounts were loaded.
    bool Started() const { return started_; }
    // Hands the location the options now name to the manager; false, changing nothing, when it is the same.
    bool ChangeAccountStore();
    // The manager's tree of accounts and folders, for the side panel's "Remote" page (made in book once);
    // null while the remote features are locked.
    wxWindow* RemoteTreePage(wxWindow* book);
    // The manager's transfer queue, for the output pane's "Remote Transfers" page (made in book once).
    wxWindow* TransferQueuePage(wxWindow* book);
    korta::NetControlsHost* Controls() const { return controls_.get(); }

private:
    // The events the window asked the manager for: what no window of its own takes is freed here.
    void OnManagerEvent(wxCommandEvent& event);

    std::unique_ptr<korta::NetManager> manager_;
    std::unique_ptr<korta::NetWindowsUi> windows_;
    std::unique_ptr<korta::ControlsObjectFactory> factory_;
    std::unique_ptr<korta::NetControlsHost> controls_;
    bool started_ = false;
};
