// Turns the mouse wheel over a window, as the toolkit reports it.
#pragma once

#include <wx/event.h>
#include <wx/window.h>

namespace vdtest {

// `notches` steps of the vertical wheel (negative: down), three lines each.
inline void Wheel(wxWindow* window, int notches)
{
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = notches * 120;
    wheel.m_wheelDelta = 120;
    wheel.m_linesPerAction = 3;
    wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    window->GetEventHandler()->ProcessEvent(wheel);
}

} // namespace vdtest
