// Conversion of wide paths to the bytes the system calls take, and back.
#pragma once

#include <string>
#include <wx/string.h>

namespace korta_util {

// The path in the file-name encoding of the system (the locale's, falling back on UTF-8 when the
// locale cannot hold a character, so that no name turns into an empty string).
std::string PathToNative(const wxString& sPath);
// The wide form of system path bytes, with the same fallback.
wxString NativeToPath(const std::string& sBytes);

} // namespace korta_util
