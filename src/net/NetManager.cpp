// The remote-file library's class-wide state: its temporary folder and the transfer library's global set-up.
#include "net/NetManager.h"

#include <sys/stat.h>
#include <unistd.h>

#include <curl/curl.h>

#include <wx/filename.h>
#include <wx/utils.h>

#include "foundation/paths/NativePath.h"
#include "foundation/text/HexCodec.h"

namespace korta {

namespace {

wxString g_tempPath;
bool g_ownsTempPath = false;
bool g_curlReady = false;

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

} // namespace

bool NetManager::ClassInit(const wxString& tempPath)
{
    g_tempPath = tempPath;
    g_ownsTempPath = false;
    if (!UsableFolder(g_tempPath)) {
        g_tempPath = MakePrivateFolder();
        g_ownsTempPath = !g_tempPath.empty();
        if (g_tempPath.empty())
            g_tempPath = wxFileName::GetTempDir();
    }
    if (!g_curlReady)
        g_curlReady = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK;
    return g_curlReady;
}

bool NetManager::ClassCleanup()
{
    if (g_curlReady)
        curl_global_cleanup();
    g_curlReady = false;
    return true;
}

wxString NetManager::GetTempPath(bool withSep) { return withSep ? g_tempPath + "/" : g_tempPath; }

bool NetManager::OwnsTempPath() { return g_ownsTempPath; }

} // namespace korta
