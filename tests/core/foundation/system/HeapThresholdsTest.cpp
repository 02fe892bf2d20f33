// The room a thread's heap keeps while the heaps grow in wide steps, and its return.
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

// A start-up thread's heap while the compare's wide steps stand: what the thread freed itself goes back when it
// ends; what another thread frees there later (the pictures it decoded), when the last steps end.
TEST(WideHeapSteps, AnEndingThreadsHeapHandsBackItsOwnRoomAtOnceAndTheOthersWhenTheStepsEnd)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' allocators have heaps of their own";
#endif
    constexpr std::size_t kBlockBytes = 4000; // above the sizes the allocator keeps per thread
    constexpr std::size_t kBlocks = 1000;     // about 4 MB a set, both inside the room one wide step makes
    std::optional<vd::WideHeapSteps> outer(std::in_place);
    std::optional<vd::WideHeapSteps> inner(std::in_place);
    struct Range {
        std::uintptr_t low = UINTPTR_MAX, high = 0;
    } own, handed;
    std::vector<char*> handedBlocks;
    // Blocks written, so that they are resident: the ones handed over first, then the thread's own above them,
    // freed, so that its heap's free top holds them.
    auto allocate = [&](Range& range, std::vector<char*>& blocks) {
        for (std::size_t i = 0; i < kBlocks; ++i) {
            char* block = static_cast<char*>(std::malloc(kBlockBytes));
            ASSERT_NE(block, nullptr);
            std::memset(block, 1, kBlockBytes);
            blocks.push_back(block);
            range.low = std::min(range.low, reinterpret_cast<std::uintptr_t>(block));
            range.high = std::max(range.high, reinterpret_cast<std::uintptr_t>(block) + kBlockBytes);
        }
    };
    std::thread([&] {
        // The lists' own room made first, below the blocks: the heap's top is then the thread's freed blocks.
        std::vector<char*> ownBlocks;
        ownBlocks.reserve(kBlocks);
        handedBlocks.reserve(kBlocks);
        allocate(handed, handedBlocks);
        allocate(own, ownBlocks);
        for (char* block : ownBlocks)
            std::free(block);
        vd::ReleaseEndingThreadHeap();
    }).join();
    const std::size_t bytes = kBlocks * kBlockBytes;
    ASSERT_LT(own.high - handed.low, 4 * bytes) << "the blocks are not of one heap";
    EXPECT_LT(ResidentBytes(own.low, own.high), bytes / 8) << "the thread's own freed room stayed in the process";
    for (char* block : handedBlocks)
        std::free(block);
    EXPECT_GT(ResidentBytes(handed.low, handed.high), bytes * 3 / 4)
        << "the wide steps keep the room freed by another thread";
    // Not while one of them stands.
    inner.reset();
    EXPECT_GT(ResidentBytes(handed.low, handed.high), bytes * 3 / 4);
    outer.reset();
    EXPECT_LT(ResidentBytes(handed.low, handed.high), bytes / 8) << "the heap kept its freed room after the steps ended";
}
