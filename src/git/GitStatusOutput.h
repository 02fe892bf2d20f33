// The entries of git's NUL-separated short status output ("status -z -b"), as status lines "XY path".
#pragma once

#include <string>

#include "foundation/text/StringList.h"

namespace vdgit {

// The arguments of the status run behind the status cache.
inline const CStringListW kStatusArguments{L"status", L"-z", L"-b", L"-unormal", L"--ignored"};

// One line per entry in output order, the "## " branch header first. A rename or copy entry is followed
// in the output by the path it came from; that path belongs to its entry and makes no line of its own.
// Paths keep every character (blanks, quotes, newlines); bytes that are not UTF-8 become U+FFFD.
CStringListW ParseStatusOutput(const std::string& bytes);

} // namespace vdgit
