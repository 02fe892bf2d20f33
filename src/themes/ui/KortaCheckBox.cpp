// Painting of the themed check box and radio button, classic and disabled looks included.
#include "themes/ui/KortaCheckBox.h"

#include <wx/dcclient.h>

#include "themes/DisabledColours.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ThemedPaintHook.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace kortaThemes {

namespace {

// The side of the check box's square.
constexpr int kCheckmarkSide = 15;

const Color kBlack(0, 0, 0);
const Color kWhite(255, 255, 255);

Color EnabledOrDimmed(const Color& bgColor, const Color& colour, bool enabled)
{
    return enabled ? colour : GetDisabledColor(bgColor, colour);
}

wxRect ClientRect(wxWindow* window)
{
    return wxRect(window->GetClientAreaOrigin(), window->GetClientSize());
}

// Draws the label one space right of the mark, centred on the mark's middle row.
void DrawLabel(wxDC& dc, const wxString& label, const wxRect& mark, const Color& colour)
{
    const int spaceWidth = dc.GetTextExtent(" ").x;
    const wxSize labelSize = dc.GetTextExtent(label);
    const int x = mark.x + mark.width - 1 + spaceWidth;
    const int y = (2 * mark.y + mark.height - 1) / 2 - labelSize.y / 2;
    dc.SetTextForeground(wxCol(colour));
    dc.DrawText(label, x, y);
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(kortaCheckBox, wxCheckBox);
wxBEGIN_EVENT_TABLE(kortaCheckBox, wxCheckBox)
    EVT_WINDOW_DESTROY(kortaCheckBox::OnWindowDestroy)
wxEND_EVENT_TABLE()

kortaCheckBox::kortaCheckBox() : ThemableControl(0), theme_(0) {}

kortaCheckBox::kortaCheckBox(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                             const wxSize& size, long style)
    : kortaCheckBox(0, parent, id, label, pos, size, style)
{
}

kortaCheckBox::kortaCheckBox(int theme_index, wxWindow* parent, wxWindowID id, const wxString& label,
                             const wxPoint& pos, const wxSize& size, long style, const wxValidator& validator,
                             const wxString& name)
    : vdDefaultLookCache<wxCheckBox>(parent, id, label, pos, size, style, validator, name), ThemableControl(theme_index),
      theme_(theme_index)
{
    HookThemedPaint(this, PaintStage::replace, [this](wxDC& dc) { ThemedPaint(dc); });
}

void kortaCheckBox::ThemedPaint(wxDC& dc)
{
    CommonPaint(GetParentPanelBgColor(this), dc);
}

void kortaCheckBox::CommonPaint(const Color& bgColor, wxDC& dc)
{
    const bool classic = ThemeLibrary::IsCurrentClassicTheme();
    const wxRect rect = ClientRect(this);
    const bool enabled = IsEnabled();
    const wxRect mark = DrawCheckmark(bgColor, dc, rect, theme_, GetValue() ? checked : unchecked, enabled);
    DrawLabel(dc, GetLabelText(), mark, EnabledOrDimmed(bgColor, classic ? kBlack : theme_.color.text, enabled));
}

wxRect kortaCheckBox::GetCheckmarkRect(wxDC&, const wxRect& rect)
{
    return wxRect(rect.x, rect.y + (rect.height - kCheckmarkSide) / 2, kCheckmarkSide, kCheckmarkSide);
}

wxRect kortaCheckBox::DrawCheckmark(const Color& bgColor, wxDC& dc, const wxRect& rect,
                                    const ThemePropertyCheckbox& theme, DRAW_STATE drawState, bool enabled)
{
    const bool classic = ThemeLibrary::IsCurrentClassicTheme();
    const wxRect box = GetCheckmarkRect(dc, rect);
    if (drawState == unchecked || drawState == checked) {
        const Color outline = EnabledOrDimmed(bgColor, classic ? kBlack : theme.color.checkmark.border, enabled);
        const Color fill = EnabledOrDimmed(bgColor, classic ? kWhite : theme.color.checkmark.background, enabled);
        dc.SetPen(wxPen(wxCol(outline), 1, wxPENSTYLE_SOLID));
        dc.SetBrush(wxBrush(wxCol(fill), wxBRUSHSTYLE_SOLID));
        dc.DrawRectangle(box);
    }
    if (drawState == checked || drawState == checked_without_border) {
        const Color sign = EnabledOrDimmed(bgColor, classic ? kBlack : theme.color.checkmark.sign, enabled);
        dc.SetPen(wxPen(wxCol(sign), 1, wxPENSTYLE_SOLID));
        const int x = box.x, y = box.y;
        dc.DrawLine(x + 3, y + 3, x + 11, y + 11);
        dc.DrawLine(x + 11, y + 3, x + 3, y + 11);
    }
    return box;
}

void kortaCheckBox::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    NotifyDestroyOf(this, event);
}

wxIMPLEMENT_DYNAMIC_CLASS(kortaRadioButton, wxRadioButton);
wxBEGIN_EVENT_TABLE(kortaRadioButton, wxRadioButton)
    EVT_PAINT(kortaRadioButton::OnPaint)
    EVT_WINDOW_DESTROY(kortaRadioButton::OnWindowDestroy)
wxEND_EVENT_TABLE()

kortaRadioButton::kortaRadioButton() : ThemableControl(0), theme_(0) {}

kortaRadioButton::kortaRadioButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                   const wxSize& size, long style)
    : kortaRadioButton(0, parent, id, label, pos, size, style)
{
}

