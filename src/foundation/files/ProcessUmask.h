// The process's file creation mask, read without leaving it changed.
#pragma once

#include <sys/stat.h>

namespace vd {

// Read from the process's status where the system tells it: umask alone can only be read by setting it, which
// for a moment gives files other threads create another mask.
mode_t ProcessUmask();

} // namespace vd
