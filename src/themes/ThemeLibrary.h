// The one list of themes the user chooses from (built-in and user themes) and the current theme.
#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "themes/Theme.h"

namespace kortaThemes {

// One theme of the list. A built-in theme keeps its text and is parsed the first time its theme is asked
// for: the program starts in one theme of the nine.
class ThemeLibraryItem {
public:
    ThemeLibraryItem(std::string name, bool isClassicTheme);
    // Takes ownership of the theme.
    ThemeLibraryItem(std::string name, Theme* loadedTheme, bool isClassicTheme);
    // A built-in theme from its text, which outlives the item.
    ThemeLibraryItem(std::string name, const unsigned char* data, std::uint32_t length);
    ThemeLibraryItem(const ThemeLibraryItem&) = delete;
    ThemeLibraryItem& operator=(const ThemeLibraryItem&) = delete;

    // The active theme; never null.
    Theme* GetTheme() const;
    // The factory default of a built-in theme, for reverting; null for the user's own themes.
    const Theme* GetDefaultTheme() const;
    bool IsBuiltin() const { return builtinText_ != nullptr; }
    // A built-in theme's saved edit, as file text: it becomes the active theme when it parses.
    void Override(const std::string& text);

    std::string name_;
    std::unique_ptr<Theme> editedTheme_;
    const bool isClassicTheme_;

private:
    void Parse() const;

    const unsigned char* builtinText_ = nullptr;
    std::uint32_t builtinLength_ = 0;
    std::string pendingOverride_;
    mutable std::atomic<bool> parsed_{true};
    mutable std::unique_ptr<Theme> theme_;
    mutable std::unique_ptr<const Theme> defaultTheme_;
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

    // Adds a built-in theme from its text, which outlives the library; its factory default is parsed from the
    // same text when either is first asked for.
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
    // The theme a new custom theme starts from, as the new-theme dialog offers it first: the active theme of the
    // first entry that is not a classic theme; null when there is none.
    const Theme* GetNewThemeBase() const;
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
