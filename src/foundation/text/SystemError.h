// The system's own words for an error number, as every message about a failed file or system call gives them.
#pragma once

#include <wx/string.h>

namespace korta_util {

// "No such file or directory", "Permission denied", ... for an errno value, in the locale's language.
wxString SystemErrorText(int error);

} // namespace korta_util
