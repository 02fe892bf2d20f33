// Work arrays mapped on their own when large, from the heap when small.
#include "foundation/system/WorkArray.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace vd {

namespace {

// Each array is preceded by a header holding the length of its mapping, 0 for heap room; the header's size
// keeps the array aligned for any element type.
struct alignas(std::max_align_t) Header {
    std::size_t mapped;
};

Header* HeaderOf(void* p) { return static_cast<Header*>(p) - 1; }

} // namespace

void* AllocateWorkArray(std::size_t bytes, bool zeroed)
{
    if (bytes > std::numeric_limits<std::size_t>::max() - sizeof(Header) - 4096)
        return nullptr;
    const std::size_t total = bytes + sizeof(Header);
    Header* h = nullptr;
    if (bytes < kWorkArrayMapBytes) {
        h = static_cast<Header*>(zeroed ? std::calloc(1, total) : std::malloc(total));
        if (!h)
            return nullptr;
        h->mapped = 0;
    } else {
        void* raw = ::mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED)
            return nullptr;
        h = static_cast<Header*>(raw);
        h->mapped = total;
    }
    return h + 1;
}

void FreeWorkArray(void* p) noexcept
{
    if (!p)
        return;
    Header* h = HeaderOf(p);
    if (h->mapped)
        ::munmap(h, h->mapped);
    else
        std::free(h);
}

} // namespace vd
