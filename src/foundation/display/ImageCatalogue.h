// The names of the program's built-in images with their nominal sizes, and the check-box tree's state image ids.
#pragma once

#include <vector>
#include <wx/string.h>

namespace vd {

// A built-in image: its exact name and its size at 100 % (the double-size picture is twice that).
struct NamedImageSize {
    const char* name;
    int width;
    int height;
};

// Every built-in image name the program asks for, with its nominal size.
const std::vector<NamedImageSize>& NamedImageSizes();
// The nominal size of a name, or null for a name that is not built in.
const NamedImageSize* FindNamedImageSize(const wxString& name);

// The picture shown for the name no image has.
inline constexpr const char* kNoImageName = "NONE_16";

// The "Open new session" picture of a language code; English for "en", an empty and an unknown code.
wxString LanguageImageName(const wxString& languageCode);

} // namespace vd

namespace korta_util {

// State image of a check-box tree row; check value 0 unchecked, 1 partly (folders only), 2 checked.
int GetStateImageID(int checkValue, bool folder, bool modified);
// The reverse lookup; an id outside 0 to 9 leaves the outputs untouched.
void GetDataByStateImageID(int imageId, int& checkValue, bool& folder, bool& modified);

} // namespace korta_util
