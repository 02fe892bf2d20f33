// The clipboard's text as UTF-8 bytes and as a list of non-empty lines, computed without a clipboard.
#pragma once

#include <string>
#include <vector>
#include <wx/string.h>

namespace vd {

// The text as UTF-8, ending at its first zero byte.
std::string ClipboardTextToUtf8(const wxString& text);
// Appends every non-empty line of UTF-8 bytes; a line ends at CR, LF or CR LF (one terminator).
void SplitNonEmptyLines(const std::string& bytes, std::vector<std::string>& lines);

} // namespace vd
