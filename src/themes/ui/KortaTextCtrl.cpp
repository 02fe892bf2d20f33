// The themed text control's colours and the layout and colour of its outline container.
#include "themes/ui/KortaTextCtrl.h"

#include <wx/sizer.h>

#include "themes/DisabledColours.h"
#include "themes/ui/EnabledStateWatch.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace kortaThemes {

namespace {

// The container's background around the text: the border colour, dimmed while disabled.
wxColour OutlineColour(wxWindow* container, bool enabled, const Color& border)
{
    return wxCol(enabled ? border : GetDisabledColor(GetParentPanelBgColor(container), border));
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(kortaTextCtrl, wxTextCtrl);
wxBEGIN_EVENT_TABLE(kortaTextCtrl, wxTextCtrl)
    EVT_WINDOW_DESTROY(kortaTextCtrl::OnWindowDestroy)
wxEND_EVENT_TABLE()

kortaTextCtrl::kortaTextCtrl() : ThemableControl(0), theme_(0) {}

kortaTextCtrl::kortaTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                             const wxSize& size, long style)
    : kortaTextCtrl(0, parent, id, value, pos, size, style)
{
}

kortaTextCtrl::kortaTextCtrl(int theme_index, wxWindow* parent, wxWindowID id, const wxString& value,
                             const wxPoint& pos, const wxSize& size, long style, const wxValidator& validator,
                             const wxString& name)
    : wxTextCtrl(parent, id, value, pos, size, style | wxBORDER_NONE, validator, name),
      ThemableControl(theme_index), theme_(theme_index)
{
    WatchEnabledState(this, [this] { ApplyTheme(); });
    ApplyThemeLocal();
}

void kortaTextCtrl::ApplyThemeLocal()
{
    SetFieldColours(this, theme_.color.background, theme_.color.text);
}

void kortaTextCtrl::ApplyTheme()
{
    if (container_)
        container_->SetBackgroundColour(OutlineColour(container_, IsEnabled(), theme_.color.border));
    ApplyThemeLocal();
}

void kortaTextCtrl::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    NotifyDestroyOf(this, event);
}

// Named so the colour walk can pass over it.
wxIMPLEMENT_CLASS(kortaTextCtrlOutlineContainer, wxPanel);

kortaTextCtrlOutlineContainer::kortaTextCtrlOutlineContainer(int theme_index, wxWindow* parent,
                                                             wxWindowID idForTextCtrl, const wxString& value,
                                                             const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, wxID_ANY, pos, size, wxTAB_TRAVERSAL | wxBORDER_NONE, "panel")
{
    textCtrl_ = new kortaTextCtrl(theme_index, this, idForTextCtrl, value, pos, size, wxBORDER_NONE);
    PostConstructor();
}

kortaTextCtrlOutlineContainer::kortaTextCtrlOutlineContainer(wxWindow* parent, wxWindowID idForTextCtrl,
                                                             const wxPoint& pos, const wxSize& size, long style)
    : wxPanel(parent, wxID_ANY, pos, size, wxTAB_TRAVERSAL | wxBORDER_NONE, "panel")
{
    textCtrl_ = new kortaTextCtrl(0, this, idForTextCtrl, wxEmptyString, pos, size, style);
    PostConstructor();
}

void kortaTextCtrlOutlineContainer::PostConstructor()
{
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(textCtrl_, 1, wxALL | wxALIGN_CENTER_VERTICAL, 1);
    textCtrl_->container_ = this;
    SetSizer(sizer, true);
    SetBackgroundColour(OutlineColour(this, IsEnabled(), textCtrl_->theme_.color.border));
}

void kortaTextCtrlOutlineContainer::MakeExpanded()
{
    wxSizer* sizer = GetSizer();
    if (!textCtrl_ || !sizer)
        return;
    sizer->Remove(0);
    sizer->Add(textCtrl_, 1, wxEXPAND | wxALL, 1);
}

} // namespace kortaThemes
