// The one list of themes the user chooses from (built-in and user themes) and the current theme.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "themes/Theme.h"

namespace kortaThemes {

struct ThemeLibraryItem {
    ThemeLibraryItem(std::string name, bool isClassicTheme);
    // Takes ownership of the theme.
    ThemeLibraryItem(std::string name, Theme* loadedTheme, bool isClassicTheme);
    ThemeLibraryItem(const ThemeLibraryItem&) = delete;
    ThemeLibraryItem& operator=(const ThemeLibraryItem&) = delete;

    std::string name_;
    std::unique_ptr<Theme> theme_;
    std::unique_ptr<Theme> editedTheme_;
    std::unique_ptr<const Theme> defaultTheme_;
    const bool isClassicTheme_;
};

class ThemeLibrary {
public:
    using Items = std::list<std::unique_ptr<ThemeLibraryItem>>;
    using iterator = Items::iterator;

    static constexpr const char* CHARCOAL = "Charcoal";
    static constexpr const char* ESPRESSO = "Espresso";
    static constexpr const char* GLITCH = "Glitch";
    static constexpr const char* MIDNIGHT = "Midnight";
    static constexpr const char* MODERN_LIGHT = "Modern Light";
    static constexpr const char* ORE = "Ore";
    static constexpr const char* SLATE = "Slate";
    static constexpr const char* STERLING = "Sterling";
    static constexpr const char* TITANIUM = "Titanium";
    static constexpr const char* TWILIGHT = "Twilight";
    static constexpr const char* CLASSIC = "Classic";

    // Sets the host mode on every call; creates the empty library the first time.
    static void Init(Theme::MODE mode);
    static ThemeLibrary& Get();
    static const ThemeLibrary* GetPtr();
    static void Done();

    // Adds a built-in theme from its text; its factory default is parsed from the same text.
    void LoadFixed(const unsigned char* data, std::uint32_t length, const std::string& name, bool makeCurrent);
    // The built-in themes of the current mode; the one named initial becomes current.
    void LoadDefaultThemes(const char* initial);
    void LoadSlateOnly();
    void LoadMidnightOnly();
    iterator Add(const std::string& name, bool makeCurrent);
    // Takes ownership of the theme.
    iterator Add(const std::string& name, bool makeCurrent, Theme* loadedTheme);
    iterator Delete(iterator it);

    // With printing, the factory default of "Modern Light"; else the current theme (its edited copy while
    // previewing); null when there is none.
    const Theme* GetCurrent(bool printing) const;
    iterator GetCurrentIterator() { return currentTheme_; }
    void SetCurrentIterator(iterator it) { currentTheme_ = it; }
    bool SetCurrent(const char* name);
    static bool IsCurrentClassicTheme();

    iterator begin() { return themes_.begin(); }
    iterator end() { return themes_.end(); }

    bool showEditedTheme_ = false;
    std::vector<std::string> wordFileLanguages_;

private:
    ThemeLibrary() = default;
    void LoadFixedByName(const char* name, bool makeCurrent);

    static ThemeLibrary* singleton;
    Items themes_;
    iterator currentTheme_ = themes_.end();
};

} // namespace kortaThemes
