// The member list of an archive as a folder compare shows it: the paths members land at below an unpack folder,
// with their sizes and times.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/datetime.h>
#include <wx/string.h>

class ArchivePasswordAsker;

struct stArchiveMember {
    wxString sPath; // "/" between folders, none at either end; where the member lands below an unpack folder
    std::uint64_t nSize = 0;
    wxDateTime when;
    bool bFolder = false;
};

struct stArchiveListing {
    std::vector<stArchiveMember> members;
    // Why the archive could not be read to its end; the members read before stay listed. Empty when whole.
    wxString sError;
    // Members left out: names that would leave the unpack folder, links, devices; extraction never makes them.
    std::uint64_t nRefused = 0;
};

// Lists the archive of the kind (the program's archive type codes). Only members extraction can make are listed,
// under the path extraction gives them; a later member of a name stands over an earlier one. For RAR, sPassword is
// the password to start with and comes back as the one that opened the listing; pAsker (may be null) is asked
// while the listing wants one.
void ListArchiveMembers(const wxString& sArchive, unsigned long ulKind, stArchiveListing& out, wxString& sPassword,
                        ArchivePasswordAsker* pAsker);
