// The main frame's file loads: a path picked in a browsing pane loaded into a pane of the session on top or into a
// new session, files and folders dropped on the program, and a folder row opened as a compare of its own.
#pragma once

#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "app/ui/MainFrameComponent.h"

class vdMDIChildFrame;
class vdSessionSetup;
class wxCommandEvent;
struct stKORTASendMessageParams;

class MainFrameFileLoads : public MainFrameComponent {
public:
    using MainFrameComponent::MainFrameComponent;

    // The places panel's "Load ..." menu and the drops on the main window outside the panes.
    void BindLoadFileHandlers();
    void BindDropTargets();

    // ---- a path picked in a browsing pane (MainFrameLoadFiles.cpp) ----
    // Loads the path into pane frameNum (1..3) of the session on top. iIsDir: 1 a folder, 0 a file, negative to
    // find out (an archive then goes to the session's loader either way), 2 or more to load without the check.
    // A folder for a file session or a file for a folder session is refused with a warning.
    void LoadFileToFrame(int frameNum, const wxString& path, const wxString& accountId, int iIsDir);
    // A new two-way (three-way) session on top with the path in its first pane: a folder compare for a folder,
    // a text compare for a file the extension list calls text, else a fast binary compare (which the three-way
    // form opens empty). Refused with a notice from 10 open sessions; the new session, or null.
    vdMDIChildFrame* LoadFileToNewSession(const wxString& path, bool isDir, const wxString& accountId);
    vdMDIChildFrame* LoadFileToNew3WaySession(const wxString& path, bool isDir, const wxString& accountId);

    // ---- dropped files and folders (MainFrameDrops.cpp) ----
    // A path dropped on pane iFrame (1..3) of the active session, for the compare mode the drop asks for: it
    // loads into that pane when the session has it. False when no session could take it (none, a mode that
    // loads nothing, or a Git version compare).
    bool LoadDroppedItem(int iFrame, int iMode, const wxString& sPath);
    // Drops on panes are refused while the active session compares Git versions.
    bool AcceptsDrops() const;
    // Up to three items dropped on the window outside the panes open a new session that compares them.
    bool OpenDroppedItems(const wxArrayString& names);
    // A new tab of the request's mode on its paths, compared at once (a folder row opened as a compare, a group
    // of the find-duplicates window).
    bool OpenFolderRowSession(const stKORTASendMessageParams& request);

private:
    void OnPlacesLoad(wxCommandEvent& event);
    vdMDIChildFrame* OpenSessionForPath(const wxString& path, bool isDir, bool b3Way);
    // Binary sessions keep their inputs by name: paths go to the panes from firstPane (at most pane 2).
    static void GiveBinarySessionFiles(vdSessionSetup& setup, const std::vector<wxString>& paths, int firstPane);
    // The request a folder row posts to be opened as a compare of its own.
    void OnStartNewSessionFromFMS(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};
