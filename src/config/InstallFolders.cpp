// Where an installation keeps its shared data and executables.
#include "config/InstallFolders.h"

#include <wx/filename.h>

namespace vdconfig {

const wxString kShareMarkerFile = "vdx-share.marker";
const wxString kDefaultShareDir = "/opt/vdx/share/vdx";

namespace {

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

} // namespace vdconfig
