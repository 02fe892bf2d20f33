/*
 * Takes the mask from the Umask line of /proc/self/status, and falls back to a pair of umask calls
 * when no such line is read.
 */
#include "foundation/files/ProcessUmask.h"

#include <cstdio>

namespace vd {

mode_t ProcessUmask()
{
    if (FILE* f = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        // %o reads octal digits: 0022 gives 18.
        while (!found && std::fgets(line, sizeof line, f))
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(f);
        if (found)
            return static_cast<mode_t>(mask);
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

} // namespace vd
