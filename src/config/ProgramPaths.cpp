// Where an installation keeps its shared data and executables, and the private folder of one run.
#include "config/ProgramPaths.h"

#include <wx/filename.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace vdconfig {

const wxString kShareMarkerFile = "vdx-share.marker";
const wxString kDefaultShareDir = "/opt/vdx/share/vdx";

namespace {

// Names tried from the id source before falling back to a random name; a clash twice in a row is
// already practically impossible for UUIDs.
constexpr int kMaxIdAttempts = 8;

bool HasMarker(const wxString& folder)
{
    return wxFileName::FileExists(folder + "/" + kShareMarkerFile);
}

wxString ParentOf(const wxString& folder)
{
    wxFileName name = wxFileName::DirName(folder);
    if (name.GetDirCount() > 0)
        name.RemoveLastDir();
    return name.GetPath();
}

bool UsableFolder(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(path.c_str(), R_OK | W_OK | X_OK) == 0;
}

// mkdir fails when anything already exists there, so the folder is ours alone.
bool MakeOwnFolder(const std::string& path)
{
    if (::mkdir(path.c_str(), 0700) != 0)
        return false;
    if (UsableFolder(path))
        return true;
    ::rmdir(path.c_str());
    return false;
}

} // namespace

InstallFolders ResolveInstallFolders(const wxString& root, const wxString& exeDir, const wxString& defaultShareDir)
{
    InstallFolders found;
    if (!root.empty() && wxFileName::DirExists(root)) {
        if (HasMarker(root + "/share/vdx"))
            found.shareDir = root + "/share/vdx";
        if (wxFileName::FileExists(root + "/bin/vdx"))
            found.binDir = root + "/bin";
    }
    if (found.binDir.empty())
        found.binDir = exeDir;
    if (found.shareDir.empty()) {
        const wxString prefix = ParentOf(exeDir);
        if (HasMarker(defaultShareDir))
            found.shareDir = defaultShareDir;
        else if (HasMarker(prefix + "/share/vdx"))
            found.shareDir = prefix + "/share/vdx";
        else
            found.shareDir = prefix;
    }
    return found;
}

wxString CreatePrivateRunFolder(const wxString& tempRoot, const std::function<wxString()>& newId, wxString& id)
{
    const wxString base = tempRoot.EndsWith("/") ? tempRoot : tempRoot + "/";
    for (int attempt = 0; attempt < kMaxIdAttempts; ++attempt) {
        id = newId ? newId() : wxString();
        if (id.empty() || id.Contains("/") || id == "." || id == "..")
            break;
        if (MakeOwnFolder(std::string((base + id).fn_str())))
            return base + id;
        if (!wxFileName::DirExists(tempRoot))
            break;
    }
    std::string pattern((base + "vdx-XXXXXX").fn_str());
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (::mkdtemp(buf.data()) && UsableFolder(buf.data())) {
        const wxString made(buf.data(), wxConvFile);
        id = made.AfterLast('/');
        return made;
    }
    id.clear();
    return {};
}

} // namespace vdconfig
