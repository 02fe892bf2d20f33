// Windows scroll codes of the toolkit's scroll events, the mouse position and the left button state.
#pragma once

#include <wx/event.h>
#include <wx/gdicmn.h>

namespace korta_util {

// The Windows scroll code of a window-scroll event type (4 for any type without one); the bar is unused.
unsigned int GetWinScrollId(const wxEventType& eventType, int bar);
// The mouse position in screen coordinates; false for a null pointer.
bool GetCursorPos(wxPoint* point);
// True while the left mouse button is down.
bool KORTA_IsMouseBtnPressed();

} // namespace korta_util
