// A theme font as a description: face, style flags and size in points (0: no size).
#pragma once

#include <algorithm>

#include <cstdint>
#include <string>

#include <libxml/tree.h>

namespace kortaThemes {

class Font {
public:
    static constexpr const char* TAG = "Font";
    static constexpr const char* ATTRIBUTE_CATEGORY = "Category";
    static constexpr const char* ATTRIBUTE_FACE = "Face";
    static constexpr const char* ATTRIBUTE_BOLD = "Bold";
    static constexpr const char* ATTRIBUTE_ITALIC = "Italic";
    static constexpr const char* ATTRIBUTE_UNDERLINE = "Underline";
    static constexpr const char* ATTRIBUTE_SIZE = "Size";
    static constexpr const char* VALUE_TRUE = "true";
    // Sizes outside 1..kMaxFontSize are read as no size.
    static constexpr std::uint32_t kMaxFontSize = 199;
    // A point size as a font keeps it: the largest a file can hold for a larger one, 0 (no size) for none.
    static std::uint32_t StorableSize(int points)
    {
        return points <= 0 ? 0u : std::min(static_cast<std::uint32_t>(points), kMaxFontSize);
    }

    // Writes a "Font" element when the font has a face. A face without a size is written too (with
    // Size 0), so a face the user chose survives a save and load even before a size is given.
    void ParseToXML(xmlNode* parent, const char* category) const;
    // Replaces the whole font with a "Font" element of the category (or of none); false, leaving the
    // font as it was, for an element of another name or category.
    bool ParseFromXML(xmlNode* node, const char* category);

    // Set: a face and a size.
    explicit operator bool() const { return fontSize_ != 0 && !faceName_.empty(); }
    bool operator!() const { return !static_cast<bool>(*this); }
    friend bool operator==(const Font&, const Font&) = default;

    std::string faceName_;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    std::uint32_t fontSize_ = 0;
};

} // namespace kortaThemes
