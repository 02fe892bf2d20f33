// Conversions between theme values and the toolkit's colours and fonts, and the colour helpers of
// themed controls.
#include "themes/ui/ToolkitThemeValues.h"

#include <algorithm>

#include <wx/pen.h>

#include "foundation/ui/DefaultFont.h"
#include "themes/DisabledColours.h"

namespace kortaThemes {

namespace {

// Containers that only draw a frame around one control: the panel behind them is what shows.
bool IsFramingContainer(wxWindow* window)
{
    for (const char* name : {"kortaComboBoxOutlineContainer", "kortaTextCtrlOutlineContainer", "kortaStaticBox"}) {
        const wxClassInfo* info = wxClassInfo::FindClass(name);
        if (info && window->IsKindOf(info))
            return true;
    }
    return false;
}

} // namespace

wxColour wxCol(const Color& color)
{
    return wxColour(color.Red(), color.Green(), color.Blue(), wxALPHA_OPAQUE);
}

Color FromWxCol(const wxColour& colour)
{
    return Color(colour.Red(), colour.Green(), colour.Blue());
}

wxFont GetWxFont(const Font& font)
{
    if (!font) {
        wxFont fallback;
        vd::GetDefaultFont(fallback);
        return fallback;
    }
    return wxFont(static_cast<int>(font.fontSize_), wxFONTFAMILY_DEFAULT,
                  font.italic_ ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL,
                  font.bold_ ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, font.underline_,
                  wxString::FromUTF8(font.faceName_));
}

void SetWxFont(const wxFont& wxfont, Font& font)
{
    font.fontSize_ = Font::StorableSize(wxfont.GetPointSize());
    font.faceName_ = wxfont.GetFaceName().utf8_string();
    font.bold_ = wxfont.GetNumericWeight() == wxFONTWEIGHT_BOLD;
    font.italic_ = wxfont.GetStyle() == wxFONTSTYLE_ITALIC;
    font.underline_ = wxfont.GetUnderlined();
}

wxColour wxGetParentPanelBgColor(wxWindow* window)
{
    if (!window)
        return *wxBLACK;
    for (wxWindow* parent = window->GetParent(); parent; parent = parent->GetParent())
        if (!IsFramingContainer(parent))
            return parent->GetBackgroundColour();
    return *wxBLACK;
}

Color GetParentPanelBgColor(wxWindow* window)
{
    return FromWxCol(wxGetParentPanelBgColor(window));
}

Color GetDisabledColor(wxWindow* window, const Color& color)
{
    return GetDisabledColor(GetParentPanelBgColor(window), color);
}

Gradient GetDisabledGradient(wxWindow* window, const Gradient& gradient)
{
    return GetDisabledGradient(GetParentPanelBgColor(window), gradient);
}

void SetTextColour(wxWindow* window, const Color& text)
{
    window->SetForegroundColour(wxCol(window->IsEnabled() ? text : GetDisabledColor(window, text)));
}

void SetFieldColours(wxWindow* field, const Color& background, const Color& text)
{
    field->SetBackgroundColour(wxCol(field->IsEnabled() ? background : GetDisabledColor(field, background)));
    SetTextColour(field, text);
}

wxPen SolidPen(const Color& colour, int width)
{
    return wxPen(wxCol(colour), width, wxPENSTYLE_SOLID);
}

void FillGradientUp(wxDC& dc, const wxRect& rect, const Gradient& gradient)
{
    dc.GradientFillLinear(rect, wxCol(gradient.from_), wxCol(gradient.to_), wxNORTH);
}

void DrawRectangleOutline(wxDC& dc, const wxRect& rect, const wxColour& colour)
{
    dc.SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
    const int x = rect.x, y = rect.y, r = rect.x + rect.width - 1, b = rect.y + rect.height - 1;
    dc.DrawLine(x, y, r, y);
    dc.DrawLine(r, y, r, b);
    dc.DrawLine(r, b, x, b);
    dc.DrawLine(x, b, x, y);
}

} // namespace kortaThemes
