// The bytes this process holds on its heap now: the sanitizer's own count in the dev build (freed blocks it keeps
// in quarantine are not counted), the allocator's in others.
#pragma once

#include <malloc.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// Declared here: the sanitizer's header is not installed everywhere its library is.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vdtest {

inline std::size_t LiveHeapBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

} // namespace vdtest
