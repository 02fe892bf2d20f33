// Whether a file named as an archive starts as one: its first bytes are read, nothing is unpacked.
#pragma once

#include <wx/string.h>

namespace vd_archive {

// Empty when the file begins as the archive its name says (the tar family by the name's extension, zip, jar,
// RAR), or for zip and jar ends as one; otherwise why it cannot be opened as one, naming the file.
wxString ArchiveStartTrouble(const wxString& sPath);

} // namespace vd_archive
