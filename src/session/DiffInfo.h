// The result information text of a text session: the compared names and the summary of the last compare.
#pragma once

#include <string>

class vdCompareSession;

// With bAddNames the names section comes first ("First file name: ..."); then the summary, or
// "Cannot Open File(s)" when an input could not be opened.
std::wstring GetDiffInfoString(const vdCompareSession& session, bool bAddNames);
