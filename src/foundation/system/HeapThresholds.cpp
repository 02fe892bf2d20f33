#include "foundation/system/HeapThresholds.h"

#include <malloc.h>

#include <mutex>

namespace vd {

namespace {

std::mutex g_wideLock;
int g_wide = 0; // the WideHeapSteps standing; the width is set while any does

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
    if (--g_wide == 0)
        mallopt(M_TOP_PAD, static_cast<int>(kHeapStepBytes));
}

} // namespace vd
