// The file:// address of a local path, as a browser view takes it for a page's base address.
#pragma once

#include <wx/string.h>

namespace korta_util {

// "file://" and the path's bytes (as the system names the file), each byte outside the letters, digits, "-._~"
// and "/" written as %XX, so '#', '?', '%', spaces and non-ASCII names reach the engine as the file's own name.
// A relative path is taken from the working folder. Empty for an empty path.
wxString FileUrlFromPath(const wxString& sPath);

} // namespace korta_util
