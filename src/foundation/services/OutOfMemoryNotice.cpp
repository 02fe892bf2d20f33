// One out-of-memory notice at a time: workers that run short together would otherwise stack boxes. A compare
// that ran short is given up whole, its session stopped.
#include "foundation/services/OutOfMemoryNotice.h"

#include <atomic>
#include <new>

#include <wx/defs.h>
#include <wx/intl.h>

#include "foundation/services/AppServices.h"
#include "foundation/services/Prompt.h"

namespace vd {

namespace {
// Set while a notice is up; one application per process, so one flag.
std::atomic<bool> m_bOutOfVirtualMemoryMessageShown{false};
} // namespace

bool ShowOutOfVirtualMemoryMessage(const wchar_t* text)
{
    if (!GetAppServices() || m_bOutOfVirtualMemoryMessageShown.exchange(true))
        return false;
    const wxString message = text ? wxString(text) : _("Out of virtual memory!\n This comparison will be aborted.");
    // The prompt shows it on the main thread and holds this worker until the box is closed.
    GetPrompt().MessageBox(message.ToStdWstring(), _("Veldane").ToStdWstring(), wxOK | wxCENTRE | wxICON_ERROR);
    m_bOutOfVirtualMemoryMessageShown = false;
    return true;
}

void OutOfVirtualMemoryTotal(int nSessionID)
{
    // The session that ran short, not the one on top: another tab's compare has memory enough to go on.
    if (AppServices* app = GetAppServices(); app && nSessionID >= 0)
        app->SetProgressStopData(nSessionID, 1);
    throw CompareAbandoned{};
}

bool RunUnlessOutOfMemory(int nSessionID, const std::function<void()>& part)
{
    try {
        try {
            part();
            return true;
        } catch (const std::bad_alloc&) {
            ShowOutOfVirtualMemoryMessage();
            OutOfVirtualMemoryTotal(nSessionID);
        }
    } catch (const CompareAbandoned&) {
    }
    return false;
}

} // namespace vd
