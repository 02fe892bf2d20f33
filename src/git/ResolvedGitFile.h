// What the Git conflicts pane is told of a conflicted file that was resolved: the record of its message.
#pragma once

#include <cstdint>

#include <wx/string.h>

// The record of vdxWM_GIT_CFILE_DELETE_FROM_LIST; the pane takes it over.
struct stResolvedGitFile {
    std::uint64_t wParam = 1;
    wxString sPath;
    bool bStaged = true; // false: one side was written over the file, and git is yet to count it resolved
};
