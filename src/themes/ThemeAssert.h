// Stops the program on a broken invariant of the theme library, naming the function, file and line.
#pragma once

namespace kortaThemes {

[[noreturn]] void ThemeAssertFailed(const char* condition, const char* function, const char* file, int line);

} // namespace kortaThemes

// Invariants of the program, never conditions of the input: a theme file cannot trip them.
#define THEME_ASSERT(condition)                                                                   \
    ((condition) ? (void)0 : ::kortaThemes::ThemeAssertFailed(#condition, __func__, __FILE__, __LINE__))
