// The themed control base: colours from its colour set, themed scroll bars, registry membership.
#include "themes/ui/KortaControl.h"

#include "themes/ui/ToolkitThemeValues.h"

namespace kortaThemes {

wxIMPLEMENT_DYNAMIC_CLASS(kortaControl, wxControl);

kortaControl::kortaControl() : ThemableControl(0), theme_(0)
{
    BindDestroy();
    EnableThemedScrollbars(); // nothing yet: no native window
}

kortaControl::kortaControl(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                           const wxSize& size, long style)
    : ThemableControl(theme_index), theme_(theme_index)
{
    BindDestroy();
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

void kortaControl::BindDestroy()
{
    Bind(wxEVT_DESTROY, &kortaControl::OnWindowDestroy, this);
}

void kortaControl::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    NotifyDestroyOf(this, event);
}

} // namespace kortaThemes
