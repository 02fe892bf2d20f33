// Work handed from any thread to the application's own queue, through the gate the application closes at exit.
#include "foundation/ui/ApplicationCalls.h"

#include <utility>

#include <wx/app.h>

#include "foundation/threads/MainThreadCalls.h"

namespace vd {

namespace {

// Only named under the gate: while it is open, the application object is there.
wxEvtHandler* ApplicationQueue() { return wxTheApp; }

} // namespace

bool CallOnApplication(std::function<void()> work, std::function<void()> dropped)
{
    return CallOnMainThread(&ApplicationQueue, std::move(work), std::move(dropped));
}

} // namespace vd
