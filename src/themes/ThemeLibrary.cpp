// The theme library: built-in themes from the embedded texts, added and deleted themes, the current one.
#include "themes/ThemeLibrary.h"

#include <cstring>

#include "themes/BuiltinThemes.h"
#include "themes/ThemeAssert.h"

namespace kortaThemes {

ThemeLibrary* ThemeLibrary::singleton = nullptr;

ThemeLibraryItem::ThemeLibraryItem(std::string name, bool isClassicTheme)
    : name_(std::move(name)), theme_(std::make_unique<Theme>(isClassicTheme)), isClassicTheme_(isClassicTheme)
{
}

ThemeLibraryItem::ThemeLibraryItem(std::string name, Theme* loadedTheme, bool isClassicTheme)
    : name_(std::move(name)), theme_(loadedTheme), isClassicTheme_(isClassicTheme)
{
    THEME_ASSERT(theme_ != nullptr);
}

void ThemeLibrary::Init(Theme::MODE mode)
{
    Theme::mode = mode;
    if (!singleton)
        singleton = new ThemeLibrary();
}

ThemeLibrary& ThemeLibrary::Get()
{
    THEME_ASSERT(singleton != NULL);
    return *singleton;
}

const ThemeLibrary* ThemeLibrary::GetPtr()
{
    return singleton;
}

void ThemeLibrary::Done()
{
    delete singleton;
    singleton = nullptr;
}

void ThemeLibrary::LoadFixed(const unsigned char* data, std::uint32_t length, const std::string& name, bool makeCurrent)
{
    const std::string text(reinterpret_cast<const char*>(data), length);
    auto item = std::make_unique<ThemeLibraryItem>(name, false);
    auto defaultTheme = std::make_unique<Theme>();
    defaultTheme->Load(text);
    // A copy of the parsed default: parsing the text again would double the start-up cost of the themes.
    *item->theme_ = *defaultTheme;
    item->defaultTheme_ = std::move(defaultTheme);
    themes_.push_back(std::move(item));
    if (makeCurrent)
        currentTheme_ = std::prev(themes_.end());
}

void ThemeLibrary::LoadFixedByName(const char* name, bool makeCurrent)
{
    const BuiltinThemeText text = FindBuiltinThemeText(name);
    THEME_ASSERT(text.data != nullptr);
    LoadFixed(text.data, text.length, name, makeCurrent);
}

void ThemeLibrary::LoadDefaultThemes(const char* initial)
{
    const char* order[] = {CHARCOAL, ESPRESSO, GLITCH, MIDNIGHT, MODERN_LIGHT, ORE, SLATE, STERLING, TITANIUM};
    for (const char* name : order)
        LoadFixedByName(name, initial && std::strcmp(initial, name) == 0);
    // The sibling editor also offers Twilight.
    if (Theme::mode == Theme::MODE_HVX)
        LoadFixedByName(TWILIGHT, initial && std::strcmp(initial, TWILIGHT) == 0);
}

void ThemeLibrary::LoadSlateOnly()
{
    LoadFixedByName(SLATE, true);
}

void ThemeLibrary::LoadMidnightOnly()
{
    LoadFixedByName(MIDNIGHT, true);
}

ThemeLibrary::iterator ThemeLibrary::Add(const std::string& name, bool makeCurrent)
{
    themes_.push_back(std::make_unique<ThemeLibraryItem>(name, false));
    auto it = std::prev(themes_.end());
    if (makeCurrent)
        currentTheme_ = it;
    return it;
}

ThemeLibrary::iterator ThemeLibrary::Add(const std::string& name, bool makeCurrent, Theme* loadedTheme)
{
    THEME_ASSERT(loadedTheme != nullptr);
    const bool classic = loadedTheme->isClassicTheme_;
    themes_.push_back(std::make_unique<ThemeLibraryItem>(name, loadedTheme, classic));
    auto it = std::prev(themes_.end());
    if (makeCurrent)
        currentTheme_ = it;
    return it;
}

ThemeLibrary::iterator ThemeLibrary::Delete(iterator it)
{
    THEME_ASSERT(themes_.size() > 1);
    if (it == currentTheme_) {
        auto next = std::next(it);
        currentTheme_ = next != themes_.end() ? next : std::prev(it);
    }
    themes_.erase(it);
    return currentTheme_;
}

const Theme* ThemeLibrary::GetCurrent(bool printing) const
{
    if (printing) {
        for (const auto& item : themes_)
            if (item->name_ == MODERN_LIGHT && item->defaultTheme_)
                return item->defaultTheme_.get();
    }
    if (currentTheme_ == themes_.end())
        return nullptr;
    const ThemeLibraryItem& item = **currentTheme_;
    if (showEditedTheme_ && item.editedTheme_)
        return item.editedTheme_.get();
    return item.theme_.get();
}

bool ThemeLibrary::SetCurrent(const char* name)
{
    if (!name)
        return false;
    if (currentTheme_ != themes_.end() && (*currentTheme_)->name_ == name)
        return false;
    for (auto it = themes_.begin(); it != themes_.end(); ++it) {
        if ((*it)->name_ == name) {
            currentTheme_ = it;
            return true;
        }
    }
    return false;
}

bool ThemeLibrary::IsCurrentClassicTheme()
{
    if (!singleton)
        return true;
    if (singleton->currentTheme_ == singleton->themes_.end())
        return false;
    return (*singleton->currentTheme_)->isClassicTheme_;
}

} // namespace kortaThemes
