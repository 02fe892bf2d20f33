// Whether a folder result was compared all through: rows listed on every side but never compared leave its
// verdict open.
#pragma once

#include "folders/FolderRecords.h"

namespace vd {

// True when the row itself is present without a compare on a loaded side (the compared folders' own rows never
// are: what is under them says).
bool RowNotCompared(const directory_result_file_data* r, const bool loaded[3]);

// True when a row below pRoot (not counting it) is present without a compare on a loaded side, as the folders
// of a compare that is not recursive are until they are opened.
bool AnyRowNotCompared(const directory_result_file_data* pRoot, const bool loaded[3]);

} // namespace vd
