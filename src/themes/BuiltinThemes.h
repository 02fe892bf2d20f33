// The theme files compiled into the program, by theme name.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kortaThemes {

struct BuiltinThemeText {
    const char* name;
    const unsigned char* data;
    std::uint32_t length;
};

// Every embedded theme file, sorted by name.
std::span<const BuiltinThemeText> BuiltinThemeTexts();
// The theme text of that name; null data when there is none.
BuiltinThemeText FindBuiltinThemeText(std::string_view name);

} // namespace kortaThemes
