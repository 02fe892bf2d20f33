// Raising a window above its siblings.
#include <wx/window.h>

#include "foundation/system/ProcessLaunch.h"

namespace korta_util {

// The flags describe stacking wishes this desktop leaves to its window manager; raising is all that is asked.
void KORTA_BringToFront(wxWindow* pWnd, bool /*bLeaveTopMost*/, bool /*bAppOnly*/, bool /*bSwitchToWnd*/,
                        bool /*bMinimized*/)
{
    if (pWnd)
        pWnd->Raise();
}

} // namespace korta_util
