// The program's default text font, for controls that show text before a theme or a view gives them one.
#pragma once

#include <wx/font.h>

namespace vd {

// Makes the font a 10-point monospace one (face "Monospace" as the toolkit resolves it, normal style and
// weight): face, weight, style, family and size are set on a valid font, whose other traits stay; an invalid
// font becomes the default font whole.
void GetDefaultFont(wxFont& defaultFont);

} // namespace vd
