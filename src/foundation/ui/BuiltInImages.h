// The built-in pictures by name, and the language-specific "Open new session" picture.
#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

namespace korta_util {

// The built-in image of that exact name (letter case counts) at the size the scale factor selects;
// any other name gives the "NONE_16" picture.
wxBitmap GetBitmapFromName(const wxString& name, unsigned int scaleFactor);
// "Open_New_Session" in the language of the code; English for "en", an empty and an unknown code.
wxBitmap GetLanguageSpecificBitmap(const wxString& languageCode, unsigned int scaleFactor);

} // namespace korta_util
