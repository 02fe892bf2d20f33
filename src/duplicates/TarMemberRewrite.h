// Deleting, renaming and replacing members of a plain tar archive found by a search. The archive is copied block by block,
// so every member not named keeps its header and bytes exactly, and the copy takes the archive's place in one
// rename once whole on disk: a failure or a kill leaves the archive as it was.
#pragma once

#include <map>
#include <set>

#include <wx/string.h>

#include "duplicates/FDUtils.h"

struct TarMemberEdits {
    std::set<wxString> remove;           // regular members left out, by their exact names
    std::map<wxString, wxString> rename; // a regular member's exact name -> its new name, headers otherwise kept
    // A regular member's exact name -> a local file whose bytes take its place, with the file's size and
    // modification time; its name and other header fields are kept.
    std::map<wxString, wxString> replace;
};

// False with the reason when the archive cannot be read, is damaged, names no member the edits name, or cannot
// be written; the archive is then untouched.
bool RewriteTarMembers(const wxString& sArchive, const TarMemberEdits& edits, wxString& sError);

// Whether the member (its whole path, archive and name) is still in its archive with the size and modification
// time the search recorded.
FoundFileState CheckFoundMember(const wxString& sMemberPath, std::uint64_t ullSize, std::int64_t llModified);
