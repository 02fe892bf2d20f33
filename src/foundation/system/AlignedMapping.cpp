// Aligned mappings: one alignment more than asked, then the unaligned ends given back.
#include "foundation/system/AlignedMapping.h"

#include <sys/mman.h>

#include <cstdint>

namespace vd {

void* MapAligned(std::size_t bytes, std::size_t alignment)
{
    // mmap aligns to pages only.
    void* raw = ::mmap(nullptr, bytes + alignment, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + alignment - 1) & ~(alignment - 1);
    if (aligned > start)
        ::munmap(raw, aligned - start);
    if (const std::uintptr_t tail = start + bytes + alignment - (aligned + bytes))
        ::munmap(reinterpret_cast<void*>(aligned + bytes), tail);
    return reinterpret_cast<void*>(aligned);
}

} // namespace vd
