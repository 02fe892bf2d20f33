// Anonymous mappings aligned beyond a page, so that a block finds its header from its own address.
#pragma once

#include <cstddef>

namespace vd {

// A zeroed read-write mapping of `bytes` starting at a multiple of `alignment` (a power of two, at least a page),
// or null when none can be made. Given back with munmap, in whole or in parts.
void* MapAligned(std::size_t bytes, std::size_t alignment);

} // namespace vd
