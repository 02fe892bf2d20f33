// The user's menu definition file, MenuConfig.xml, written from the program's default.
#pragma once

#include <wx/string.h>

namespace korta_util {

// Creates or truncates the file (MenuConfig.xml in the per-user folder unless a path is given) and writes the
// default menu definition, one element per line, in UTF-8. False when the file could not be written whole.
bool WriteMenuConfigXml(const wxString& sPath = wxString());

} // namespace korta_util
