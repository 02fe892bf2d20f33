// Where an installation keeps its shared data and executables.
#pragma once

#include <wx/string.h>

namespace vdconfig {

// Every installation places this file inside its shared data folder; finding it identifies the folder.
extern const wxString kShareMarkerFile;
// The shared data folder of a default installation.
extern const wxString kDefaultShareDir;

struct InstallFolders {
    wxString shareDir;
    wxString binDir;
};

// The shared data and executables folders: an existing root folder (from VDXROOT, used exactly as
// written) gives root/share/vdx when it holds the marker and root/bin when root/bin/vdx exists; then
// defaultShareDir when it holds the marker, then share/vdx below the executable folder's parent, then
// that parent itself. The executables folder otherwise is exeDir.
InstallFolders ResolveInstallFolders(const wxString& root, const wxString& exeDir, const wxString& defaultShareDir);

} // namespace vdconfig
