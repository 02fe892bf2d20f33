// The main frame's host of the remote windows: the remote-file commands of the menus and what sessions ask of
// remote operations. The remote browser and account manager attach here once the program has them.
#pragma once

#include "app/ui/MainFrameComponent.h"

class wxUpdateUIEvent;

class MainFrameRemote : public MainFrameComponent {
public:
    using MainFrameComponent::MainFrameComponent;

    void OnFTPBrowse(wxCommandEvent& event);
    void OnFTPAccount(wxCommandEvent& event);
    // A text or table session saves its changed files to a remote place.
    void OnFTPSave(wxCommandEvent& event);
    // A session's request to abort a remote operation; the record and its operation id are released.
    void OnAbortFTPOperation(wxCommandEvent& event);
    // Browse and the account manager: enabled unless the remote-file commands are locked.
    void OnUpdateFTPCommand(wxUpdateUIEvent& event);

private:
    wxDECLARE_EVENT_TABLE();
};
