// A file-system path as the program's strings hold it.
#pragma once

#include <filesystem>

#include <wx/string.h>

namespace vdtest {

inline wxString W(const std::filesystem::path& p) { return wxString::FromUTF8(p.string()); }

} // namespace vdtest
