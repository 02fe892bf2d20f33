// The remote windows' shared images from the toolkit's art and its file types.
#include "net/ui/NetImages.h"

#include <wx/artprov.h>
#include <wx/mimetype.h>
#include <wx/module.h>

namespace korta {

namespace {

constexpr int kImageSize = 16;

wxBitmap Art(const wxArtID& id)
{
    wxBitmap bitmap = wxArtProvider::GetBitmap(id, wxART_OTHER, wxSize(kImageSize, kImageSize));
    // Missing art becomes a blank image instead of being skipped, since a gap would shift the
    // images after it to wrong numbers.
    if (!bitmap.IsOk() || bitmap.GetWidth() != kImageSize || bitmap.GetHeight() != kImageSize) {
        // Every image of the list must have the list's size.
        wxImage image = bitmap.IsOk() ? bitmap.ConvertToImage() : wxImage(kImageSize, kImageSize);
        bitmap = wxBitmap(image.Rescale(kImageSize, kImageSize));
    }
    return bitmap;
}

} // namespace

// An image's number is its position here: 17 fixed images take 0 to 16, and extension images are
// appended after them.
NetImages::NetImages() : images_(std::make_unique<wxImageList>(kImageSize, kImageSize, true))
{
    // In ICON_ID order.
    for (const char* id : {wxART_FOLDER, wxART_FOLDER_OPEN, wxART_HARDDISK, wxART_HARDDISK, wxART_CDROM,
                              wxART_FLOPPY, wxART_REMOVABLE, wxART_NORMAL_FILE, wxART_EXECUTABLE_FILE,
                              wxART_HARDDISK, wxART_GOTO_LAST, wxART_FOLDER, wxART_NORMAL_FILE, wxART_HARDDISK,
                              wxART_GO_UP, wxART_GO_FORWARD, wxART_ERROR})
        images_->Add(Art(id));
}

int NetImages::GetImageId(const wxString& extension)
{
    // Each step may fail: no file type, no icon location, or an icon that does not load. All of
    // them end at the shared ICON_FILE without adding an image. The file type found belongs to the
    // caller, so the unique_ptr frees it.
    return byExtension_.GetImageId(extension, [this](const wxString& ext) {
        std::unique_ptr<wxFileType> type(wxTheMimeTypesManager->GetFileTypeFromExtension(ext));
        wxIconLocation location;
        if (type && type->GetIcon(&location) && location.IsOk()) {
            wxIcon icon(location);
            if (icon.IsOk()) {
                wxBitmap bitmap(icon);
                if (bitmap.GetWidth() != kImageSize || bitmap.GetHeight() != kImageSize)
                    bitmap = wxBitmap(bitmap.ConvertToImage().Rescale(kImageSize, kImageSize));
                return images_->Add(bitmap);
            }
        }
        return static_cast<int>(ICON_FILE);
    });
}

namespace {

std::unique_ptr<NetImages> shared;

// The images go with the toolkit, not after it, at the end of the program.
class NetImagesModule : public wxModule {
public:
    // Nothing is built at start; SharedNetImages does that on demand. OnExit frees the bitmaps
    // while the toolkit still runs, which the destructor of a static would be too late for.
    bool OnInit() override { return true; }
    void OnExit() override { shared.reset(); }

private:
    wxDECLARE_DYNAMIC_CLASS(NetImagesModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(NetImagesModule, wxModule);

} // namespace

// The first call builds the images. The test takes no lock, so calls belong on one thread, and the
// reference is good until the module's OnExit.
NetImages& SharedNetImages()
{
    if (!shared)
        shared = std::make_unique<NetImages>();
    return *shared;
}

} // namespace korta
