// The plain bitmap button's face and its greyed bitmap kept in step with the normal one.
#include "themes/ui/HvBitmapButton.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "themes/ui/KortaButton.h"
#include "themes/ui/ThemedPaintHook.h"

namespace {
// How bright the greyed copy of a disabled button's bitmap is.
constexpr int kDisabledBrightness = 128;
} // namespace

// Paints a bitmap button itself, the same way from a native drawing hook and from a paint event,
// both ending in CommonPaint. Create and DoSetBitmap keep a greyed copy of the normal bitmap
// ready, so painting a disabled button converts nothing. CommonPaint picks between that copy and
// the current label by the enabled state at that moment.
wxIMPLEMENT_DYNAMIC_CLASS(hvBitmapButton, wxBitmapButton);
wxBEGIN_EVENT_TABLE(hvBitmapButton, wxBitmapButton)
    EVT_PAINT(hvBitmapButton::OnPaint)
wxEND_EVENT_TABLE()

hvBitmapButton::hvBitmapButton(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxPoint& pos,
                               const wxSize& size, long style, const wxValidator& validator, const wxString& name)
{
    Create(parent, id, bitmap, pos, size, style, validator, name);
}

bool hvBitmapButton::Create(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxPoint& pos,
                            const wxSize& size, long style, const wxValidator& validator, const wxString& name)
{
    const bool created = wxBitmapButton::Create(parent, id, bitmap, pos, size, style, validator, name);
    disabledBmp_ = GetDisabledBitmap(bitmap, kDisabledBrightness);
    // The native button sends no paint events: its drawing is replaced by the same painting.
    kortaThemes::HookThemedPaint(this, kortaThemes::PaintStage::replace, [this](wxDC& dc) { CommonPaint(dc); });
    return created;
}

// Bitmaps for other states still reach the base class, but they leave the greyed copy as it is.
void hvBitmapButton::DoSetBitmap(const wxBitmapBundle& bitmap, State which)
{
    wxBitmapButton::DoSetBitmap(bitmap, which);
    if (which == State_Normal)
        disabledBmp_ = GetDisabledBitmap(bitmap.GetBitmap(wxDefaultSize), kDisabledBrightness);
}

wxBitmap hvBitmapButton::GetDisabledBitmap(const wxBitmap& bmp, int brightness)
{
    // An invalid bitmap has no image to convert. The invalid result makes CommonPaint fall back to
    // the button's own label.
    if (!bmp.IsOk())
        return wxBitmap();
    // The scale factor is carried over so the copy keeps its logical size: 32 pixels at scale 2
    // stay 16 units wide.
    return wxBitmap(bmp.ConvertToImage().ConvertToDisabled(static_cast<unsigned char>(brightness)), -1,
                    bmp.GetScaleFactor());
}

void hvBitmapButton::CommonPaint(wxDC& dc, const wxRect* rect)
{
    const wxBitmap bitmap = !IsEnabled() && disabledBmp_.IsOk() ? disabledBmp_ : GetBitmapLabel();
    // A caller's rectangle is used as given; a client area of 30 by 26 becomes 26 by 22 at (2, 2).
    const wxRect r = rect ? *rect : kortaThemes::kortaButton::GetButtonPaintRect(this).Deflate(2);
    if (IsEnabled())
        dc.SetBrush(*wxWHITE_BRUSH);
    else
        dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT)));
    dc.SetPen(*wxLIGHT_GREY_PEN);
    dc.DrawRoundedRectangle(r, 4.0);
    if (!bitmap.IsOk())
        return;
    const double scale = bitmap.GetScaleFactor();
    // Bitmap pixels are divided by the scale because the DC draws in logical units. With r.x 2,
    // width 26 and a 32 pixel bitmap at scale 2, the centre is 29 / 2 = 14 and x is 14 - 8 = 6.
    const int x = static_cast<int>((2 * r.x + r.width - 1) / 2 - bitmap.GetWidth() / scale * 0.5);
    const int y = static_cast<int>((2 * r.y + r.height - 1) / 2 - bitmap.GetHeight() / scale * 0.5);
    dc.DrawBitmap(bitmap, x, y, true);
}

void hvBitmapButton::OnPaint(wxPaintEvent&)
{
    // wxWidgets requires a wxPaintDC to be made in a paint handler, even if nothing were drawn.
    wxPaintDC dc(this);
    CommonPaint(dc);
}
