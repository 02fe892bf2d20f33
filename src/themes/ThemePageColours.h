// The colours the program's own HTML pages take in the current theme.
#pragma once

#include <optional>

#include "foundation/display/PageColours.h"

namespace kortaThemes {

// The sessions' panel ground, its text colour and the theme's link colour, each made readable on that ground;
// none under the classic theme (it draws with the desktop's colours, as the pages' own do) or without themes.
std::optional<vd::PageColours> ThemePageColours();

} // namespace kortaThemes
