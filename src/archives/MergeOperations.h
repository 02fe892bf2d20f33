// One pending change to an archive side of a folder session: a member deleted, or an item merged in or out.
#pragma once

#include <cstdint>

#include <wx/string.h>

struct stMergeOperations {
    wxString sPathFrom; // the archive the item comes from (for a deletion: the archive it is deleted from)
    wxString sPathTo;   // where it goes; empty for a deletion
    wxString sFileName; // the item's path inside its archive, no "/" in front
    wxString sFileNameShort;
    std::uint64_t dwSize = 0;
    unsigned char btMode = 0; // 0 a deletion from the archive, 1 out of it, others concern no rewrite
};
using MergeOperations = stMergeOperations;

// Kinds of change a rewrite reads.
inline constexpr unsigned char kMergeOpDelete = 0;
inline constexpr unsigned char kMergeOpFromArchive = 1;
