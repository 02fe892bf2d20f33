// What the find-duplicates window asks of the window that opened it: compare sessions, and being forgotten.
#pragma once

#include <wx/string.h>

class vdxFindDuplicatesDlg;

class FindDuplicatesHost {
public:
    virtual ~FindDuplicatesHost() = default;
    // A new compare session of the mode (3 text, 4 three-way text) for the paths, the third empty for two; false
    // when none was opened (the host has told the user why).
    virtual bool LoadSessionOnCompareSelected(int eCompareMode, const wxString& sPath1, const wxString& sPath2,
                                              const wxString& sPath3) = 0;
    // The remote Open dialog, for a folder: its address and the id of the account that serves it; false when
    // nothing was chosen or remote files cannot be browsed.
    virtual bool ChooseRemoteFolder(wxWindow* /*parent*/, wxString& /*address*/, wxString& /*accountId*/)
    {
        return false;
    }
    // The program's online help.
    virtual void DisplayHelpTopic() = 0;
    // The window is being destroyed.
    virtual void OnFindDuplicatesClosed(vdxFindDuplicatesDlg* pWindow) = 0;
};
