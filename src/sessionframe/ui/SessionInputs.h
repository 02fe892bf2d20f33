// vdSessionInputs: the panes' inputs of a session: paths confirmed in the path boxes, the notices of refused ones,
// and the panes' names set outside the load path.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <wx/string.h>

class vdMDIChildFrame;
class wxPaintEvent;

// The frame owns it.
class vdSessionInputs {
public:
    explicit vdSessionInputs(vdMDIChildFrame& frame) : m_frame(frame) {}
    vdSessionInputs(const vdSessionInputs&) = delete;
    vdSessionInputs& operator=(const vdSessionInputs&) = delete;

    // ---- paths confirmed in the path boxes, and the notices of refused ones (SessionInputs.cpp) ----
    // Takes the text of pane m_btComboFocus's path box as that pane's input: it is checked, loaded, and the
    // session compares once every pane has its file. 1 when taken or when there was nothing to take; 0 when the
    // pane cannot take it, in which case the pane and its box keep what they had.
    int OnEnterPress(bool bIgnoreExisting, bool bCombo, bool bIgnoreAbsent, bool bResetAliasData, bool bStartUp,
                     bool bDisableAutoCompare);
    // Paths typed into the path boxes and not confirmed are confirmed before a compare; 0 when one was refused.
    int GetFilePahts();
    // A confirmed local path: pane 1..3's slot is no remote file any more.
    void ForgetRemoteInput(int pane);
    // A typed path completed from itself when that names something that exists, else the path as typed.
    wxString CompletedInput(const wxString& typed);
    // The notice that a file named for a pane cannot be opened, unless the settings turned it off; without a reason
    // given, the system's reason for the path is shown when it has one.
    void FileNotExist(const wxString& strFileName, const wxString& sReason = wxString());
    // One notice for several inputs, a line each; the reason is the first that one of them has. Each name is
    // asked on its own, so a name that itself holds " , " is never taken for two.
    void FileNotExist(const std::vector<std::wstring>& names);
    // The same notice from the command line's requests: shown at once when the main window is on screen, else
    // kept until the session's first paint.
    // bLeftOut: the input was not opened at all, being beyond the panes; its notice says so.
    void ShowFileError(const std::wstring& wsPath, const std::wstring& wsReason, bool bLeftOut = false);
    // The warning that a folder (or nothing that exists) was given to a pane that takes files.
    void WarnFolderInFilePane();
    // A pane's Open from FTP tool: the main window's remote Open dialog for that pane, not modal. What is chosen
    // there comes back to this session and becomes the pane's input as the menu's remote open makes it.
    void OpenRemoteInput(int pane, int paneMode);
    // Set when a path box's text was edited: GetFilePahts has work to do.
    int m_bGetFilePaths = 0;
    // The last start came from the go command; a pane loaded any other way (a drop, the places panel, a file
    // dialog) or a path typed into a folder or binary session clears it.
    bool m_bCallOnGoClick = false;

    // ---- the panes' names outside the load path (SessionInputNames.cpp) ----
    // A typed folder path that ends with '/' and names nothing gets what follows the first '/' of
    // sFullPathCompleteFrom; 1 when it was completed.
    int CompleteFilename(wxString& sDirPathToComplete, wxString sFullPathCompleteFrom);
    // Pane btFrame's path box and address bar show no name (the combo's selection goes too).
    void ClearPaneName(int slot);

private:
    // A text pane still named for a file that the session let go of when it found the file missing.
    bool KeepsMissingTextInput() const;
    // The notice itself: the names, one a line, and the reason, if any, in place of the fixed hint.
    void ShowFileNotice(const std::vector<std::wstring>& names, const wxString& sReason, bool bLeftOut = false);
    // The command line's notice, shown now.
    void ShowFileErrorNow(const std::wstring& wsPath, const std::wstring& wsReason, bool bLeftOut);
    // The notices asked for before the session was on screen (path and reason), shown after its first paint.
    void OnFirstPaintFileErrors(wxPaintEvent& event);
    struct PendingFileError {
        std::wstring path, reason;
        bool leftOut = false;
    };
    std::vector<PendingFileError> m_lstPendingFileErrors;

    // The frame owns the component, so it outlives it.
    vdMDIChildFrame& m_frame;
};
