// Whether a file holds a conflict git left open.
#pragma once

#include <string>

namespace vd {

// A line of the file starts a conflict ("<<<<<<< "), read in the encoding its byte-order mark names (UTF-16 or
// UTF-32 in either byte order; bytes otherwise); false for a file that cannot be read.
bool HoldsGitConflictMarkers(const std::wstring& path);

// As above, for a file whose byte-order mark names UTF-16 or UTF-32 only: git wrote its conflict in an encoding
// whose every character holds NULs, so the file was merged as text whatever its NULs suggest.
bool HoldsWideGitConflictMarkers(const std::wstring& path);

} // namespace vd
