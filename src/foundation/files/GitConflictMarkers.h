// Whether a file holds a conflict git left open.
#pragma once

#include <string>

namespace vd {

// A line of the file starts a conflict ("<<<<<<< "); false for a file that cannot be read.
bool HoldsGitConflictMarkers(const std::wstring& path);

} // namespace vd
