// Gradient averages and blends.
#include "themes/Gradient.h"

namespace kortaThemes {

// Averages a gradient's two ends or blends both by one amount, leaving the gradient unchanged.
Color Gradient::Average() const
{
    // The shift drops a half: channels 10 and 13 give 11.
    return Color(static_cast<std::uint8_t>((from_.r_ + to_.r_) >> 1), static_cast<std::uint8_t>((from_.g_ + to_.g_) >> 1),
                 static_cast<std::uint8_t>((from_.b_ + to_.b_) >> 1));
}

Gradient Gradient::BlendTo(const Color& color, unsigned char amount) const
{
    return Gradient(from_.BlendTo(color, amount), to_.BlendTo(color, amount));
}

} // namespace kortaThemes
