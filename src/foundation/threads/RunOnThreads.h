// One piece of work run on a few threads at once, the calling thread among them.
#pragma once

#include <cstddef>
#include <functional>

namespace vd {

// Runs `work` on up to `others` threads of their own and on the calling thread, and returns once every run has
// ended. Threads the system refuses are done without: those started, and the caller, share the work between them,
// so `work` takes its pieces from a common source until none are left. What a run throws is thrown on the caller
// once every run has ended (the caller's own first, else the first another thread threw): a run that throws
// leaves what the others wait on as they can go on from, or the wait for them never ends.
void RunOnThreads(unsigned others, const std::function<void()>& work);

// Runs `piece` once for each index below `pieces`, on up to `workers` threads (the caller's among them), each
// index taken by whichever thread is free next. The other threads are kept parked between runs, for short walks
// that starting threads anew would cost as much as they save. A piece that throws leaves the pieces not yet taken
// unrun, and the first exception is thrown on the caller once the threads are done with the run.
void RunPiecesOnThreads(std::size_t pieces, unsigned workers, const std::function<void(std::size_t)>& piece);

} // namespace vd
