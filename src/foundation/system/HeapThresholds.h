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

// How far a heap is made ready at once: the heap's own default, and the width a WideHeapSteps sets.
constexpr std::size_t kHeapStepBytes = 128 * 1024;
constexpr std::size_t kWideHeapStepBytes = 16 * 1024 * 1024;

// While one stands, a heap made for a thread is made writable kWideHeapStepBytes at once, and the main heap grows
// and keeps free room by as much. A compare begun with the program builds its rows (some 20 MB of small blocks
// for 100,000 files) on threads whose heaps otherwise grow a page at a time, and each step holds the lock on the
// process's address space that the window thread's page faults need while it builds the windows beside them.
// When the last one ends, the threads' heaps that ReleaseEndingThreadHeap left hand their free room back.
class WideHeapSteps {
public:
    WideHeapSteps();
    ~WideHeapSteps();
    WideHeapSteps(const WideHeapSteps&) = delete;
    WideHeapSteps& operator=(const WideHeapSteps&) = delete;
};

// The last call of a thread whose work is not the compare's: while a WideHeapSteps stands, the free room at the
// top of the heap the thread ran on stays in the process (the steps keep that much), and with it what the others
// free there later (the pictures a start-up thread decoded, the font tables it made); a trim of the process
// leaves the threads' heaps' tops alone. The room the thread freed itself is handed back at once; a block of the
// heap is held until the last WideHeapSteps ends, and freed then, which hands back what the others freed there
// meanwhile. Nothing when none stands.
void ReleaseEndingThreadHeap();

} // namespace vd
