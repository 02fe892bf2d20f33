// The main frame's host of the remote windows: the remote-file commands of the menus and what sessions ask of
// remote operations. The remote browser and account manager attach here once the program has them.
#pragma once

#include <wx/string.h>

#include "app/ui/MainFrameComponent.h"

class wxMenu;
class wxUpdateUIEvent;

namespace korta {
class NetEventData;
struct FileItem;
} // namespace korta

// The main frame's entries of the remote tree's item menu, inside the tree's range of its owner's commands.
enum RemoteTreeLoadEntry {
    kRemoteTreeLoadFirst = 29000,
    kRemoteTreeLoadSecond,
    kRemoteTreeLoadThird,
    kRemoteTreeLoadNewSession,
    kRemoteTreeLoadNew3WaySession,
};

class MainFrameRemote : public MainFrameComponent {
public:
    // Takes the remote tree's menu commands the frame receives.
    explicit MainFrameRemote(VeldaneXFrame& frame);
    ~MainFrameRemote() override;

    // Shows the remote Open dialog for pane `btFrame` of the window `VDX_Window` in compare mode `iSessionMode`,
    // or with no window, pane or mode for the active session's active pane; its alternate buttons choose the
    // pane. Modal, the chosen address comes back (remembered with its account); else it comes later through
    // OnRetrieveURL, and the result is empty. uiFlags is not used.
    wxString VD_FTPOpenFunc(long VDX_Window, unsigned char btFrame, int iSessionMode, unsigned int uiFlags,
                            bool bForceModal);
    void OnFTPOpen(wxCommandEvent& event);
    void OnUpdateFTPOpen(wxUpdateUIEvent& event);
    // Saving to a server is offered for a compared text or table session whose first or third file came from one.
    void OnUpdateFTPSaveAs(wxUpdateUIEvent& event);
    // An address the modeless Open dialog chose: remembered with its account and loaded into the pane the
    // dialog was opened for, in the session or pane window that asked.
    void OnRetrieveURL(const korta::NetEventData& data);
    // A file the remote Save As dialog sent, for a pane of the window that opened it: remembered with its
    // account, and handed to that window as vdxEVT_FTP_SAVE_RESPONSE. Other saves are not answered here.
    void OnNetFileSaveResponse(const korta::NetEventData& data);
    void OnFTPBrowse(wxCommandEvent& event);
    void OnFTPAccount(wxCommandEvent& event);
    // A text or table session saves its changed files to a remote place.
    void OnFTPSave(wxCommandEvent& event);
    // A session's request to abort a remote operation; the record and its operation id are released.
    void OnAbortFTPOperation(wxCommandEvent& event);
    // Browse and the account manager: enabled unless the remote-file commands are locked.
    void OnUpdateFTPCommand(wxUpdateUIEvent& event);

    // The remote tree's item menu hook (MainFrameRemoteTree.cpp): a file or folder entry is offered to the
    // panes of the session on top and to new sessions; userData is the main frame.
    static void CustomizeNetItemMenu(const korta::FileItem& item, wxMenu& menu, void* userData);
    // One of those entries chosen: the tree's selected entry goes where it says.
    void OnNetMenuEvent(wxCommandEvent& event);

private:
    // Remembers the data's address with its account and posts it, as event type, to the window and pane its
    // request named; nothing without an address or a window.
    void PostRemoteAnswer(wxEventType type, const korta::NetEventData& data);

    wxDECLARE_EVENT_TABLE();
};