kortaRadioButton::kortaRadioButton(int theme_index, wxWindow* parent, wxWindowID id, const wxString& label,
                                   const wxPoint& pos, const wxSize& size, long style, const wxValidator& validator,
                                   const wxString& name)
    : wxRadioButton(parent, id, label, pos, size, style, validator, name),
      ThemableControl(theme_index), theme_(theme_index)
{
    // The native radio button sends no paint events of its own: its drawing is replaced by the paint handler's.
    HookThemedPaint(this, PaintStage::replace, [this](wxDC& dc) { CommonPaint(dc); });
}

void kortaRadioButton::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    CommonPaint(dc);
}

void kortaRadioButton::CommonPaint(wxDC& dc)
{
    const bool classic = ThemeLibrary::IsCurrentClassicTheme();
    const wxRect mark = DrawRadioButton(dc, ClientRect(this), theme_, GetValue());
    DrawLabel(dc, GetLabelText(), mark, classic ? kBlack : theme_.color.text);
}

wxRect kortaRadioButton::GetRadioButtonRect(wxDC& dc, const wxRect& rect)
{
    const int d = 3 * dc.GetTextExtent(" ").x;
    return wxRect(rect.x, (2 * rect.y + rect.height - 1) / 2 - d / 2, d, d);
}

wxRect kortaRadioButton::DrawRadioButton(wxDC& dc, const wxRect& rect, const ThemePropertyRadioButton& theme,
                                         bool checked)
{
    const bool classic = ThemeLibrary::IsCurrentClassicTheme();
    const wxRect r = GetRadioButtonRect(dc, rect);
    if (classic) {
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.SetPen(*wxWHITE_PEN);
    } else {
        dc.SetBrush(wxBrush(wxCol(theme.color.radio.background)));
        dc.SetPen(wxPen(wxCol(theme.color.radio.background), 1));
    }
    dc.DrawEllipse(r);
    if (checked) {
        const wxColour inside = classic ? *wxBLACK : wxCol(theme.color.radio.inside);
        dc.SetBrush(wxBrush(inside));
        dc.SetPen(wxPen(inside, 1));
        dc.DrawEllipse(wxRect(r).Deflate(3));
    }
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(classic ? *wxBLACK_PEN : wxPen(wxCol(theme.color.radio.border), 1));
    dc.DrawEllipse(r);
    return r;
}

void kortaRadioButton::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    NotifyDestroyOf(this, event);
}

} // namespace kortaThemes
