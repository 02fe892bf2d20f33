// The current theme's sections as the colour sets read them.
#include "themes/ThemeProperty.h"

#include "themes/ThemeLibrary.h"

namespace kortaThemes {

namespace {

// Windows built before (or without) the library take the default sections.
const Theme* Current()
{
    const ThemeLibrary* library = ThemeLibrary::GetPtr();
    return library ? library->GetCurrent(false) : nullptr;
}

} // namespace

const WindowLayout& ThemeProperty::GetWindowLayout()
{
    static const WindowLayout defaults;
    const Theme* theme = Current();
    return theme ? theme->windowLayout_ : defaults;
}

const Editor& ThemeProperty::GetEditor()
{
    static const Editor defaults;
    const Theme* theme = Current();
    return theme ? theme->editor_ : defaults;
}

const Compare& ThemeProperty::GetCompare()
{
    static const Compare defaults;
    const Theme* theme = Current();
    return theme ? theme->compare_ : defaults;
}

} // namespace kortaThemes
