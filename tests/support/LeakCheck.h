// Asks the address sanitizer's leak checker, where the build has one, whether memory nothing points to is left.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace vdtest {

// True when the leak checker finds blocks that nothing points to any more; it prints where each was allocated. A
// build without the checker, or a process that turned leak detection off, finds none.
inline bool LeaksFound()
{
#if defined(__SANITIZE_ADDRESS__)
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

} // namespace vdtest
