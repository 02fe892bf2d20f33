#include "foundation/system/HeapThresholds.h"

#include <malloc.h>

#include <cstdlib>
#include <mutex>

namespace vd {

namespace {

std::mutex g_wideLock;
int g_wide = 0; // the WideHeapSteps standing; the width is set while any does

// A block a heap makes from its own room (under kHeapMapThresholdBytes), and large enough that freeing it makes
// the heap trim its free top (the allocator does so from 64 KiB).
constexpr std::size_t kTrimBlockBytes = 96 * 1024;
// More than the start's threads: a thread past them leaves its heap as it is.
constexpr std::size_t kMaxTrimBlocks = 64;
void* g_trimBlocks[kMaxTrimBlocks];
std::size_t g_trimBlockCount = 0;

} // namespace

void FixHeapThresholds() { mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHeapMapThresholdBytes)); }

WideHeapSteps::WideHeapSteps()
{
    const std::lock_guard<std::mutex> hold(g_wideLock);
    if (g_wide++ == 0)
        mallopt(M_TOP_PAD, static_cast<int>(kWideHeapStepBytes));
}

WideHeapSteps::~WideHeapSteps()
{
    const std::lock_guard<std::mutex> hold(g_wideLock);
    if (--g_wide != 0)
        return;
    mallopt(M_TOP_PAD, static_cast<int>(kHeapStepBytes));
    // Freed after the width is back: each heap then keeps no more free room than it would have without it.
    for (std::size_t i = 0; i < g_trimBlockCount; ++i)
        std::free(g_trimBlocks[i]);
    g_trimBlockCount = 0;
}

void ReleaseEndingThreadHeap()
{
    const std::lock_guard<std::mutex> hold(g_wideLock);
    if (g_wide == 0)
        return;
    // What the thread freed itself lies at its heap's top: one free under the narrow pad makes the heap trim it
    // now, instead of when the compare ends. A compare thread whose heap grows or trims in that moment does it
    // by the narrow pad once; its next step is wide again.
    mallopt(M_TOP_PAD, static_cast<int>(kHeapStepBytes));
    if (void* block = std::malloc(kTrimBlockBytes))
        std::free(block);
    mallopt(M_TOP_PAD, static_cast<int>(kWideHeapStepBytes));
    if (g_trimBlockCount == kMaxTrimBlocks)
        return;
    if (void* block = std::malloc(kTrimBlockBytes))
        g_trimBlocks[g_trimBlockCount++] = block;
}

} // namespace vd
