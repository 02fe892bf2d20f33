// Disabled-control colours from the background around the control.
#include "themes/DisabledColours.h"

namespace kortaThemes {

Color GetDisabledColor(const Color& background, const Color& color)
{
    return color.BlendTo(background, kDisabledBlend);
}

Gradient GetDisabledGradient(const Color& background, const Gradient& gradient)
{
    return gradient.BlendTo(background, kDisabledBlend);
}

} // namespace kortaThemes
