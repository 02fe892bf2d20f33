// The handler of ended child processes run by one thread at a time.
#pragma once

namespace vd {

// Puts a handler in front of the SIGCHLD handler installed now that lets one thread at a time into it. The
// toolkit's wakes its event loop with one byte and a plain flag to say the byte is written: the signal goes to any
// thread, so two children ending at once could run it on two threads together, write two bytes, and the toolkit's
// check of its wake-up stops the program with an assertion. Our launches never install it, but the toolkit's own
// (its link and help openers) do, anew each time, so each launch of ours calls this first. Nothing when no plain
// handler is installed or it is already in front.
void SerializeChildSignalHandler();

// Gives SIGCHLD its default action when the program was started with it ignored (an ignored signal stays so across
// exec): the kernel then reaps every child at once, so each run's exit status would read as 0 and a failed git or
// converter run as a success. Called first thing at start.
void RestoreChildSignalDefault();

} // namespace vd
