// Whether a file holds a conflict git left open.
#pragma once

#include <string>

namespace vd {

// A line of the file starts a conflict ("<<<<<<< "), read in the encoding its byte-order mark names (UTF-16 or
// UTF-32 in either byte order; bytes otherwise, after a UTF-8 mark); false for a file that cannot be read.
bool HoldsGitConflictMarkers(const std::wstring& path);

// What one reading of a merged file tells: whether it holds a conflict, and whether its markers are in UTF-16 or
// UTF-32 (named by the byte-order mark): git then wrote its conflict in an encoding whose every character holds
// NULs, so the file was merged as text whatever its NULs suggest.
struct GitConflictMarkers {
    bool marked = false;
    bool wide = false;
};

GitConflictMarkers FindGitConflictMarkers(const std::wstring& path);

} // namespace vd
