// A folder build whose start runs out of memory, at whichever allocation, leaves the session idle and free to
// compare again.
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "FolderTrees.h"
#include "folders/FolderRowSides.h"
#include "support/LeakCheck.h"

namespace {

// Allocations the calling thread may still make before one fails; negative: none fails. Only the thread that
// starts the build is limited, so the listing and compare workers never meet a failure the test did not aim.
thread_local int t_buildAllocationsLeft = -1;
thread_local bool t_buildAllocationFailed = false;

} // namespace

// The unaligned allocations, limited as above, from malloc and given back by free: every form is replaced, so that
// none pairs with another allocator's release. Kept out of line: inlined into a caller, a pair reads to the compiler
// as a new paired with a free.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    if (t_buildAllocationsLeft == 0) {
        t_buildAllocationFailed = true;
        throw std::bad_alloc();
    }
    if (t_buildAllocationsLeft > 0)
        --t_buildAllocationsLeft;
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void* operator new[](std::size_t size) { return ::operator new(size); }

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return ::operator new(size, tag);
}

[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete[](void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }

namespace {

TEST(FolderBuildOutOfMemory, EveryFailedStartLeavesTheSessionFreeToCompare)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"sub/f.txt", "one\n"}, {"same.txt", "x\n"}});
    vdtest::WriteTree(dir / "b", {{"sub/f.txt", "two\n"}, {"same.txt", "x\n"}});
    vdFolderSession session;
    vdtest::NameBothSidesForARecursiveFullCompare(session);
    CDirResultNew builder(&session);
    const FolderBuildRequest request{
        .paths = {wxString((dir / "a").string() + "/"), wxString((dir / "b").string() + "/")}};
    int failures = 0;
    bool started = false;
    for (int allowed = 0; allowed < 100000; ++allowed) {
        started = false;
        t_buildAllocationFailed = false;
        t_buildAllocationsLeft = allowed;
        try {
            const vdtest::UncheckedAllocations unchecked;
            builder.GetDirResult(request, started);
        } catch (const std::bad_alloc&) {
            ++failures;
        }
        t_buildAllocationsLeft = -1;
        if (!t_buildAllocationFailed)
            break;
        if (started)
            builder.WaitForCompare();
        ASSERT_EQ(session.m_nFMSThreadsCounter.load(), 0) << "after a failure at allocation " << allowed;
        ASSERT_FALSE(builder.IsCompareRunning()) << "after a failure at allocation " << allowed;
    }
    EXPECT_GT(failures, 0);
    ASSERT_TRUE(started) << "no start got far enough to compare";
    EXPECT_EQ(builder.WaitForCompare(), 1);
    vd::stRowCounts counts;
    vd::ListFileRows(builder.GetRootItem(), false, counts);
    EXPECT_EQ(counts.different, 1u);
    EXPECT_EQ(counts.same, 1u);
}

} // namespace
