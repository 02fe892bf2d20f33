// Colour arithmetic and the "#RRGGBB" text form of theme colours.
#include "themes/Color.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "themes/XmlHelpers.h"

namespace kortaThemes {

namespace {

// Reads an unsigned 32-bit hexadecimal number the way a stream in hex mode does: white space skipped,
// an optional 0x prefix, digits up to the first other character; no digits give 0, overflow all ones.
std::uint32_t ReadHexNumber(const std::string& text, std::size_t pos)
{
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    if (pos + 1 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X') &&
        pos + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[pos + 2])))
        pos += 2;
    std::uint64_t value = 0;
    bool overflow = false;
    for (; pos < text.size() && std::isxdigit(static_cast<unsigned char>(text[pos])); ++pos) {
        const char c = text[pos];
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
        value = value * 16 + static_cast<unsigned>(digit);
        if (value > 0xFFFFFFFFu)
            overflow = true;
        if (overflow)
            value = 0xFFFFFFFFu;
    }
    return overflow ? 0xFFFFFFFFu : static_cast<std::uint32_t>(value);
}

std::uint8_t Blend(std::uint8_t own, std::uint8_t target, std::uint8_t amount)
{
    return static_cast<std::uint8_t>((own * (255 - amount) + target * amount) / 255);
}

std::uint8_t Scale(std::uint8_t channel, float factor)
{
    const float product = static_cast<float>(channel) * factor;
    if (!(product > 0.0f))
        return 0;
    if (product >= 255.0f)
        return 255;
    return static_cast<std::uint8_t>(product);
}

} // namespace

Color& Color::operator*=(float factor)
{
    r_ = Scale(r_, factor);
    g_ = Scale(g_, factor);
    b_ = Scale(b_, factor);
    return *this;
}

float Color::GetLightness() const
{
    return static_cast<float>(std::max({r_, g_, b_})) / 2.55f;
}

Color Color::BlendTo(const Color& target, std::uint8_t amount) const
{
    return Color(Blend(r_, target.r_, amount), Blend(g_, target.g_, amount), Blend(b_, target.b_, amount));
}

void Color::Set(const std::string& text)
{
    if (text.empty() || text[0] != '#') {
        r_ = g_ = b_ = 0;
        return;
    }
    const std::uint32_t value = ReadHexNumber(text, 1);
    r_ = static_cast<std::uint8_t>(value >> 16);
    g_ = static_cast<std::uint8_t>(value >> 8);
    b_ = static_cast<std::uint8_t>(value);
}

void Color::Set(xmlAttr* attribute)
{
    if (!attribute || !attribute->children) {
        r_ = g_ = b_ = 0;
        return;
    }
    Set(GetXMLContentString(attribute->children));
}

std::string Color::GetString() const
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", (r_ << 16) | (g_ << 8) | b_);
    return text;
}

} // namespace kortaThemes
