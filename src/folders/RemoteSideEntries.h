// A remote folder's listing as the entries of a listed folder side, by their paths below the compared folder.
#pragma once

#include <vector>

#include <wx/string.h>

#include "folders/ListedTree.h"
#include "net/FileItem.h"

namespace vd {

// The entries below the remote folder the url names, each by its path below it; "." and "..", and entries that
// lie outside that folder, are left out. Checksums come along.
std::vector<ListedEntry> RemoteSideEntries(const FileItemList& items, const wxString& url);

} // namespace vd
