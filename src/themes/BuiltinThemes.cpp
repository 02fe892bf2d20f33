// Looking up a built-in theme text by name.
#include "themes/BuiltinThemes.h"

namespace kortaThemes {

BuiltinThemeText FindBuiltinThemeText(std::string_view name)
{
    for (const BuiltinThemeText& text : BuiltinThemeTexts())
        if (name == text.name)
            return text;
    return {nullptr, nullptr, 0};
}

} // namespace kortaThemes
