// Text colours of the themed label and group box by enabled state.
#include "themes/ui/KortaStaticText.h"

#include "themes/ui/ToolkitThemeValues.h"

namespace kortaThemes {

namespace {

void ApplyTextColour(wxWindow* window, const Color& text)
{
    SetTextColour(window, text);
    window->Refresh(false, nullptr);
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(kortaStaticText, wxStaticText);
wxBEGIN_EVENT_TABLE(kortaStaticText, wxStaticText)
    EVT_WINDOW_DESTROY(kortaStaticText::OnWindowDestroy)
wxEND_EVENT_TABLE()

kortaStaticText::kortaStaticText() : ThemableControl(0), theme_(0) {}

kortaStaticText::kortaStaticText(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                 const wxSize& size, long style)
    : kortaStaticText(0, parent, id, label, pos, size, style)
{
}

kortaStaticText::kortaStaticText(int theme_index, wxWindow* parent, wxWindowID id, const wxString& label,
                                 const wxPoint& pos, const wxSize& size, long style)
    : wxStaticText(parent, id, label, pos, size, style, "staticText"), ThemableControl(theme_index),
      theme_(theme_index)
{
    ApplyThemeLocal();
}

void kortaStaticText::ApplyThemeLocal()
{
    ApplyTextColour(this, theme_.color.text);
}

bool kortaStaticText::Enable(bool enable)
{
    const bool changed = wxStaticText::Enable(enable);
    ApplyTheme();
    return changed;
}

void kortaStaticText::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    NotifyDestroyOf(this, event);
}

wxIMPLEMENT_DYNAMIC_CLASS(kortaStaticBox, wxStaticBox);
wxBEGIN_EVENT_TABLE(kortaStaticBox, wxStaticBox)
    EVT_WINDOW_DESTROY(kortaStaticBox::OnWindowDestroy)
wxEND_EVENT_TABLE()

kortaStaticBox::kortaStaticBox() : ThemableControl(0), theme_(0) {}

kortaStaticBox::kortaStaticBox(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                               const wxSize& size, long style)
    : kortaStaticBox(0, parent, id, label, pos, size, style)
{
}

kortaStaticBox::kortaStaticBox(int theme_index, wxWindow* parent, wxWindowID id, const wxString& label,
                               const wxPoint& pos, const wxSize& size, long style)
    : wxStaticBox(parent, id, label, pos, size, style, "groupBox"), ThemableControl(theme_index),
      theme_(theme_index)
{
    ApplyThemeLocal();
}

void kortaStaticBox::ApplyThemeLocal()
{
    ApplyTextColour(this, theme_.color.text);
}

bool kortaStaticBox::Enable(bool enable)
{
    const bool changed = wxStaticBox::Enable(enable);
    ApplyTheme();
    return changed;
}

void kortaStaticBox::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    NotifyDestroyOf(this, event);
}

} // namespace kortaThemes
