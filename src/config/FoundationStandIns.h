// Stand-ins for foundation helpers the store needs before the foundation area provides them.
#pragma once

// provisional until foundation lands: each function here is replaced by the foundation's own
// (korta::ToHexString, korta::FromHexString, korta::GenerateUUID, korta::GetAppPath,
// korta_util::GetVdxUserDirectoryPath, SimpleLogger) once that is on main.

#include <wx/string.h>

namespace vdconfig_provisional {

// UTF-8 bytes of the text as upper-case hexadecimal; empty when the text has no UTF-8 form.
wxString ToHexString(const wxString& text);
// Pairs of hexadecimal digits back to UTF-8 text; non-digits count as 0, decoding stops at a zero byte.
wxString FromHexString(const wxString& hex);
// A fresh upper-case UUID from the kernel, or empty when none can be had.
wxString GenerateUUID();
// Folder of the running executable, or empty when /proc/self/exe cannot be read.
wxString GetAppPath(bool withSep);
// $HOME/.korta/vdx.
wxString GetVdxUserDirectoryPath(bool withSep);
// One line "source:line - message" on standard output.
void LogLine(const char* source, int line, const wxString& message);

} // namespace vdconfig_provisional
