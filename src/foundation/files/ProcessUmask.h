// The process's file creation mask, read without leaving it changed.
#pragma once

#include <sys/stat.h>

namespace vd {

// umask can only be read by setting it, so it is set back at once.
inline mode_t ProcessUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace vd
