// A message of the program in the user's language, as the wide text the display-free code passes on.
#pragma once

#include <string>

#include <wx/translation.h>

namespace vd {

inline std::wstring Tr(const char* text) { return wxGetTranslation(text).ToStdWstring(); }

} // namespace vd
