// Filling the remote windows' image list from the toolkit's file icons and art.
#include "net/ui/NetImageList.h"

#include <wx/artprov.h>
#include <wx/dirctrl.h>

namespace korta {

namespace {

constexpr int kSide = 16;

wxBitmap Art(const wxArtID& id)
{
    return wxArtProvider::GetBitmap(id, wxART_OTHER, wxSize(kSide, kSide));
}

// A missing icon table or an index past its end falls back to the plain file art. Negative indexes
// are not caught here, so GetImageId tests for them before calling.
wxBitmap FileIcon(int index)
{
    wxImageList* icons = wxTheFileIconsTable ? wxTheFileIconsTable->GetSmallImageList() : nullptr;
    return icons && index < icons->GetImageCount() ? icons->GetBitmap(index) : Art(wxART_NORMAL_FILE);
}

} // namespace

// The order is the contract with ICON_ID: nine table icons take 0 to 8 and eight art images take 9
// to 16. Extension images follow from 17, so a new fixed image needs its enum value as well.
NetImageList::NetImageList() : list_(std::make_unique<wxImageList>(kSide, kSide, true, 17))
{
    for (int table : {wxFileIconsTable::folder, wxFileIconsTable::folder_open, wxFileIconsTable::computer,
                      wxFileIconsTable::drive, wxFileIconsTable::cdrom, wxFileIconsTable::floppy,
                      wxFileIconsTable::removeable, wxFileIconsTable::file, wxFileIconsTable::executable})
        list_->Add(FileIcon(table));
    for (const char* art : {wxART_HARDDISK, wxART_GO_TO_PARENT, wxART_FOLDER, wxART_NORMAL_FILE, wxART_HARDDISK,
                               wxART_GO_UP, wxART_GO_FORWARD, wxART_ERROR})
        list_->Add(Art(art));
}

int NetImageList::GetImageId(const wxString& extension)
{
    return ids_.GetImageId(extension, [this](const wxString& ext) {
        // An extension with no icon still gets an image of its own, a further copy of the plain
        // file art.
        const int icon = wxTheFileIconsTable ? wxTheFileIconsTable->GetIconID(ext, wxEmptyString) : -1;
        return list_->Add(icon >= 0 ? FileIcon(icon) : Art(wxART_NORMAL_FILE));
    });
}

} // namespace korta
