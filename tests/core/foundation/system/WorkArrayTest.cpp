// Work arrays: zero-filled and usable on both sides of the mapping size, and a large one freed leaves the process
// even where the heap would keep it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

#include "foundation/system/WorkArray.h"

namespace {

std::size_t ResidentBytes()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return static_cast<std::size_t>(resident) * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// Writes every byte, so that every page of the array is in memory.
void Touch(void* p, std::size_t bytes) { std::memset(p, 0x5a, bytes); }

constexpr std::size_t kMiB = 1024 * 1024;

} // namespace

TEST(WorkArray, ZeroFilledAlignedAndWritableOnBothSidesOfTheMappingSize)
{
    for (std::size_t n : {std::size_t{1}, std::size_t{1000}, vd::kWorkArrayMapBytes / 8 - 1, vd::kWorkArrayMapBytes / 8,
                          3 * vd::kWorkArrayMapBytes}) {
        SCOPED_TRACE(n);
        vd::WorkArrayPtr<std::uint64_t> a(vd::NewWorkArray<std::uint64_t>(n));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a.get()) % alignof(std::max_align_t), 0u);
        std::size_t nonZero = 0;
        for (std::size_t i = 0; i < n; ++i)
            nonZero += a[i] != 0;
        EXPECT_EQ(nonZero, 0u);
        for (std::size_t i = 0; i < n; ++i)
            a[i] = i + 1;
        EXPECT_EQ(a[0], 1u);
        EXPECT_EQ(a[n - 1], n);
    }
}

TEST(WorkArray, VectorsGrowInWorkArraysAndSizesBeyondMemoryFail)
{
    std::vector<int, vd::WorkArrayAllocator<int>> v;
    for (int i = 0; i < 1 << 20; ++i)
        v.push_back(i);
    EXPECT_EQ(v[123456], 123456);
    EXPECT_EQ(v.back(), (1 << 20) - 1);
    EXPECT_EQ(vd::AllocateWorkArray(std::numeric_limits<std::size_t>::max(), true), nullptr);
    std::vector<char, vd::WorkArrayAllocator<char>> huge;
    EXPECT_THROW(huge.reserve(std::numeric_limits<std::size_t>::max() / 2), std::bad_alloc);
}

// The case of a compare worker: the heap has just freed a large block it had mapped (which makes it keep later
// large blocks itself), and the array lives in a worker thread, whose heap is not trimmed below its top. A work
// array freed there still leaves the process.
TEST(WorkArray, LargeArrayFreedInAWorkerLeavesTheProcess)
{
    constexpr std::size_t kBytes = 24 * kMiB;
    std::size_t grown = 0, kept = 0;
    std::thread worker([&] {
        void* raised = std::malloc(32 * kMiB);
        ASSERT_NE(raised, nullptr);
        Touch(raised, 4096);
        std::free(raised);
        const std::size_t before = ResidentBytes();
        void* p = vd::AllocateWorkArray(kBytes, false);
        ASSERT_NE(p, nullptr);
        Touch(p, kBytes);
        grown = ResidentBytes() - before;
        vd::FreeWorkArray(p);
        const std::size_t after = ResidentBytes();
        kept = after > before ? after - before : 0;
    });
    worker.join();
    EXPECT_GE(grown, kBytes - kMiB) << "the array took its memory";
    EXPECT_LT(kept, 2 * kMiB) << "the freed array stayed in the process";
}
