// One remote or local file entry of the remote-file library, as batch requests take them, and a list of them.
#pragma once

#include <vector>

#include <wx/string.h>

namespace korta {

enum class FileItemType { Unknown = 0, Directory = 3, File = 7 };

struct FileItem {
    wxString name;       // the path relative to remotePath (or to the account's folder), "/" between components
    wxString accountId;  // the remote account it belongs to
    wxString remotePath; // the remote folder name is relative to, or empty
    wxString localPath;  // the local folder holding the item under the same relative path, for an upload
    bool dir = false;
    bool bTryToCreate = false; // a folder an upload creates on its way to an item
    FileItemType type = FileItemType::Unknown;
    std::vector<FileItem> children;
};

using FileItemList = std::vector<FileItem>;

} // namespace korta

using FileItemList = korta::FileItemList;
