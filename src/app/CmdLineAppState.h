// What a command line changes of the application as a whole, beside the session it sets up.
#pragma once

#include <wx/string.h>

class CFileExtensions;

struct vdCmdLineAppState {
    bool m_bForceMultipleInstancesGit = false; // run beside a running instance instead of handing over
    bool m_RunCmdLineOpSilentlyAndQuit = false;
    bool m_bDoNotShowApp = false;             // the main window stays hidden (an output file is written)
    bool m_bCheckEscape = false;              // Escape closes the program
    bool m_bRunProfile = false;
    wxString m_sProfileName;
    int m_iCmdDebugFlag = 0;

    // Settings the command line reads or stores as new defaults; the application copies them to and
    // from the configuration store. -1 means unchanged.
    bool m_AddressBarFileNotExist = true;
    int m_FolderCompareRecursiveMode = -1;
    int m_ForceLoadFilesinTextMode = -1;

    // The application's file-extension list: a listed extension decides whether a file opens as text. Without
    // one, or for an extension it does not decide, the file's first bytes do.
    CFileExtensions* m_pExtensions = nullptr;
};

// Stores the defaults the command line set (recursion, text or binary for folder files) in the configuration
// and marks them unchanged again.
void StoreCommandLineDefaults(vdCmdLineAppState& state);
