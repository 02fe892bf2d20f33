// Reports a broken invariant of the theme library on standard error and stops the program.
#include "themes/ThemeAssert.h"

#include <cstdio>
#include <cstdlib>

namespace kortaThemes {

void ThemeAssertFailed(const char* condition, const char* function, const char* file, int line)
{
    std::fprintf(stderr, "%s: %s:%d: assertion \"%s\" failed\n", function, file, line, condition);
    std::abort();
}

} // namespace kortaThemes
