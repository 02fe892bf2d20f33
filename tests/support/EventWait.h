// Waiting for the toolkit's next event without spinning.
#pragma once

#include <chrono>

namespace vdtest {

// Blocks until the toolkit has something to handle (input or drawing from the display, a timer, a worker's
// queued event waking the loop) and handles it, or until `most` has passed. A test that waits for its window or
// worker takes no processor time meanwhile: on a two-core machine, a loop that polled every millisecond handed
// the idle handlers of every window the time the other tests' work needed. `most` bounds the wait for what no
// event announces (a file another process writes, a flag a thread sets).
void WaitForEvent(std::chrono::milliseconds most = std::chrono::milliseconds(10));

} // namespace vdtest
