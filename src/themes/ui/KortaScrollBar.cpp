// Registration of the themed scroll bar.
#include "themes/ui/KortaScrollBar.h"

namespace kortaThemes {

// Ties the native scroll bar to a theme index and its colour set without painting anything itself,
// and passes destroy events on together with the bar they reached.
wxIMPLEMENT_DYNAMIC_CLASS(kortaScrollBar, wxScrollBar);
wxBEGIN_EVENT_TABLE(kortaScrollBar, wxScrollBar)
    EVT_WINDOW_DESTROY(kortaScrollBar::OnWindowDestroy)
wxEND_EVENT_TABLE()

kortaScrollBar::kortaScrollBar() : ThemableControl(0), theme_(0) {}

kortaScrollBar::kortaScrollBar(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style)
    : wxScrollBar(parent, id, pos, size, style, wxDefaultValidator, "scrollBar"), ThemableControl(theme_index),
      theme_(theme_index)
{
}

void kortaScrollBar::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    NotifyDestroyOf(this, event);
}

} // namespace kortaThemes
