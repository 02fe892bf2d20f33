// Asks the address sanitizer's leak checker, where the build has one, whether memory nothing points to is left, and
// keeps chosen allocations out of its view.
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

// While held, blocks the calling thread allocates are left out of every leak check: for code under failures the
// test makes on purpose, where the toolkit's own string conversions lose what they held.
class UncheckedAllocations {
public:
#if defined(__SANITIZE_ADDRESS__)
    UncheckedAllocations() { __lsan_disable(); }
    ~UncheckedAllocations() { __lsan_enable(); }
#else
    UncheckedAllocations() = default;
#endif
    UncheckedAllocations(const UncheckedAllocations&) = delete;
    UncheckedAllocations& operator=(const UncheckedAllocations&) = delete;
};

} // namespace vdtest
