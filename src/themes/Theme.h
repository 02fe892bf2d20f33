// One complete theme: Window, Editor, Languages and Compare sections, read from and written as theme text.
#pragma once

#include <cstddef>
#include <string>

#include "themes/Compare.h"
#include "themes/Editor.h"
#include "themes/Languages.h"
#include "themes/WindowLayout.h"

namespace kortaThemes {

class Theme {
public:
    static constexpr const char* TAG = "RARariv";
    enum MODE { MODE_HVX = 0, MODE_VDX = 1, MODE_PFX = 2 };
    // The host program; decides which sections take part in comparing two themes.
    static MODE mode;

    Theme() = default;
    explicit Theme(bool isClassicTheme) : isClassicTheme_(isClassicTheme) {}
    Theme(const Theme&) = default;
    // The classic flag is fixed for a theme's lifetime: assignment copies the sections only.
    Theme& operator=(const Theme& other);

    // Parses theme text into this theme; false (theme unchanged) when it is not a theme document.
    bool Load(const std::string& text);
    bool ParseFromXML(xmlDoc* doc);
    void ParseToXML(xmlDoc* doc) const;
    // The theme as file text.
    std::string Dump() const;

    Color GetFgColor(std::size_t languageIndex, std::size_t colorIndex) const;
    Color GetBgColor(std::size_t languageIndex, std::size_t colorIndex) const;
    SyntaxColorGroup::FONT_STYLE GetFontStyle(std::size_t languageIndex, std::size_t colorIndex) const;

    friend bool operator==(const Theme& a, const Theme& b);

    WindowLayout windowLayout_;
    Editor editor_;
    Languages languages_;
    Compare compare_;
    const bool isClassicTheme_ = false;

private:
    // The group the lookups use: the language's own, else the "Default" language's; null for neither.
    const SyntaxColorGroup* FindGroup(std::size_t languageIndex, std::size_t colorIndex, bool skipAuto) const;
};

} // namespace kortaThemes
