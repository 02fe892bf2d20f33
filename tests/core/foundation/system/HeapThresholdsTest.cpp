// The room a thread's heap keeps while the heaps grow in wide steps, and its return when the steps end.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include "foundation/system/HeapThresholds.h"

namespace {

// The resident bytes of the pages from `from` to `to`.
std::size_t ResidentBytes(std::uintptr_t from, std::uintptr_t to)
{
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    from = from / page * page;
    to = (to + page - 1) / page * page;
    std::vector<unsigned char> pages((to - from) / page);
    if (mincore(reinterpret_cast<void*>(from), to - from, pages.data()) != 0)
        return 0;
    std::size_t resident = 0;
    for (const unsigned char p : pages)
        resident += (p & 1) ? page : 0;
    return resident;
}

} // namespace

TEST(WideHeapSteps, AStartThreadsHeapHandsItsFreedRoomBackWhenTheLastStepsEnd)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' allocators have heaps of their own";
#endif
    constexpr std::size_t kBlockBytes = 4000; // above the sizes the allocator keeps per thread
    constexpr std::size_t kBlocks = 2000;     // about 8 MB, inside the room one wide step makes
    std::optional<vd::WideHeapSteps> outer(std::in_place);
    std::optional<vd::WideHeapSteps> inner(std::in_place);
    std::uintptr_t low = UINTPTR_MAX, high = 0;
    // A thread of its own, so that its blocks come from a heap other than the test's; written, so that they are
    // resident; all freed, so that the heap's free top holds them.
    std::thread([&] {
        std::vector<char*> blocks;
        for (std::size_t i = 0; i < kBlocks; ++i) {
            char* block = static_cast<char*>(std::malloc(kBlockBytes));
            ASSERT_NE(block, nullptr);
            std::memset(block, 1, kBlockBytes);
            blocks.push_back(block);
            low = std::min(low, reinterpret_cast<std::uintptr_t>(block));
            high = std::max(high, reinterpret_cast<std::uintptr_t>(block) + kBlockBytes);
        }
        for (char* block : blocks)
            std::free(block);
        vd::HoldHeapForTrim();
    }).join();
    ASSERT_LT(high - low, 2 * kBlocks * kBlockBytes) << "the blocks are not of one heap";
    const std::size_t freed = kBlocks * kBlockBytes;
    EXPECT_GT(ResidentBytes(low, high), freed * 3 / 4) << "the wide steps keep the freed room in the process";
    // Not while one of them stands.
    inner.reset();
    EXPECT_GT(ResidentBytes(low, high), freed * 3 / 4);
    outer.reset();
    EXPECT_LT(ResidentBytes(low, high), freed / 8) << "the heap kept its freed room after the steps ended";
}
