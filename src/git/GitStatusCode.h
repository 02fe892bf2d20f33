// The three-letter status code condensed from git's short status lines, its status kinds and item images.
#pragma once

#include <string>

#include "foundation/text/StringList.h"

// Two status letters of git's short format (or summary letters) and a repository-level marker.
struct tagStatusCode {
    char cIndex = 0;     // 0: nothing found yet
    char cWorkTree = 0;  // 0: nothing found yet
    char cRepStatus = 0; // 'U' when the repository holds an unmerged entry, ' ' none, 0 for a single path
};
using StatusCode = tagStatusCode;

// One kind per path; single bits so lists can filter by several.
inline constexpr int GIT_STATUS_OTHER = 1;
inline constexpr int GIT_STATUS_UNCHANGED = 4;
inline constexpr int GIT_STATUS_MODIFIED = 8;
inline constexpr int GIT_STATUS_CONFLICT = 16;
inline constexpr int GIT_STATUS_ADDED = 32;
inline constexpr int GIT_STATUS_DELETED = 64;
inline constexpr int GIT_STATUS_IGNORED = 128;

namespace vdgit {

// Condenses a repository's status lines ("XY path") into `sc`. An empty `left` asks for the whole
// repository; otherwise for that path inside it, whose letter case is corrected from the lines when
// `bFixCase`. Without `bFullScan` the scan stops at the first line that decides.
void getsc(tagStatusCode& sc, const CStringListW& lines, std::wstring& left, bool bFixCase, bool bFullScan);

// The status kind of a code; a repository with an unmerged entry counts as a conflict when asked.
int GitStatus(const tagStatusCode& sc, bool bCheckRepStatus);

// The Git item image of a status kind for a file, a folder or a dynamic folder.
int GetGitItemIcon(int iStatus, bool bIsDirectory, bool bIsDynamic);

} // namespace vdgit
