// The check of the folder panes' paths before a folder compare: which panes can be compared, which folders are
// missing.
#pragma once

#include <vector>

#include <wx/string.h>

namespace vd {

// A path on a remote server (ftp://, ftps://, sftp://).
bool IsRemoteFolderPath(const wxString& sPath);
// Trims each pane's text and marks the panes that hold a remote path, an existing folder or an existing file
// (pane 3 only in compare mode 2); an unusable pane's text is cleared. 0 when any pane is usable, else -1.
int CheckValidDirectory(wxString texts[3], int iCompareMode, bool usable[3]);
// The stored side paths that name nothing to compare (not remote, not a folder, not an existing archive file,
// not empty), in side order; empty when none is missing. noDownload: the side is remote and listed without
// downloading, so it is not checked.
std::vector<wxString> MissingFolders(const wxString paths[3], int iCompareMode, const bool noDownload[3]);

} // namespace vd
