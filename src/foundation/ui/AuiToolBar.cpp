// The program's tool bar: the toolkit's tool bar, but a resize leaves its repaint to the window's next frame.
#include "foundation/ui/AuiToolBar.h"

void vdAuiToolBar::Update()
{
    // The toolkit's bar repaints at once whenever it is resized, and on GTK an immediate repaint draws every dirty
    // part of the whole window the bar lies in: a session's set-up, which lays its panes out many times, painted
    // them all at each layout. The bar has asked for its repaint already; it comes with the next frame.
    if (m_resizing > 0)
        return;
    wxAuiToolBar::Update();
}

bool vdAuiToolBar::ProcessEvent(wxEvent& event)
{
    if (event.GetEventType() != wxEVT_SIZE)
        return wxAuiToolBar::ProcessEvent(event);
    ++m_resizing;
    const bool processed = wxAuiToolBar::ProcessEvent(event);
    --m_resizing;
    return processed;
}
