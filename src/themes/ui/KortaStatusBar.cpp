// The status bar's own painting, and the registration of the themed gauge.
#include "themes/ui/KortaStatusBar.h"

#include <wx/dcbuffer.h>

#include "foundation/ui/TextLayoutCache.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace kortaThemes {

namespace {
// The gap between a field's left edge and its text.
constexpr int kFieldTextIndent = 5;
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(kortaStatusBar, wxStatusBar);
wxBEGIN_EVENT_TABLE(kortaStatusBar, wxStatusBar)
    EVT_PAINT(kortaStatusBar::OnPaint)
    EVT_WINDOW_DESTROY(kortaStatusBar::OnWindowDestroy)
wxEND_EVENT_TABLE()

kortaStatusBar::kortaStatusBar() : ThemableControl(0), theme_(0)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

kortaStatusBar::kortaStatusBar(int theme_index, wxWindow* parent, wxWindowID id, long style)
    : ThemableControl(theme_index), theme_(theme_index)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, style, "statusBar");
}

void kortaStatusBar::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintBar(dc);
}

void kortaStatusBar::PaintBar(wxDC& dc)
{
    const wxRect rect(GetClientAreaOrigin(), GetClientSize());
    if (ThemeLibrary::IsCurrentClassicTheme()) {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(*wxBLACK_PEN);
        dc.SetTextForeground(*wxBLACK);
    } else {
        FillGradientUp(dc, rect, theme_.gradient.background);
        dc.SetPen(wxPen(wxCol(theme_.color.separator), 1));
        dc.SetTextForeground(wxCol(theme_.color.text));
    }
    dc.SetTextBackground(wxColour(0, 0, 0, wxALPHA_TRANSPARENT));
    dc.SetFont(GetFont());
    for (int i = 0; i < GetFieldsCount(); ++i) {
        wxRect r;
        if (!GetFieldRect(i, r) || r.width <= 0)
            continue;
        // Drawn as given: names come escaped by those who set them, a text selection shows the file's own
        // characters. A lone NUL is the toolkit's mark of a field a menu's help text borrowed while it was empty,
        // given back: it shows nothing.
        const wxString raw = GetStatusText(i);
        const wxString text = raw == wxString(wxUniChar(0), 1) ? wxString() : raw;
        // Measured and drawn from one kept layout: the toolkit's own draw lays the text out twice more.
        const int h = vd::KeptTextExtent(dc, dc.GetFont(), text).y;
        dc.SetClippingRegion(r);
        vd::DrawKeptText(dc, dc.GetFont(), text, r.x + kFieldTextIndent, (2 * r.y + r.height - 1) / 2 - h / 2);
        dc.DestroyClippingRegion();
        if (i > 0)
            dc.DrawLine(r.x, r.y, r.x, r.y + r.height);
    }
}

void kortaStatusBar::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    NotifyDestroyOf(this, event);
}

wxIMPLEMENT_DYNAMIC_CLASS(kortaGauge, wxGauge);
wxBEGIN_EVENT_TABLE(kortaGauge, wxGauge)
    EVT_WINDOW_DESTROY(kortaGauge::OnWindowDestroy)
wxEND_EVENT_TABLE()

kortaGauge::kortaGauge() : ThemableControl(0), theme_(0) {}

kortaGauge::kortaGauge(int theme_index, wxWindow* parent, wxWindowID id, int range, const wxPoint& pos,
                       const wxSize& size, long style)
    : wxGauge(parent, id, range, pos, size, style, wxDefaultValidator, "gauge"), ThemableControl(theme_index),
      theme_(theme_index)
{
}

void kortaGauge::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    NotifyDestroyOf(this, event);
}

} // namespace kortaThemes
