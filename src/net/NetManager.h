// The remote-file library's class-wide state: its temporary folder and the transfer library's global set-up.
#pragma once

#include <wx/string.h>

namespace vd {
struct TransferModuleApi;
}

namespace korta {

class NetManager {
public:
    // Chooses the temporary folder: tempPath when it is a readable and writable folder, else a private folder
    // made for this process in the system's temporary folder. The transfer library is left for TransferReady:
    // set up, it and its chain of libraries keep about 6 MB resident and cost several milliseconds, and most
    // runs reach no server. True.
    static bool ClassInit(const wxString& tempPath);
    // Sets the transfer library up for the process on the first call, loading it from its module; later calls
    // answer from that set-up. Any thread; callers wait while another sets it up. False when the module is
    // missing or stale or the set-up failed (told once, through the log, and kept in TransferProblem): then no
    // server can be reached. False after ClassCleanup.
    static bool TransferReady();
    // Why the transfer library cannot be used, for the messages of the requests that fail: the loader's text, a
    // stale module's versions, or a failed set-up. Empty while it is usable or not yet tried.
    static wxString TransferProblem();
    // The transfer module's table once TransferReady said true; null before and after.
    static const vd::TransferModuleApi* Transfer();
    // Tests point the first set-up at a module of their own (empty: the program's).
    static void UseTransferModuleForTests(const wxString& path);
    // Releases the transfer library at exit when it was set up, and closes it: from then on TransferReady is
    // false, so no worker left running sets it up again. Called once the workers have stopped; true.
    static bool ClassCleanup();
    // The temporary folder, with one "/" appended when asked.
    static wxString GetTempPath(bool withSep);
    // Whether the temporary folder was made by the library itself: only then is it the library's to delete.
    static bool OwnsTempPath();
};

} // namespace korta
