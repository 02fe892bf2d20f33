// Remote search folders as the scan reaches them: listed one folder at a time, and for a search by content
// downloaded whole first, so that contents are compared on local copies. The window provides it over the
// remote-file library; a scan without one finds nothing in remote folders.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/datetime.h>
#include <wx/string.h>

class RemoteFolderSource {
public:
    struct Entry {
        wxString name;
        bool folder = false;
        std::uint64_t size = 0;
        wxDateTime modified;
        std::uint32_t permissions = 0;
        // The entry's own address in the bytes its listing gave it, for the requests about it: two names can
        // read alike. Empty when the listing gave none.
        wxString address;
    };

    virtual ~RemoteFolderSource() = default;
    // The files and folders directly in the remote folder (an address ending in "/"); false when it could not
    // be listed.
    virtual bool List(const wxString& folderAddress, std::vector<Entry>& entries) = 0;
    // Downloads the remote folder with everything below it (or only its own files) into a local folder of the
    // source's choosing, whose tree mirrors the remote one; false when it could not be downloaded whole.
    virtual bool Download(const wxString& folderAddress, bool subfolders, wxString& localFolder) = 0;
    // Downloads the one remote file at its address into a local file of the source's choosing, a place of its
    // own; false when it could not be downloaded.
    virtual bool FetchFile(const wxString& fileAddress, wxString& localFile) = 0;
};
