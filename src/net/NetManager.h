// The remote-file library's class-wide state: its temporary folder and the transfer library's global set-up.
#pragma once

#include <wx/string.h>

namespace korta {

class NetManager {
public:
    // Chooses the temporary folder, tempPath when it is a readable and writable folder, else a private folder made
    // for this process in the system's temporary folder, and sets the transfer library up for the process. False
    // when the transfer library could not be set up.
    static bool ClassInit(const wxString& tempPath);
    // Releases the transfer library at exit; true.
    static bool ClassCleanup();
    // The temporary folder, with one "/" appended when asked.
    static wxString GetTempPath(bool withSep);
    // Whether the temporary folder was made by the library itself: only then is it the library's to delete.
    static bool OwnsTempPath();
};

} // namespace korta
