// The themed control base: colours from its colour set, themed scroll bars, registry membership.
#include "themes/ui/KortaControl.h"

#include "themes/ui/ToolkitThemeValues.h"

namespace kortaThemes {

wxIMPLEMENT_DYNAMIC_CLASS(kortaControl, wxControl);
// A static entry, as for the panel: a control deleted outright must not be handled after its parts are gone.
wxBEGIN_EVENT_TABLE(kortaControl, wxControl)
    EVT_WINDOW_DESTROY(kortaControl::OnWindowDestroy)
wxEND_EVENT_TABLE()

kortaControl::kortaControl() : ThemableControl(0), theme_(0)
{
    EnableThemedScrollbars(); // nothing yet: no native window
}

kortaControl::kortaControl(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                           const wxSize& size, long style)
    : ThemableControl(theme_index), theme_(theme_index)
{
    wxControl::Create(parent, id, pos, size, style, wxDefaultValidator, "control");
    ApplyThemeLocal();
    EnableThemedScrollbars();
}

kortaControl::kortaControl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : kortaControl(0, parent, id, pos, size, style)
{
}

bool kortaControl::Create(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                          const wxSize& size, long style)
{
    SetThemeIndex(theme_index);
    theme_.Load(theme_index);
    const bool created = wxControl::Create(parent, id, pos, size, style, wxDefaultValidator, "control");
    EnableThemedScrollbars();
    ApplyThemeLocal();
    return created;
}

void kortaControl::ApplyThemeLocal()
{
    if (GetHandle())
        SetBackgroundColour(wxCol(theme_.color.background));
    // The trough takes the control's own background, not the scroll-bar set's.
    scrollbars_.SetColours(theme_.color.background, theme_.scrollBar);
}

void kortaControl::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    NotifyDestroyOf(this, event);
}

} // namespace kortaThemes
