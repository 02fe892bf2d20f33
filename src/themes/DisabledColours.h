// Colours of disabled controls: theme colours moved toward the background around the control.
#pragma once

#include "themes/Gradient.h"

namespace kortaThemes {

// How far a disabled control's colours move toward the background, out of 255.
inline constexpr unsigned char kDisabledBlend = 192;

Color GetDisabledColor(const Color& background, const Color& color);
Gradient GetDisabledGradient(const Color& background, const Gradient& gradient);

} // namespace kortaThemes
