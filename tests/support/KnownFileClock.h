// The wall clock that tells noted file contents whether their file changed only just now, set by a test for
// the life of an object; the system's clock again after.
#pragma once

#include <cstdint>

#include "foundation/files/KnownFileContents.h"

namespace vdtest {

class KnownFileClock {
public:
    explicit KnownFileClock(std::int64_t nanos = 0) : now(nanos)
    {
        korta_util::SetKnownFileClock([this] { return now; });
    }
    ~KnownFileClock() { korta_util::SetKnownFileClock({}); }
    KnownFileClock(const KnownFileClock&) = delete;
    KnownFileClock& operator=(const KnownFileClock&) = delete;
    // Nanoseconds since the epoch.
    std::int64_t now;
};

} // namespace vdtest
