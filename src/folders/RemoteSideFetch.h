// What a folder compare asks of its session for a remote side before it builds: the remote folder listed only, or
// downloaded into a new local folder that the session names in request.localFolder.
#pragma once

#include <wx/string.h>

#include "net/FileItem.h"
#include "net/RemoteOperations.h"

struct vdRemoteSideFetch {
    wxString url;
    bool listOnly = true;
    vd::RemoteFolderRequest request;
    FileItemList entries; // the listing, relative to url's folder by their server paths
    wxString error;       // why the folder could not be had
};
