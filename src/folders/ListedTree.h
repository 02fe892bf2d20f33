// The scan tree of a side that is listed rather than walked on this disk (an archive's members, a server's
// folder): nodes made from a list of entries by their paths below the compared folder.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/datetime.h>
#include <wx/string.h>

#include "folders/FolderRecords.h"

namespace vd {

struct ListedEntry {
    wxString sPath; // below the compared folder, "/" between folders, none at either end
    std::uint64_t nSize = 0;
    wxDateTime when;
    bool bFolder = false;
    wxString sCRC; // the checksum the listing gave, or empty
    bool bDateOnly = false; // the listing gave when's day, not its time
};

// Fills the root node with the entries, each folder holding its own whatever the order they come in, every child
// chain in name order. A path listed twice makes one node with the later entry's data. Without bRecursive only
// the compared folder's own entries are taken (a deeper entry stands for its top folder). With a folder base and
// bRecursive, folder nodes get ptszPath = base + their path + "/". Folder nodes are marked listed; the root is
// left for the caller to mark. Returns the nodes added, the root not counted.
std::uint64_t FillListedTree(directory_file_data* pRoot, const std::vector<ListedEntry>& entries, bool bRecursive,
                             const wxString& sFolderBase);

} // namespace vd
