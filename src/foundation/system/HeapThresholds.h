// The heap's fixed threshold for mapping large blocks on their own, set once at the start of each program.
#pragma once

#include <cstddef>

namespace vd {

// Blocks from this size on are mapped on their own and handed back when freed. Left to itself, the heap raises
// its threshold whenever such a block is freed (up to 32 MiB), so that the windows' start-up pictures and an
// engine's grown vectors, once freed, make every later block of their size come from the heap, where freed room
// stays in the process and holes in it add to the peak.
constexpr std::size_t kHeapMapThresholdBytes = 128 * 1024;

// Fixes the threshold at kHeapMapThresholdBytes (which also stops its raising). The first thing main does.
void FixHeapThresholds();

} // namespace vd
