// The built-in image names, their nominal sizes, the language pictures and the state image table.
#include "foundation/display/ImageCatalogue.h"

#include <array>

namespace {

// What one state image stands for. Non-folder rows hold only check values 0 and 2.
struct StateImage {
    int check;
    bool folder;
    bool modified;
};

// Indexed by the state image id.
constexpr std::array<StateImage, 10> kStateImages{{
    {0, true, true}, {1, true, true}, {2, true, true},
    {0, true, false}, {1, true, false}, {2, true, false},
    {0, false, true}, {2, false, true},
    {0, false, false}, {2, false, false},
}};

const char* const kLanguagePictures[] = {"de", "es", "fr", "it", "ja", "ko", "zh"};

} // namespace

namespace vd {

const std::vector<NamedImageSize>& NamedImageSizes()
{
    // Built on the first call and never changed after, so pointers into it stay valid.
    static const std::vector<NamedImageSize> sizes{
        {"drop_down_sync", 11, 11}, {"root_folder", 11, 11},
        {"ICON_INFORM", 34, 34},
        {"FTP_ACC", 16, 16}, {"FTP_DIR", 16, 16}, {"FTP_FILE", 16, 16},
        {"NONE_16", 16, 16}, {"ADD_16", 16, 16},
        {"MENU_RENAME_PNG", 16, 16}, {"SEPARATOR_PNG", 16, 16}, {"CHECKED_PNG", 16, 16}, {"UNCHECKED_PNG", 16, 16},
        {"ICON_ERROR", 32, 32}, {"ICON_HAND", 32, 32}, {"ICON_EXCLAMATION", 32, 32},
        {"ICON_QUESTION", 32, 32}, {"ICON_INFORMATION", 32, 32},
        {"Open_New_Session", 420, 70}, {"Open_New_Session_de", 420, 70}, {"Open_New_Session_es", 420, 70},
        {"Open_New_Session_fr", 420, 70}, {"Open_New_Session_it", 420, 70}, {"Open_New_Session_ja", 420, 70},
        {"Open_New_Session_ko", 420, 70}, {"Open_New_Session_zh", 420, 70},
        {"AddNewSession", 48, 48},
    };
    return sizes;
}

const NamedImageSize* FindNamedImageSize(const wxString& name)
{
    for (const auto& entry : NamedImageSizes())
        if (name == entry.name)
            return &entry;
    return nullptr;
}

wxString LanguageImageName(const wxString& languageCode)
{
    // The match is exact: "de" gives "Open_New_Session_de", while "de_DE" falls back to the plain
    // name. A code added to the list also needs its sized entry in NamedImageSizes, or
    // FindNamedImageSize returns null for the name built here.
    for (const char* code : kLanguagePictures)
        if (languageCode == code)
            return wxString("Open_New_Session_") + code;
    return "Open_New_Session";
}

} // namespace vd

namespace korta_util {

// The arithmetic follows the row order of kStateImages, so both must change together: 0 to 2 are
// modified folders, 3 to 5 unmodified ones, 6 and 7 modified non-folders, 8 and 9 unmodified ones.
int GetStateImageID(int checkValue, bool folder, bool modified)
{
    if (folder) {
        int check = (checkValue == 1 || checkValue == 2) ? checkValue : 0;
        return (modified ? 0 : 3) + check;
    }
    // Every nonzero check value shares one image here, so a modified non-folder with 1 gets id 7,
    // which GetDataByStateImageID reads back as 2.
    return (modified ? 6 : 8) + (checkValue != 0 ? 1 : 0);
}

void GetDataByStateImageID(int imageId, int& checkValue, bool& folder, bool& modified)
{
    // An id outside the table leaves all three outputs as the caller set them.
    if (imageId < 0 || imageId >= static_cast<int>(kStateImages.size()))
        return;
    const StateImage& s = kStateImages[static_cast<std::size_t>(imageId)];
    checkValue = s.check;
    folder = s.folder;
    modified = s.modified;
}

} // namespace korta_util
