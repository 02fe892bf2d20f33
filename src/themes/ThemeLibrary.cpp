// The theme library: built-in themes from the embedded texts, added and deleted themes, the current one.
#include "themes/ThemeLibrary.h"

#include <cstring>
#include <mutex>

#include "themes/BuiltinThemes.h"
#include "themes/ThemeAssert.h"

namespace kortaThemes {

// The library owns its themes in a std::list and marks the current one with an iterator, which
// stays valid while other entries are added or removed; end() means that no theme is current. Init
// has to run before Get. A built-in entry holds just its text until GetTheme or GetDefaultTheme
// calls Parse, which produces the active theme and the factory default together. Override
// therefore either leaves text for that parse or, once it is done, replaces the active theme.
ThemeLibrary* ThemeLibrary::singleton = nullptr;

ThemeLibraryItem::ThemeLibraryItem(std::string name, bool isClassicTheme)
    : name_(std::move(name)), isClassicTheme_(isClassicTheme), theme_(std::make_unique<Theme>(isClassicTheme))
{
}

ThemeLibraryItem::ThemeLibraryItem(std::string name, Theme* loadedTheme, bool isClassicTheme)
    : name_(std::move(name)), isClassicTheme_(isClassicTheme), theme_(loadedTheme)
{
    THEME_ASSERT(theme_ != nullptr);
}

// parsed_ starts false here, while the other constructors leave it true, so only items built this
// way reach Parse. Until then theme_ is null and has to be read through GetTheme.
ThemeLibraryItem::ThemeLibraryItem(std::string name, const unsigned char* data, std::uint32_t length)
    : name_(std::move(name)), isClassicTheme_(false), builtinText_(data), builtinLength_(length), parsed_(false)
{
    THEME_ASSERT(builtinText_ != nullptr);
}

Theme* ThemeLibraryItem::GetTheme() const
{
    // The acquire pairs with the release at the end of Parse: a thread that sees true also sees
    // both finished themes and needs no lock.
    if (!parsed_.load(std::memory_order_acquire))
        Parse();
    return theme_.get();
}

const Theme* ThemeLibraryItem::GetDefaultTheme() const
{
    if (!parsed_.load(std::memory_order_acquire))
        Parse();
    return defaultTheme_.get();
}

void ThemeLibraryItem::Parse() const
{
    // Painting may ask from more than one thread; the parser's error handlers are the process's.
    static std::mutex parsing;
    const std::lock_guard<std::mutex> lock(parsing);
    // Checked again under the lock: a thread that waited while another parsed this item would
    // otherwise parse it a second time and destroy themes already handed out as raw pointers.
    if (parsed_.load(std::memory_order_relaxed))
        return;
    auto defaultTheme = std::make_unique<Theme>();
    defaultTheme->Load(std::string(reinterpret_cast<const char*>(builtinText_), builtinLength_));
    // An override is read over the built-in theme: what a file cut short does not reach keeps its value.
    auto overridden = std::make_unique<Theme>(*defaultTheme);
    if (!pendingOverride_.empty() && overridden->Load(pendingOverride_))
        theme_ = std::move(overridden);
    else
        // A copy of the parsed default: parsing the text again would double the cost of the theme.
        theme_ = std::make_unique<Theme>(*defaultTheme);
    defaultTheme_ = std::move(defaultTheme);
    // Set last, because readers skip the lock once this is true; set any earlier, they could fetch
    // a null theme.
    parsed_.store(true, std::memory_order_release);
}

void ThemeLibraryItem::Override(const std::string& text)
{
    THEME_ASSERT(IsBuiltin());
    if (text.empty())
        return;
    // Unparsed, the text waits; a second one before the parse parses the first, as it would have been.
    if (!parsed_.load(std::memory_order_acquire) && pendingOverride_.empty()) {
        pendingOverride_ = text;
        return;
    }
    // The text is loaded into a copy, so one that fails to parse leaves the active theme as it
    // was. On success the old Theme is destroyed, and pointers taken from GetTheme before the call
    // end with it.
    auto theme = std::make_unique<Theme>(*GetTheme());
    if (theme->Load(text))
        theme_ = std::move(theme);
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
    themes_.push_back(std::make_unique<ThemeLibraryItem>(name, data, length));
    if (makeCurrent)
        currentTheme_ = std::prev(themes_.end());
}

void ThemeLibrary::LoadFixedByName(const char* name, bool makeCurrent)
{
    const BuiltinThemeText text = FindBuiltinThemeText(name);
    THEME_ASSERT(text.data != nullptr);
    LoadFixed(text.data, text.length, name, makeCurrent);
}

// With a null initial, or a name not loaded here, the current theme is left alone; in a new
// library that is end(), and GetCurrent(false) returns null. The order matters too: in a new
// library Charcoal comes first and so becomes the base GetNewThemeBase returns.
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
    // The current iterator has to leave the entry before the erase invalidates it. It goes to the
    // next entry, or to the previous one at the end of the list: with A, B, C and C current,
    // deleting C makes B current, while deleting A keeps C. A lone entry would have no neighbour,
    // hence the assert.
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
        // The IsBuiltin test passes over a user theme that shares the name. Where the built-in one
        // was not loaded, as after LoadSlateOnly alone, printing falls through to the current
        // theme.
        for (const auto& item : themes_)
            if (item->name_ == MODERN_LIGHT && item->IsBuiltin())
                return item->GetDefaultTheme();
    }
    if (currentTheme_ == themes_.end())
        return nullptr;
    const ThemeLibraryItem& item = **currentTheme_;
    if (showEditedTheme_ && item.editedTheme_)
        return item.editedTheme_.get();
    return item.GetTheme();
}

const Theme* ThemeLibrary::GetNewThemeBase() const
{
    for (const auto& item : themes_)
        if (!item->isClassicTheme_)
            return item->GetTheme();
    return nullptr;
}

bool ThemeLibrary::SetCurrent(const char* name)
{
    if (!name)
        return false;
    // False means the current theme did not change: the name was null, already current or not in
    // the list.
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
