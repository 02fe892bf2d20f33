// One piece of work run on a few threads at once, the calling thread among them.
#pragma once

#include <functional>

namespace vd {

// Runs `work` on up to `others` threads of their own and on the calling thread, and returns once every run has
// ended. Threads the system refuses are done without: those started, and the caller, share the work between them,
// so `work` takes its pieces from a common source until none are left.
void RunOnThreads(unsigned others, const std::function<void()>& work);

} // namespace vd
