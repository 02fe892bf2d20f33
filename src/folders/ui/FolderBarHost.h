// vdFolderBarHost: what a folder pane's address bar asks of the session window it serves.
#pragma once

#include <wx/string.h>

class vdFolderBarHost {
public:
    virtual ~vdFolderBarHost() = default;
    // Takes a folder as the pane's input, as a dropped folder is: shown, put first in the pane's history and the
    // go button made ready; no compare starts. False when the pane cannot take it.
    virtual bool LoadFolderIntoPane(int pane, const wxString& sFolder) = 0;
    // Drops the pane's folder: its name in the session, its combo text and its result rows. False when the pane
    // keeps it (an archive whose changes could not be written is told and stays).
    virtual bool CloseFolderPane(int pane) = 0;
    // The remote Open dialog for the pane; the folder chosen there becomes the pane's input later.
    virtual void OpenRemoteFolder(int pane) = 0;
    // The folder last used in this pane of this kind of session, or empty: where the folder dialog opens.
    virtual wxString LastUsedFolder(int pane) const = 0;
};
