// Stand-ins for foundation helpers the store needs before the foundation area provides them.
#pragma once

// provisional until foundation lands: each function here is replaced by the foundation's own
// (korta::GetAppPath, korta_util::GetVdxUserDirectoryPath) once that is on main.

#include <wx/string.h>

namespace vdconfig_provisional {

// Folder of the running executable, or empty when /proc/self/exe cannot be read.
wxString GetAppPath(bool withSep);
// $HOME/.korta/vdx.
wxString GetVdxUserDirectoryPath(bool withSep);

} // namespace vdconfig_provisional
