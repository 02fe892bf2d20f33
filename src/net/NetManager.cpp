// The remote-file library's class-wide state: its temporary folder and the transfer library's global set-up.
#include "net/NetManager.h"

#include <sys/stat.h>
#include <unistd.h>

#include <mutex>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include "foundation/paths/NativePath.h"
#include "foundation/paths/ProgramPaths.h"
#include "foundation/system/RunTimeModule.h"
#include "foundation/text/HexCodec.h"
#include "net/TransferModuleApi.h"

namespace korta {

namespace {

wxString g_tempPath;
bool g_ownsTempPath = false;

std::mutex g_transferMutex;
// Under g_transferMutex. The module stays loaded once found: the transfer library registers exit handlers of
// its own and must not be unmapped under them.
const vd::TransferModuleApi* g_transfer = nullptr;
bool g_transferTried = false;
bool g_transferReady = false;
bool g_transferClosed = false;
wxString g_transferProblem;
wxString g_transferModule; // empty: where the program keeps its modules

const vd::TransferModuleApi* LoadTransferModule(wxString& why)
{
    const wxString path = g_transferModule.empty() ? vd::ModulePath("libvd_transfer.so") : g_transferModule;
    return vd::LoadModuleApi<vd::TransferModuleApi>(path, vd::kTransferModuleEntry, vd::kTransferModuleVersion,
                                                    false, why);
}

bool UsableFolder(const wxString& folder)
{
    const std::string path = korta_util::PathToNative(folder);
    struct stat st {};
    return !folder.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           ::access(path.c_str(), R_OK | W_OK | X_OK) == 0;
}

// A folder of this process alone: a new UUID, the process id and the login name, made only for this user since
// remote files copied there may be private.
wxString MakePrivateFolder()
{
    wxString user = wxGetUserId();
    user.Replace("\\", "");
    user.Replace("/", "");
    const wxString name =
        wxString(korta::GenerateUUID()) + wxString::Format("%lu", static_cast<unsigned long>(::getpid())) + user;
    const wxString folder = wxFileName::GetTempDir() + "/" + name;
    if (::mkdir(korta_util::PathToNative(folder).c_str(), 0700) != 0)
        return {};
    return UsableFolder(folder) ? folder : wxString();
}

// The private folder the library made goes with it; one given to it, or the system's, is not its own.
void RemoveOwnedFolder()
{
    if (g_ownsTempPath && wxFileName::DirExists(g_tempPath))
        wxFileName::Rmdir(g_tempPath, wxPATH_RMDIR_RECURSIVE);
    g_ownsTempPath = false;
}

} // namespace

bool NetManager::ClassInit(const wxString& tempPath)
{
    if (!UsableFolder(tempPath)) {
        // A second set-up in the same process keeps the private folder it made before, where it still is.
        if (g_ownsTempPath && UsableFolder(g_tempPath) &&
            wxFileName(g_tempPath).GetPath() == wxFileName(wxFileName::GetTempDir(), "").GetPath())
            return true;
        RemoveOwnedFolder();
        g_tempPath = MakePrivateFolder();
        g_ownsTempPath = !g_tempPath.empty();
        if (g_tempPath.empty())
            g_tempPath = wxFileName::GetTempDir();
        return true;
    }
    // Given its own private folder back (a caller that read it from the library), the folder is kept.
    if (g_ownsTempPath && wxFileName::DirName(tempPath).SameAs(wxFileName::DirName(g_tempPath)))
        return true;
    RemoveOwnedFolder();
    g_tempPath = tempPath;
    return true;
}

bool NetManager::TransferReady()
{
    const std::lock_guard<std::mutex> lock(g_transferMutex);
    if (!g_transferTried && !g_transferClosed) {
        g_transferTried = true;
        wxString why;
        g_transfer = LoadTransferModule(why);
        if (!g_transfer)
            g_transferProblem = wxString::Format(_("the transfer module cannot be used (%s)"), why);
        g_transferReady = g_transfer && g_transfer->setUp();
        if (g_transfer && !g_transferReady)
            g_transferProblem = _("the transfer library could not be set up");
    }
    return g_transferReady && !g_transferClosed;
}

wxString NetManager::TransferProblem()
{
    const std::lock_guard<std::mutex> lock(g_transferMutex);
    return g_transferProblem;
}

const vd::TransferModuleApi* NetManager::Transfer()
{
    const std::lock_guard<std::mutex> lock(g_transferMutex);
    return g_transferReady && !g_transferClosed ? g_transfer : nullptr;
}

void NetManager::UseTransferModuleForTests(const wxString& path)
{
    const std::lock_guard<std::mutex> lock(g_transferMutex);
    g_transferModule = path;
}

bool NetManager::ClassCleanup()
{
    const std::lock_guard<std::mutex> lock(g_transferMutex);
    if (g_transferReady && !g_transferClosed)
        g_transfer->release();
    g_transferClosed = true;
    RemoveOwnedFolder();
    return true;
}

wxString NetManager::GetTempPath(bool withSep) { return vd::FolderWithSep(g_tempPath, withSep); }

bool NetManager::OwnsTempPath() { return g_ownsTempPath; }

} // namespace korta
