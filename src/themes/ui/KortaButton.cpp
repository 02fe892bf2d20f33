// The themed text and bitmap buttons: render state, gradient, border, centred label or bitmap.
#include "themes/ui/KortaButton.h"

#include <wx/dcmemory.h>
#include <wx/pen.h>

#include "themes/DisabledColours.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace kortaThemes {

namespace {

// Draws both kinds of themed button from one set of static routines in kortaButton. The
// constructors that take a parent end in EnableThemes, which hooks the painting and the pressed
// flag; a paint then runs through the virtual ThemedPaint to CommonPaint, which takes the
// rectangle, the parent's background and the render state and passes them to the drawing routines.
// The text button reads its colours afresh at each paint. The bitmap button also keeps its
// original bitmap, from which ApplyTheme and the disabled look make recoloured copies.
ButtonRenderState RenderState(const wxWindow* button, bool pressed)
{
    // Disabled wins over pressed, so a button disabled while held down is not drawn as clicked.
    if (!button->IsEnabled())
        return disabled;
    return pressed ? clicked : normal;
}

// The parent's background and the client rectangle every button paint starts from.
struct PaintBase {
    wxRect rect;
    Color bgColor;
};

PaintBase BaseOf(wxAnyButton* button)
{
    return {kortaButton::GetButtonPaintRect(button), GetParentPanelBgColor(button)};
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(kortaButton, wxButton);
wxBEGIN_EVENT_TABLE(kortaButton, wxButton)
    EVT_WINDOW_DESTROY(kortaButton::OnWindowDestroy)
wxEND_EVENT_TABLE()

kortaButton::kortaButton() : ThemableControl(0), theme_(0) {}

kortaButton::kortaButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                         const wxSize& size, long style)
    : kortaButton(0, parent, id, label, pos, size, style)
{
}

// The other constructors with a parent delegate here, so the hooks are set in one place, after the
// colour set and the pressed flag have been built.
kortaButton::kortaButton(int theme_index, wxWindow* parent, wxWindowID id, const wxString& label,
                         const wxPoint& pos, const wxSize& size, long style, const wxValidator& validator,
                         const wxString& name)
    : vdDefaultLookCache<wxButton>(parent, id, label, pos, size, style, validator, name), ThemableControl(theme_index),
      theme_(theme_index)
{
    EnableThemes();
}

void kortaButton::EnableThemes()
{
    // The hook calls the virtual ThemedPaint, so a derived class can change the painting without
    // hooking again.
    HookThemedPaint(this, PaintStage::replace, [this](wxDC& dc) { ThemedPaint(dc); });
    pressed_.Hook(this);
}

ButtonRenderState kortaButton::GetRenderState() const
{
    return RenderState(this, ThemeIsPressed());
}

wxRect kortaButton::GetButtonPaintRect(wxAnyButton* button)
{
    return wxRect(button->GetClientAreaOrigin(), button->GetClientSize());
}

void kortaButton::CommonPaint(wxDC& dc)
{
    const PaintBase base = BaseOf(this);
    // Read once, so background, border and label of one paint agree on the state.
    const ButtonRenderState state = GetRenderState();
    DrawBackground(base.bgColor, theme_, dc, base.rect, state, DRAW_BACKGROUND | DRAW_BORDER);
    // The mnemonic marker is the toolkit's business, not part of the drawn label.
    DrawText(base.bgColor, theme_, dc, GetLabelText(), base.rect, state);
}

// The draw bits let a caller paint the fill and the border in separate passes with something in
// between, as the bitmap button does. The states are tested in order of rank: disabled, clicked,
// focused.
void kortaButton::DrawBackground(const Color& bgColor, const ThemePropertyButton& theme, wxDC& dc,
                                 const wxRect& rect, ButtonRenderState state, int draw)
{
    Gradient gradient = theme.gradient.background.normal;
    Color border = theme.color.border.normal;
    if (state & disabled) {
        // The disabled fill is derived from the normal gradient and the parent's background; the
        // border keeps its normal colour.
        gradient = GetDisabledGradient(bgColor, theme.gradient.background.normal);
    } else if (state & clicked) {
        gradient = theme.gradient.background.clicked;
        border = theme.color.border.clicked;
    } else if (state & focused) {
        // Focus changes just the border. Without a library or a current theme the normal border
        // colour stays.
        const ThemeLibrary* library = ThemeLibrary::GetPtr();
        if (const Theme* current = library ? library->GetCurrent(false) : nullptr)
            border = current->windowLayout_.focusRectangle.GetColor();
    }
    // With wxUP the fill starts with from_ at the bottom edge and ends with to_ at the top.
    if (draw & DRAW_BACKGROUND)
        dc.GradientFillLinear(rect, wxCol(gradient.from_), wxCol(gradient.to_), wxUP);
    if (draw & DRAW_BORDER) {
        dc.SetPen(wxPen(wxCol(border), 1, wxPENSTYLE_SOLID));
        const int x = rect.x, y = rect.y, r = rect.x + rect.width, b = rect.y + rect.height;
        dc.DrawLine(x, y, r, y);
        dc.DrawLine(x, y, x, b);
        dc.DrawLine(r, b, r, y);
        dc.DrawLine(r, b, x, b);
    }
}

void kortaButton::DrawText(const Color& bgColor, const ThemePropertyButton& theme, wxDC& dc, wxString label,
                           const wxRect& rect, ButtonRenderState state)
{
    const wxSize extent = dc.GetTextExtent(label);
    // Clicked is tested before disabled here, the reverse of DrawBackground. GetRenderState gives
    // at most one of these bits, so the order matters just to callers that combine them.
    Color colour = theme.color.text.normal;
    if (state & clicked)
        colour = theme.color.text.clicked;
    else if (state & disabled)
        colour = GetDisabledColor(bgColor, theme.color.text.normal);
    dc.SetTextBackground(wxColour(0, 0, 0, wxALPHA_TRANSPARENT));
    dc.SetTextForeground(wxCol(colour));
    // Integer arithmetic, with the label one pixel right of centre. For x 0, width 80 and a label
    // 31 wide: 79 / 2 = 39, less 15, plus 1, gives 25.
    const int x = (2 * rect.x + rect.width - 1) / 2 - extent.x / 2 + 1;
    const int y = (2 * rect.y + rect.height - 1) / 2 - extent.y / 2;
    dc.DrawText(label, x, y);
}

void kortaButton::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    // Destroy events are command events and also climb up from child windows; the event is passed
    // along with the button, so the two can be compared.
    NotifyDestroyOf(this, event);
}

