// The notice a compare gives when memory runs out, shown once at a time whichever worker reports it, and the end
// of a compare that ran out.
#pragma once

#include <functional>

namespace vd {

// Has the main thread show `text` (the compare's "Out of virtual memory!" notice when null) in the product's
// message box and waits until the user closed it; then true. False at once, showing nothing, while another
// notice of this kind is up (its worker reports the same shortage) or when there is no application object.
bool ShowOutOfVirtualMemoryMessage(const wchar_t* text = nullptr);

// Thrown by OutOfVirtualMemoryTotal; caught only where a worker's part of a compare begins.
struct CompareAbandoned {};

// Gives up the compare of session nSessionID for want of memory: the session is stopped as the stop command
// stops it (every worker of it ends at its next look at the stop state), and the caller's compare is unwound to
// where its worker began it. Never returns.
[[noreturn]] void OutOfVirtualMemoryTotal(int nSessionID);

// Runs one worker's part of session nSessionID's compare. An allocation that fails inside it shows the notice
// and gives the compare up as OutOfVirtualMemoryTotal does; then, or when the part itself gave the compare up,
// the answer is false.
bool RunUnlessOutOfMemory(int nSessionID, const std::function<void()>& part);

} // namespace vd
