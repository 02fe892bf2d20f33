// Work arrays of the engines that are mapped on their own when large, so that freeing one hands its memory back.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

namespace vd {

// From this size on an array gets its own mapping. The heap keeps what is freed in it for reuse: a large array
// freed there stays in the process (the heaps of worker threads are not trimmed below their top), and freeing a
// large block the heap had mapped raises the size from which it maps, so the next large arrays land in the heap
// too. Smaller arrays come from the heap, which is cheaper for them.
constexpr std::size_t kWorkArrayMapBytes = 1024 * 1024;

// Room for `bytes` bytes, zero-filled when `zeroed` (mapped room always is); null when memory runs out.
void* AllocateWorkArray(std::size_t bytes, bool zeroed);
// Frees room from AllocateWorkArray; null is ignored.
void FreeWorkArray(void* p) noexcept;

// A zero-filled array of n trivial elements that FreeWorkArray frees; null when memory runs out.
template <class T>
T* NewWorkArray(std::size_t n)
{
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    return static_cast<T*>(AllocateWorkArray(n * sizeof(T), true));
}

struct WorkArrayDelete {
    void operator()(void* p) const noexcept { FreeWorkArray(p); }
};
template <class T>
using WorkArrayPtr = std::unique_ptr<T[], WorkArrayDelete>;

// Vectors whose storage is a work array; like std::allocator, it throws std::bad_alloc when memory runs out.
template <class T>
struct WorkArrayAllocator {
    using value_type = T;
    WorkArrayAllocator() = default;
    template <class U>
    WorkArrayAllocator(const WorkArrayAllocator<U>&) noexcept
    {
    }
    T* allocate(std::size_t n)
    {
        void* p = AllocateWorkArray(n * sizeof(T), false);
        if (!p)
            throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t) noexcept { FreeWorkArray(p); }
    template <class U>
    bool operator==(const WorkArrayAllocator<U>&) const noexcept
    {
        return true;
    }
};

} // namespace vd
