// Looking up the embedded pictures by name and decoding them at the scale factor's size.
#include "foundation/ui/BuiltInImages.h"

#include <cstring>

#include "foundation/display/ImageCatalogue.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/EmbeddedImages.h"
#include "foundation/ui/ResImgLists.h"

namespace {

// Turns a picture name into a bitmap through two lookups: the catalogue gives the size for the
// name, and the embedded table, searched entry by entry, gives the picture's bytes. Both then go
// to the image list code together with the scale factor. The language variant only maps its code
// to a name and takes the same path.
const vd::EmbeddedImage* FindEmbedded(const char* name)
{
    for (const vd::EmbeddedImage& image : vd::EmbeddedImages())
        if (std::strcmp(image.name, name) == 0)
            return &image;
    return nullptr;
}

wxBitmap Decode(const vd::EmbeddedImage& image, const vd::NamedImageSize& size, unsigned int scaleFactor)
{
    unsigned int width = size.width;
    unsigned int height = size.height;
    if (std::strcmp(size.name, "ADD_16") == 0) { // its hint follows the application's scale
        width = vd::VDScale(width);
        height = vd::VDScale(height);
    }
    return wxResImgLists::CreateBitmap(IMAGELIST_DATA(image.normal, image.normalSize),
                                       IMAGELIST_DATA(image.twice, image.twiceSize), width, height, scaleFactor);
}

} // namespace

namespace korta_util {

wxBitmap GetBitmapFromName(const wxString& name, unsigned int scaleFactor)
{
    const vd::NamedImageSize* size = vd::FindNamedImageSize(name);
    // The name is replaced before the embedded table is searched, so size and picture both come
    // from the fallback entry.
    if (!size)
        size = vd::FindNamedImageSize(vd::kNoImageName);
    const vd::EmbeddedImage* image = size ? FindEmbedded(size->name) : nullptr;
    // A catalogued name without an embedded picture ends here with an invalid bitmap, not with the
    // fallback picture.
    if (!image)
        return wxBitmap();
    return Decode(*image, *size, scaleFactor);
}

wxBitmap GetLanguageSpecificBitmap(const wxString& languageCode, unsigned int scaleFactor)
{
    return GetBitmapFromName(vd::LanguageImageName(languageCode), scaleFactor);
}

} // namespace korta_util