wxIMPLEMENT_DYNAMIC_CLASS(kortaBitmapButton, wxBitmapButton);
wxBEGIN_EVENT_TABLE(kortaBitmapButton, wxBitmapButton)
    EVT_WINDOW_DESTROY(kortaBitmapButton::OnWindowDestroy)
wxEND_EVENT_TABLE()

kortaBitmapButton::kortaBitmapButton() : ThemableControl(0), theme_(0) {}

// A zero offset from the centre; the constructor it ends in still adds its one pixel to the right.
kortaBitmapButton::kortaBitmapButton(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxPoint& pos,
                                     const wxSize& size, long style)
    : kortaBitmapButton(0, parent, id, wxPoint(0, 0), bitmap, pos, size, style)
{
}

kortaBitmapButton::kortaBitmapButton(wxWindow* parent, wxWindowID id, const wxPoint& offsetFromCenter,
                                     const wxBitmap& bitmap, const wxPoint& pos, const wxSize& size, long style)
    : kortaBitmapButton(0, parent, id, offsetFromCenter, bitmap, pos, size, style)
{
}

// The stored offset includes the extra pixel, so an offset of (3, 0) is returned by
// GetOffsetFromCenter as (4, 0). The bitmap given here stays the source for all later recolouring.
kortaBitmapButton::kortaBitmapButton(int theme_index, wxWindow* parent, wxWindowID id,
                                     const wxPoint& offsetFromCenter, const wxBitmap& bitmap, const wxPoint& pos,
                                     const wxSize& size, long style)
    : vdDefaultLookCache<wxBitmapButton>(parent, id, bitmap, pos, size, style, wxDefaultValidator, "button"),
      ThemableControl(theme_index), theme_(theme_index),
      // The label-less look sits one pixel right of centre, as the text buttons' labels do.
      offsetFromCenter_(offsetFromCenter.x + 1, offsetFromCenter.y), originalBmp_(bitmap)
{
    EnableThemes();
}

