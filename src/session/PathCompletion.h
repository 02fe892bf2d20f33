// Completing a typed folder path that ends with '/' from another path.
#pragma once

#include <string>

namespace vd {

// When sDirPathToComplete ends with '/' and is neither a web address, an existing folder nor an archive name,
// appends what follows the first '/' of sFullPathCompleteFrom (which must have something after it). 1 when it
// appended; otherwise 0 and nothing changes. Either string empty gives 0.
int CompleteFilename(std::wstring& sDirPathToComplete, const std::wstring& sFullPathCompleteFrom);

} // namespace vd
