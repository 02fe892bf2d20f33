// The status bits of a folder row derived from the counter table of its children.
#pragma once

#include <cstdint>

namespace korta_util {

// The status bits of a folder row from its children's counter table (created, zeroed, when missing).
std::uint64_t CreateFolderStatus(int** ppNumFiles, std::uint64_t dwOwnStatus, bool bEmptyFolder, bool bSyncMode);

} // namespace korta_util