void kortaBitmapButton::EnableThemes()
{
    HookThemedPaint(this, PaintStage::replace, [this](wxDC& dc) { ThemedPaint(dc); });
    pressed_.Hook(this);
}

ButtonRenderState kortaBitmapButton::GetRenderState() const
{
    return RenderState(this, ThemeIsPressed());
}

void kortaBitmapButton::SetBmpThemable()
{
    bitmapThemable_ = true;
    // Applied at once, so the bitmap takes the present theme's colour without waiting for a theme
    // change.
    ApplyTheme();
}

void kortaBitmapButton::ApplyTheme()
{
    if (bitmapThemable_) {
        // Starts from the original, not from the label shown now. Once the bitmap is themable, one
        // set through SetBitmap is therefore replaced at the next ApplyTheme.
        SetBitmap(RecolourBitmap(originalBmp_, theme_.color.text.normal));
        SetBitmapPosition(wxLEFT);
    }
    Refresh(false, nullptr);
}

void kortaBitmapButton::CommonPaint(wxDC& dc)
{
    const PaintBase base = BaseOf(this);
    const ButtonRenderState state = GetRenderState();
    kortaButton::DrawBackground(base.bgColor, theme_, dc, base.rect, state, kortaButton::DRAW_BACKGROUND);
    wxBitmap bitmap = GetBitmapLabel();
    // A glyph in the text colour dims while disabled, as a label does.
    if (bitmapThemable_ && (state & disabled))
        bitmap = RecolourBitmap(originalBmp_, GetDisabledColor(base.bgColor, theme_.color.text.normal));
    if (bitmap.IsOk()) {
        const double scale = bitmap.GetScaleFactor();
        const double w = bitmap.GetWidth() / scale, h = bitmap.GetHeight() / scale;
        if (w > 0 && h > 0) {
            const wxRect& r = base.rect;
            // The offset is added in logical units after centring. Across, with x 0, width 26, a
            // bitmap 16 wide and a stored offset of 1, the result is 12 - 8 + 1 = 5.
            const int y = static_cast<int>((2 * r.y + r.height - 1) / 2 - h * 0.5 + offsetFromCenter_.y);
            const int x = static_cast<int>((2 * r.x + r.width - 1) / 2 - w * 0.5 + offsetFromCenter_.x);
            dc.DrawBitmap(bitmap, x, y, true);
        }
    }
    // The border goes over the bitmap.
    kortaButton::DrawBackground(base.bgColor, theme_, dc, base.rect, state, kortaButton::DRAW_BORDER);
}

void kortaBitmapButton::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    NotifyDestroyOf(this, event);
}

wxBitmap RecolourBitmap(const wxBitmap& source, const Color& colour)
{
    if (!source.IsOk())
        return source;
    // The image is a separate copy of the pixels, so writing to it leaves the source bitmap
    // unchanged.
    wxImage image = source.ConvertToImage();
    if (image.HasAlpha()) {
        unsigned char* rgb = image.GetData();
        const unsigned char* alpha = image.GetAlpha();
        const int pixels = image.GetWidth() * image.GetHeight();
        // Colour bytes lie three to a pixel and alpha bytes one to a pixel: pixel 5 has its colour
        // at 15 to 17 and its alpha at 5.
        for (int i = 0; i < pixels; ++i) {
            if (alpha[i] == 0)
                continue;
            // Partly transparent edge pixels take the full colour too; their kept alpha does the
            // smoothing.
            rgb[3 * i] = colour.r_;
            rgb[3 * i + 1] = colour.g_;
            rgb[3 * i + 2] = colour.b_;
        }
    }
    // Always a fresh bitmap of the source's logical size and scale, so recolouring never accumulates.
    wxBitmap recoloured(image, -1, source.GetScaleFactor());
    return recoloured;
}

} // namespace kortaThemes
