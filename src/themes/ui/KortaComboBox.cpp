// The combo box's late paint over the native entry, its colours and its outline container.
#include "themes/ui/KortaComboBox.h"

#include <gtk/gtk.h>

#include "themes/DisabledColours.h"
#include "themes/ui/EnabledStateWatch.h"
#include "themes/ui/OutlineContainer.h"
#include "themes/ui/ThemedPaintHook.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace kortaThemes {

namespace {

// The program's drop-down button, painted over the native one.
constexpr int kButtonWidth = 28;

constexpr long kContainerStyle = wxTAB_TRAVERSAL | wxBORDER_NONE | wxCLIP_CHILDREN;

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(kortaComboBox, wxComboBox);
wxBEGIN_EVENT_TABLE(kortaComboBox, wxComboBox)
    EVT_WINDOW_DESTROY(kortaComboBox::OnWindowDestroy)
wxEND_EVENT_TABLE()

kortaComboBox::kortaComboBox() : ThemableControl(0), theme_(0) {}

kortaComboBox::kortaComboBox(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                             const wxSize& size, int n, const wxString choices[], long style)
    : kortaComboBox(0, parent, id, value, pos, size, n, choices, style)
{
}

kortaComboBox::kortaComboBox(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                             const wxSize& size, const wxArrayString& choices, long style)
    : kortaComboBox(0, parent, id, value, pos, size, choices, style)
{
}

kortaComboBox::kortaComboBox(int theme_index, wxWindow* parent, wxWindowID id, const wxString& value,
                             const wxPoint& pos, const wxSize& size, int n, const wxString choices[], long style)
    : vdDefaultLookCache<wxComboBox>(parent, id, value, pos, size, n, choices, style | wxBORDER_NONE, wxDefaultValidator, "comboBox"),
      ThemableControl(theme_index), theme_(theme_index)
{
    EnableThemes();
    ApplyThemeLocal();
}

kortaComboBox::kortaComboBox(int theme_index, wxWindow* parent, wxWindowID id, const wxString& value,
                             const wxPoint& pos, const wxSize& size, const wxArrayString& choices, long style)
    : vdDefaultLookCache<wxComboBox>(parent, id, value, pos, size, choices, style | wxBORDER_NONE, wxDefaultValidator, "comboBox"),
      ThemableControl(theme_index), theme_(theme_index)
{
    EnableThemes();
    ApplyThemeLocal();
}

void kortaComboBox::EnableThemes()
{
    HookThemedPaint(this, PaintStage::before, [this](wxDC& dc) { ThemedPaint(dc); });
    HookThemedPaint(this, PaintStage::after, [this](wxDC& dc) { ThemedPaintLate(dc); });
    WatchEnabledState(this, [this] { ApplyTheme(); });
}

void kortaComboBox::ApplyThemeLocal()
{
    SetFieldColours(this, theme_.color.background, theme_.color.text);
}

void kortaComboBox::ApplyTheme()
{
    if (container_)
        container_->SetBackgroundColour(wxCol(
            IsEnabled() ? theme_.color.border : GetDisabledColor(GetParentPanelBgColor(this), theme_.color.border)));
    ApplyThemeLocal();
}

void kortaComboBox::ThemedPaintLate(wxDC& dc)
{
    GtkWidget* widget = GetHandle();
    const int cwidth = gtk_widget_get_allocated_width(widget);
    const int cheight = gtk_widget_get_allocated_height(widget);
    // Without a container (the path combos) the corners take the colour of the panel the combo sits on.
    const wxColour bg = wxGetParentPanelBgColor(container_ ? static_cast<wxWindow*>(container_) : this);
    const wxRect textRect(2, 2, cwidth - 31, cheight - 4);

    // Erase the native frame and corners around the text.
    dc.SetPen(wxPen(bg, 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    for (const double radius : {0.0, 1.0, 2.0})
        dc.DrawRoundedRectangle(textRect, radius);
    dc.SetBrush(wxBrush(bg));
    dc.DrawRectangle(0, 0, cwidth - 28, 3);
    dc.DrawRectangle(0, cheight - 3, cwidth - 28, 3);
    dc.DrawRectangle(0, 0, 3, cheight);
    dc.DrawRectangle(cwidth - 30, 0, 2, cheight);
    dc.DrawRectangle(cwidth - 35, 0, 5, cheight);

    // Disabled, the program's border and button dim with the entry, as a disabled choice does.
    const bool enabled = IsEnabled();
    const wxPen border(wxCol(enabled ? theme_.color.border : GetDisabledColor(this, theme_.color.border)), 1);
    dc.SetPen(border);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRoundedRectangle(textRect, 3.0);

    const wxRect buttonRect(cwidth - kButtonWidth, 0, kButtonWidth, cheight);
    const Gradient gradient = enabled ? theme_.gradient.button.background
                                      : GetDisabledGradient(this, theme_.gradient.button.background);
    dc.GradientFillLinear(buttonRect, wxCol(gradient.from_), wxCol(gradient.to_), wxUP);
    dc.SetPen(border);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(buttonRect);

    const wxColour icon =
        wxCol(enabled ? theme_.color.button.icon : GetDisabledColor(this, theme_.color.button.icon));
    dc.SetPen(wxPen(icon, 1));
    dc.SetBrush(wxBrush(icon));
    const int w3 = kButtonWidth / 3;
    const int ty = cheight / 2 - cheight / 8;
    const int x1 = cwidth - kButtonWidth + w3, x2 = cwidth - kButtonWidth + 2 * w3 - 1;
    const wxPoint triangle[] = {{x1, ty}, {x2, ty}, {(x1 + x2) / 2, ty + cheight / 4 - 1}};
    dc.DrawPolygon(3, triangle, 0, 0, wxODDEVEN_RULE);
}

void kortaComboBox::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    NotifyDestroyOf(this, event);
}

// Named so the colour walk can pass over it.
wxIMPLEMENT_CLASS(kortaComboBoxOutlineContainer, wxPanel);

kortaComboBoxOutlineContainer::kortaComboBoxOutlineContainer(wxWindow* parent, wxWindowID containerId,
                                                             const wxSize& size)
    : wxPanel(parent, containerId, wxDefaultPosition, size, kContainerStyle, "panel")
{
}

kortaComboBoxOutlineContainer::kortaComboBoxOutlineContainer(int theme_index, wxWindow* parent,
                                                             wxWindowID idForComboBox, const wxString& value,
                                                             const wxPoint& pos, const wxSize& size,
                                                             const wxArrayString& choices, long style)
    : wxPanel(parent, wxID_ANY, pos, size, kContainerStyle, "panel")
{
    comboBox_ = new kortaComboBox(theme_index, this, idForComboBox, value, pos, size, choices, style);
    Init();
}

kortaComboBoxOutlineContainer::kortaComboBoxOutlineContainer(wxWindow* parent, wxWindowID idForComboBox,
                                                             const wxPoint& pos, const wxSize& size,
                                                             long styleForComboBox)
    : kortaComboBoxOutlineContainer(0, parent, idForComboBox, wxEmptyString, pos, size, wxArrayString(),
                                    styleForComboBox)
{
}

void kortaComboBoxOutlineContainer::Init(kortaComboBox* comboBox)
{
    comboBox_ = comboBox;
    Init();
}

void kortaComboBoxOutlineContainer::Init()
{
    comboBox_->container_ = this;
    FitHostedControl(this, comboBox_);
}

} // namespace kortaThemes
