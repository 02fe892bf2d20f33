// The 16 x 16 images the remote lists and the remote tree share: folder, file, account and the other kinds by
// their fixed positions, then one file-type image per extension, added on first use. Main thread.
#pragma once

#include <memory>

#include <wx/imaglist.h>
#include <wx/string.h>

#include "net/NetWindows.h"

namespace korta {

// Positions in the shared list.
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

class NetImages {
public:
    NetImages();
    // The list, owned here; controls are given it without taking it over.
    wxImageList* GetImageList() const { return images_.get(); }
    // The position of the toolkit's image for files with this extension, ICON_FILE when it has none.
    int GetImageId(const wxString& extension);

private:
    std::unique_ptr<wxImageList> images_;
    ImageIdMap byExtension_;
};

// The program's one set, made on first use and freed when the toolkit ends.
NetImages& SharedNetImages();

} // namespace korta
