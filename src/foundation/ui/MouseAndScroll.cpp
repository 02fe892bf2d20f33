// Scroll codes and mouse state for views written against the Windows interface.
#include "foundation/ui/MouseAndScroll.h"

#include <wx/utils.h>

namespace korta_util {

unsigned int GetWinScrollId(const wxEventType& eventType, int)
{
    constexpr unsigned int kThumbPosition = 4; // the code of every type without one of its own
    const std::pair<wxEventType, unsigned int> codes[] = {
        {wxEVT_SCROLLWIN_LINEUP, 0},     {wxEVT_SCROLLWIN_LINEDOWN, 1},   {wxEVT_SCROLLWIN_PAGEUP, 2},
        {wxEVT_SCROLLWIN_PAGEDOWN, 3},   {wxEVT_SCROLLWIN_THUMBTRACK, 5}, {wxEVT_SCROLLWIN_TOP, 6},
        {wxEVT_SCROLLWIN_BOTTOM, 7},     {wxEVT_SCROLLWIN_THUMBRELEASE, 8},
    };
    for (const auto& [type, code] : codes)
        if (type == eventType)
            return code;
    return kThumbPosition;
}

bool GetCursorPos(wxPoint* point)
{
    if (!point)
        return false;
    *point = wxGetMousePosition();
    return true;
}

bool KORTA_IsMouseBtnPressed() { return wxGetMouseState().LeftIsDown(); }

} // namespace korta_util
