// A start and a finish colour painted as one gradient.
#pragma once

#include "themes/Color.h"

namespace kortaThemes {

class Gradient {
public:
    Gradient() = default;
    Gradient(const Color& from, const Color& to) : from_(from), to_(to) {}

    // Each channel the mean of the two ends, rounded down.
    Color Average() const;
    // Both ends blended toward the colour by the amount (Color::BlendTo).
    Gradient BlendTo(const Color& color, unsigned char amount) const;

    friend bool operator==(const Gradient& a, const Gradient& b) { return a.from_ == b.from_ && a.to_ == b.to_; }

    Color from_;
    Color to_;
};

} // namespace kortaThemes
