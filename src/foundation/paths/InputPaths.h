// Bringing paths from the command line, address fields, saved sessions and drops into one form.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

namespace korta_util {

// The stand-in for an empty compare input.
inline constexpr const wchar_t* kEmptyFilePlaceholder = L"%EMPTY_FILE%";

// Quotes removed and "." and ".." elements resolved ("/" and "\" separate, written as "/"); the
// program's own remote items and web addresses come back as given.
wxString TestForFullPath(const wxString& sPathToTest);
// The same in the caller's buffer (at least 4096 characters), "/" alone separating. True for a web
// address or a remote path (flag set, buffer only unquoted); false otherwise, with the empty-file
// placeholder flagged and any other path normalised in place.
int TestForFullPathW(wxChar* pwcszPathToTest, int& bEmptyFile, int& bWWWFile, int& bFTPFile, int nMaxPathLength,
                     int bFromFMS);
// Removes every double quote from the text in the buffer.
int RemoveQuotesW(wxChar* pwszPathToTest, int nBufferLength);
// The paths of dropped text: one per line of a URI list or of plain paths, file URIs decoded in full
// (percent escapes as UTF-8), remote display prefixes and user parts removed. A URI whose escapes
// would put a "/" or a zero into a name is left out, as is any line holding a zero.
wxArrayString DroppedPaths(const wxString& sDropped);
// The dropped text as the one path a pane takes: the first of DroppedPaths, or empty.
void NormalizeDroppedPath(wxString& sDroppedPath);

} // namespace korta_util
