// How a pending archive change is classified against the archives a session shows, and how big the items are
// that it concerns.
#pragma once

#include <array>
#include <cstdint>

#include <wx/string.h>

namespace vd_archive {

// Rewrites a change queued as "item sFileName of the folder sPathFrom" (and, for a copy, into sPathTo) into its
// archive form: sPathFrom (and sPathTo) become the path of the archive that holds the item, sFileName the item's
// path inside it without a "/" in front, sFileNameShort (when empty) the item's name; btMode gets the kind of
// change. sZipName names the archive being written (empty: none). A record already classified classifies the
// same again. 0 when neither path lies in one of the archives; then btMode is left as it was.
int ClassifyMergeOperation(const std::array<wxString, 3>& archives, const wxString& sZipName, wxString& sPathFrom,
                           wxString& sPathTo, wxString& sFileName, wxString& sFileNameShort, unsigned char& btMode);

// The bytes of every file below sDirPath (hidden ones too), only of those whose path contains szFile when it is
// not empty; *pbFileSizeZero (when given) is set when one of them is empty. Links to folders are not entered.
std::uint64_t GetDirDetails(const wxString& sDirPath, bool* pbFileSizeZero, const wxString& szFile);

} // namespace vd_archive
