// Lists an archive side of a folder compare into a tree of scanned nodes, as a folder's listing would be: the
// members below the compared folder inside the archive, every child chain in name order.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "folders/FolderRecords.h"

struct stArchiveMember;

namespace vd {

// Splits a side's path into the archive file it names or lies in and the folder inside that archive ("" for
// its top, else ending with "/"). False when no part of the path is a plain file.
bool SplitArchiveSidePath(const wxString& sSidePath, wxString& sArchive, wxString& sInner);

// Fills the root node (named after the side path) with the members below sInner, folders holding their
// members; without bRecursive the compared folder's own entries only. Folder nodes are marked listed; the
// root is left for the caller to mark. Returns the nodes added, the root not counted.
std::uint64_t FillArchiveTree(directory_file_data* pRoot, const wxString& sArchive, const wxString& sInner,
                              const std::vector<stArchiveMember>& members, bool bRecursive);

} // namespace vd
