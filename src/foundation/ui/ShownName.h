// How a name (a file or folder name, a path, a caption made of them) is shown in the program's rows, boxes and bars.
#pragma once

#include <wx/string.h>

namespace vd {

// The name with its bytes that are not UTF-8 and its control characters escaped (EscapeNameForDisplay); the
// name itself when it has none. Measure and draw this form alike. Never for file content, which shows
// every character as it is.
wxString ShownName(const wxString& name);

} // namespace vd
