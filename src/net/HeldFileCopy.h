// A file kept for an upload that may start long after: the file's owner may remove it meanwhile (a session
// refreshed or closed), or replace it by a rename, and what the user chose to send must still be there. Held as a
// hard link it is the same file, so a program that rewrites the original in place changes what is held too; only a
// copy (where no link can be made) keeps the bytes as they were when taken.
#pragma once

#include <wx/string.h>

namespace korta {

class HeldFileCopy {
public:
    HeldFileCopy() = default;
    ~HeldFileCopy() { Release(); }
    HeldFileCopy(const HeldFileCopy&) = delete;
    HeldFileCopy& operator=(const HeldFileCopy&) = delete;

    // Holds the bytes of path under its own name in a folder of its own in `folder`: a hard link where the file
    // system allows one (a removal or a replacement of the original leaves it), else a copy. The one held before goes. False,
    // nothing held, when neither could be made.
    bool Take(const wxString& path, const wxString& folder);
    // Removes the held file and its folder.
    void Release();
    // The held file; empty when none is held.
    const wxString& Path() const { return path_; }

private:
    wxString folder_;
    wxString path_;
};

} // namespace korta
