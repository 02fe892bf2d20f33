// The themed panel base: its background from its colour set, registry membership.
#include "themes/ui/KortaPanel.h"

#include "themes/ui/ToolkitThemeValues.h"

namespace kortaThemes {

wxIMPLEMENT_DYNAMIC_CLASS(kortaPanel, wxPanel);
// A static entry: a panel deleted outright gets its destroy event from the window base's destructor, when the
// panel's own table no longer answers and its registry entry is already gone.
wxBEGIN_EVENT_TABLE(kortaPanel, wxPanel)
    EVT_WINDOW_DESTROY(kortaPanel::OnWindowDestroy)
wxEND_EVENT_TABLE()

kortaPanel::kortaPanel() : ThemableControl(0), theme_(0) {}

kortaPanel::kortaPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : kortaPanel(0, parent, id, pos, size, style)
{
}

kortaPanel::kortaPanel(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                       long style)
    : ThemableControl(theme_index), theme_(theme_index)
{
    wxPanel::Create(parent, id, pos, size, style, "panel");
    ApplyThemeLocal();
}

bool kortaPanel::Create(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                        long style)
{
    SetThemeIndex(theme_index);
    theme_.Load(theme_index);
    const bool created = wxPanel::Create(parent, id, pos, size, style, "panel");
    ApplyThemeLocal();
    return created;
}

bool kortaPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                        const wxString& name)
{
    SetThemeIndex(0);
    const bool created = wxPanel::Create(parent, id, pos, size, style, name);
    ApplyThemeLocal();
    return created;
}

void kortaPanel::ApplyThemeLocal()
{
    if (!GetHandle())
        return;
    SetBackgroundColour(wxCol(theme_.color.background));
    Refresh(false, nullptr);
}

void kortaPanel::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    NotifyDestroyOf(this, event);
}

} // namespace kortaThemes
