// An on-disk tree of empty files built from a branch's file list, so a branch can be shown as a folder.
#pragma once

#include <wx/string.h>

namespace korta_util {

// The names come from repository content: each is checked to stay below m_sMainPath, files are created
// exclusively and nothing is created or followed through a link.
class CFakedFileSystem {
public:
    // Creates the folders and the empty file of one '/'-separated relative path; 0 when it was refused
    // (".", "..", an absolute path, a link on the way) or could not be created.
    int AddFile(const wxString& sRelativePath);
    // Creates one level of the rest and goes on with the rest after it; 1 when all of it was created.
    int ParsePath(const wxString& sCurrentPath, const wxString& sRelativePath);

    wxString m_sMainPath; // ends with '/'
};

} // namespace korta_util
