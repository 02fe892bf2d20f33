// One remote or local file entry of the remote-file library, as listings and batch requests carry them, and a list
// of them.
#pragma once

#include <vector>

#include <wx/datetime.h>
#include <wx/string.h>

namespace korta {

enum class FileItemType {
    Unknown = 0,
    Account = 0,
    UpDir = 1,
    Status = 2,
    Directory = 3,
    Link = 4,
    LinkFile = 5,
    LinkDirectory = 6,
    File = 7,
};

struct FileItem {
    wxString name;       // the path relative to remotePath (or to the account's folder), "/" between components
    wxString accountId;  // the remote account it belongs to
    wxString remotePath; // the remote folder name is relative to, or empty
    wxString localPath;  // the local folder holding the item under the same relative path, for an upload
    wxString date;       // the date as shown
    wxString typeDescription;
    wxString fullLocalFilePath;
    wxString fullRemoteFilePath;
    wxString url;
    // The item's server path as an address writes it, in the bytes the listing that gave it named its folder and
    // listed its name in ("/caf%E9/x.txt"); empty when no listing gave it. Two names can read alike (UTF-8 and
    // ISO-8859-1 read as text): requests about the item go by these bytes (NameByAddress), not by name.
    wxString address;
    wxString uid;        // the operation of a pending download
    wxString sCRC;       // the server's checksum text
    long long size = 0;
    int permissions = 0; // octal digits written as a decimal number: 755 for rwxr-xr-x
    wxDateTime dateTime; // invalid when no date is known
    bool dateOnly = false; // the listing gave the day alone: dateTime's time of day stands for any
    bool dir = false;
    bool bTryToCreate = false; // a folder an upload creates on its way to an item
    bool success = false;
    bool fullPathOnly = false; // the server syntax could not split the path: name holds all of it
    bool newDir = false;       // a folder row waiting for its name
    bool newFile = false;      // a file row waiting for its name
    bool bShowProgressDialog = true;
    FileItemType type = FileItemType::File;
    std::vector<FileItem> children;
};

using FileItemList = std::vector<FileItem>;

// A folder, or a link that leads to one.
inline bool IsTypeDir(FileItemType type)
{
    return type == FileItemType::Directory || type == FileItemType::LinkDirectory;
}

} // namespace korta

using FileItemList = korta::FileItemList;
