// The compare colour set painters paint with: the theme's own, or the black-and-white set when there is
// no theme or while printing without colour.
#pragma once

#include "themes/Compare.h"

namespace kortaThemes {

class Theme;

const Compare& GetCompare(const Theme* theme);
// The program-wide black-and-white set, made on first use.
const Compare& GetBlackAndWhiteCompare();

} // namespace kortaThemes
