// The remote windows' shared 16 x 16 images: fixed places for folders, files, links, accounts and the tree's
// rows, and a file-type image per name extension appended on first use. One per manager; the remote tree and
// the remote dialogs' lists index into it. Main thread.
#pragma once

#include <memory>

#include <wx/imaglist.h>

#include "net/NetWindows.h"

namespace korta {

enum ICON_ID {
    ICON_FOLDER = 0,
    ICON_FOLDER_OPEN = 1,
    ICON_COMPUTER = 2,
    ICON_DRIVE = 3,
    ICON_CDROM = 4,
    ICON_FLOPPY = 5,
    ICON_REMOVEABLE = 6,
    ICON_FILE = 7,
    ICON_EXE = 8,
    ICON_NETWORK = 9,
    ICON_LINK = 10,
    ICON_LINK_FOLDER = 11,
    ICON_LINK_FILE = 12,
    ICON_ACCOUNT = 13,
    ICON_UPDIR = 14,
    ICON_STATUS = 15,
    ICON_ERROR = 16,
};

class NetImageList {
public:
    NetImageList();
    wxImageList* GetImageList() const { return list_.get(); }
    // The image of the toolkit's file type for the extension (compared exactly), appended once.
    int GetImageId(const wxString& extension);

private:
    std::unique_ptr<wxImageList> list_;
    ImageIdMap ids_;
};

} // namespace korta
