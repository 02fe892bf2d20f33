// A remote folder's listing as the entries of a listed folder side, by their paths below the compared folder.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include <wx/string.h>

#include "folders/ListedTree.h"
#include "net/FileItem.h"

namespace vd {

// The entries below the remote folder the url names, each by its path below it; "." and "..", and entries that
// lie outside that folder, are left out. Checksums come along.
std::vector<ListedEntry> RemoteSideEntries(const FileItemList& items, const wxString& url);
// The same entries added to out, for a listing that comes a folder at a time.
void AppendRemoteSideEntries(const FileItemList& items, const wxString& url, std::vector<ListedEntry>& out);
// Whether the listing gave its files' times to the minute only: it lists a file, and none has seconds.
bool ListedToTheMinute(const std::vector<ListedEntry>& entries);
// The downloaded files, by their local paths in bytes, whose listing gave their day alone: the time each was
// given stands for any time of that day.
std::unordered_set<std::string> DateOnlyDownloads(const FileItemList& items);

} // namespace vd
