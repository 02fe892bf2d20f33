// An opaque theme colour with its text form "#RRGGBB" and its place in a compare colour set's index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <libxml/tree.h>

namespace kortaThemes {

class Color {
public:
    Color() = default;
    Color(std::uint8_t r, std::uint8_t g, std::uint8_t b) : r_(r), g_(g), b_(b) {}
    explicit Color(const std::string& text) { Set(text); }
    // A copy is not registered anywhere: only a compare set gives a colour its index.
    Color(const Color& other) : r_(other.r_), g_(other.g_), b_(other.b_) {}
    // The target keeps its own index, so a registered colour stays registered when given a new value.
    Color& operator=(const Color& other)
    {
        r_ = other.r_;
        g_ = other.g_;
        b_ = other.b_;
        return *this;
    }

    std::uint8_t Red() const { return r_; }
    std::uint8_t Green() const { return g_; }
    std::uint8_t Blue() const { return b_; }

    // Scales every channel, truncated toward zero and clamped to 0..255.
    Color& operator*=(float factor);
    // The brightest channel on a 0..100 scale.
    float GetLightness() const;
    // Each channel (own x (255 - amount) + target x amount) / 255, truncated.
    Color BlendTo(const Color& target, std::uint8_t amount) const;

    // "#" and a hexadecimal number read as a formatted stream reads one; any other text gives black.
    void Set(const std::string& text);
    // The attribute's value as above; a missing attribute or value gives black.
    void Set(xmlAttr* attribute);
    std::string GetString() const;

    friend bool operator==(const Color& a, const Color& b)
    {
        return a.r_ == b.r_ && a.g_ == b.g_ && a.b_ == b.b_;
    }

    std::uint8_t r_ = 0;
    std::uint8_t g_ = 0;
    std::uint8_t b_ = 0;
    std::size_t dataIndex_ = 0;
};

} // namespace kortaThemes
