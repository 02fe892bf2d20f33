// One pending change to an archive side of a folder session: a member deleted, or an item merged in or out.
#pragma once

#include <cstdint>

#include <wx/string.h>

// Queued as the folder the folder result shows the item in (ending in "/") and the item's name; the repack pass
// classifies it into the archive form below before it writes.
struct stMergeOperations {
    wxString sPathFrom; // the archive the item comes from (for a deletion: the archive it is deleted from)
    wxString sPathTo;   // where it goes; empty for a deletion
    wxString sFileName; // the item's path inside its archive, no "/" in front
    wxString sFileNameShort;
    std::uint64_t dwSize = 0; // the item's bytes, once measured
    unsigned char btMode = 0; // the kind of change, below
};
using MergeOperations = stMergeOperations;

// Kinds of change a rewrite reads.
inline constexpr unsigned char kMergeOpDelete = 0;
inline constexpr unsigned char kMergeOpFromArchive = 1;
// Kinds a rewrite passes over: into an archive from outside, between archives, out of the archive being written.
inline constexpr unsigned char kMergeOpIntoArchive = 2;
inline constexpr unsigned char kMergeOpBetweenArchives = 3;
inline constexpr unsigned char kMergeOpOutOfRewritten = 4;
