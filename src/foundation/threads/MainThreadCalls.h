// Work handed from any thread to the main thread's event loop, through the one gate the application closes at exit.
#pragma once

#include <functional>

class wxEvent;
class wxEvtHandler;

namespace vd {

// Queues work behind what `target` has queued already (the toolkit's own order), to run on the main thread. It is
// dropped, never run, when `target` is destroyed first (its queue goes with it) or when the application has begun
// to exit by its turn; `dropped` then runs instead, on whichever thread let it go (for a waiter to be released, a
// child to be reaped), never under the gate's lock. False when the exit had begun already or there is no
// application object to queue on: nothing was queued and `dropped` has run.
bool CallOnMainThread(wxEvtHandler& target, std::function<void()> work, std::function<void()> dropped = {});
// The same on a queue that is only safe to name while the gate is open (the application's own): `queue` is asked
// for it under the gate's lock, and a null answer queues nothing.
bool CallOnMainThread(wxEvtHandler* (*queue)(), std::function<void()> work, std::function<void()> dropped = {});
// The event form, for events that do their work when handled, under the same rules: owns `event`, deleted when it
// is dropped. True only when it was queued.
bool QueueOnMainThread(wxEvtHandler& target, wxEvent* event);

// Whether queued work still runs: false once the exit has begun.
bool MainThreadCallsOpen();
// Closes the gate, on the main thread as the application exits: nothing is queued from then on, and nothing queued
// before runs; the drops of what was queued before run here, for no turn of the loop may come to drop them.
// Returns once no thread is inside a queue, whose application object is about to go. For good.
void StopMainThreadCalls();

} // namespace vd
