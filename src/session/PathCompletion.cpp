// Completing a typed folder path that ends with '/' from another path.
#include "session/PathCompletion.h"

#include "foundation/paths/ArchiveKind.h"
#include "foundation/paths/PathHelpers.h"

namespace vd {

// Appends the tail of one path to another after a row of guards, each returning 0 before the
// string is touched.
int CompleteFilename(std::wstring& sDirPathToComplete, const std::wstring& sFullPathCompleteFrom)
{
    if (sDirPathToComplete.empty() || sFullPathCompleteFrom.empty())
        return 0;
    if (korta_util::IsHTMLFileW(sDirPathToComplete.c_str()) || sDirPathToComplete.back() != L'/')
        return 0;
    if (korta_util::IsArchiveOrFolderOrFile(sDirPathToComplete, 0) != korta_util::VD_PATH_FILE)
        return 0;
    const std::size_t slash = sFullPathCompleteFrom.find(L'/');
    if (slash == std::wstring::npos || slash + 1 == sFullPathCompleteFrom.size())
        return 0;
    // The cut is at the first slash, not the last: "x/" completed from "a/b/c.txt" becomes
    // "x/b/c.txt".
    sDirPathToComplete += sFullPathCompleteFrom.substr(slash + 1);
    return 1;
}

} // namespace vd
