// Syntax colours of one language: up to 25 groups, each a colour pair with an automatic background flag
// and a font style.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "themes/ColorBgFg.h"

namespace kortaThemes {

class SyntaxColorGroup {
public:
    enum FONT_STYLE { FONT_STYLE_NORMAL = 0, FONT_STYLE_BOLD = 1, FONT_STYLE_ITALIC = 2, FONT_STYLE_UNDERLINE = 3 };
    static constexpr const char* TAG_FONT_STYLE = "FontStyle";
    static constexpr const char* VALUE_FONT_STYLE_VALUE_NORMAL = "Normal";
    static constexpr const char* VALUE_FONT_STYLE_VALUE_BOLD = "Bold";
    static constexpr const char* VALUE_FONT_STYLE_VALUE_ITALIC = "Italic";
    static constexpr const char* VALUE_FONT_STYLE_VALUE_UNDERLINE = "Underline";

    // Appends the "ColorPair" (with "Auto") and the "FontStyle" element of the category.
    void ParseToXML(xmlNode* parent, const std::string& category) const;
    // The category and style of a "FontStyle" element; (empty, normal) for another element.
    static std::pair<std::string, FONT_STYLE> ParseFontStyle(xmlNode* node);
    // The style named in the element's text, none when it names no style.
    static std::optional<FONT_STYLE> FindFontStyle(xmlNode* node);
    // "Normal", "Bold", "Italic", "Underline"; empty for any other value.
    static std::string GetFontStyleString(FONT_STYLE style);

    friend bool operator==(const SyntaxColorGroup&, const SyntaxColorGroup&) = default;

    ColorBgFgAuto color_;
    FONT_STYLE fontStyle_ = FONT_STYLE_NORMAL;
};

class Language {
public:
    static constexpr const char* TAG = "Language";
    static constexpr const char* ATTRIBUTE_NAME = "Name";
    static constexpr const char* CATEGORY_NORMAL_TEXT = "Text";
    static constexpr const char* CATEGORY_COMMENTS = "Comments";
    static constexpr const char* CATEGORY_ALTERNATE_BLOCK_COMMENTS = "Alternate Block Comments";
    static constexpr const char* CATEGORY_STRINGS = "Strings";
    static constexpr const char* CATEGORY_NUMBERS = "Numbers";
    static constexpr const char* CATEGORY_COLOR_GROUP_PREFIX = "Color Group ";
    // Five named groups and twenty numbered ones.
    static constexpr std::size_t kNamedGroups = 5;
    static constexpr std::size_t kNumberedGroups = 20;
    // What GetSyntaxColorGroupIndex gives a category the format does not have.
    static constexpr std::size_t kNoGroup = std::numeric_limits<std::size_t>::max();

    void Clear() { syntaxColorGroups_.clear(); }
    static std::size_t GetSyntaxColorGroupIndex(const std::string& category);
    static std::string GetSyntaxColorGroupName(std::size_t index);
    void ParseToXML(xmlNode* parent) const;
    // Reads a "Language" element; false, changing nothing, for another element. Elements naming a
    // category or style the format does not have are skipped.
    bool ParseFromXML(xmlNode* node);

    friend bool operator==(const Language&, const Language&) = default;

    std::string name_;
    std::vector<std::optional<SyntaxColorGroup>> syntaxColorGroups_;
};

} // namespace kortaThemes
