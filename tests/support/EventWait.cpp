#include "support/EventWait.h"

#include <wx/evtloop.h>

namespace vdtest {

void WaitForEvent(std::chrono::milliseconds most)
{
    if (most.count() <= 0)
        return;
    // The tests run no event loop of their own (they yield from their bodies); the one that is running (a modal
    // dialog's) or a loop object kept for waiting, which needs no running.
    static wxEventLoopBase* const kept = new wxGUIEventLoop;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    (loop ? loop : kept)->DispatchTimeout(static_cast<unsigned long>(most.count()));
}

} // namespace vdtest
