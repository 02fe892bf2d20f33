// Painting of the themed docking art; the classic theme hands most of it to the toolkit's art.
#include "themes/ui/KortaDockArt.h"

#include <wx/dcmemory.h>

#include "themes/ThemeLibrary.h"
#include "themes/ui/ChopText.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace kortaThemes {

namespace {

// Paints docked panes in one of two ways, chosen afresh by Classic() at each call. Under the
// classic theme the captions, sashes, grippers, background, borders and fonts go to
// wxAuiDefaultDockArt and the side-bar colours are fixed greys; otherwise they come from theme_
// and captionFont_. Pane buttons and metrics do not ask which theme is current. Metrics and
// painting belong together: the manager lays panes out with the sizes GetMetric gives, and a pane
// border of 0 matches the themed DrawBorder, which paints nothing.
bool Classic()
{
    return ThemeLibrary::IsCurrentClassicTheme();
}

// The room a caption's text leaves after its right end, besides its buttons.
constexpr int kCaptionTextGap = 5;

// Each button takes one slot of equal width, so DrawCaption can multiply this count by the button
// size; a pane with close and pin buttons gives 2.
int CaptionButtonCount(const wxAuiPaneInfo& pane)
{
    return (pane.HasCloseButton() ? 1 : 0) + (pane.HasMaximizeButton() ? 1 : 0) +
           (pane.HasMinimizeButton() ? 1 : 0) + (pane.HasPinButton() ? 1 : 0);
}

} // namespace

kortaDockArt::kortaDockArt() : ThemableControl(0), theme_(0), captionFont_(*wxSMALL_FONT) {}

int kortaDockArt::ThinSash(int toolkitSize)
{
    const int q = toolkitSize / 3;
    if (q >= 2)
        return q;
    // A third below 2 is too thin to use, so a size of 4 gives 3 rather than 1, while 12 has
    // already returned 4 above. A size of 0 stays 0.
    return toolkitSize > 0 ? 3 : q;
}

int kortaDockArt::GetMetric(int id)
{
    if (id == wxAUI_DOCKART_SASH_SIZE)
        return ThinSash(wxAuiDefaultDockArt::GetMetric(id));
    if (id == wxAUI_DOCKART_PANE_BORDER_SIZE)
        return 0;
    return wxAuiDefaultDockArt::GetMetric(id);
}

// Outside the classic theme one font serves every id. The two stores are separate, so a font set
// under one kind of theme is not seen under the other.
void kortaDockArt::SetFont(int id, const wxFont& font)
{
    if (Classic())
        wxAuiDefaultDockArt::SetFont(id, font);
    else
        captionFont_ = font;
}

wxFont kortaDockArt::GetFont(int id)
{
    return Classic() ? wxAuiDefaultDockArt::GetFont(id) : captionFont_;
}

void kortaDockArt::DrawSash(wxDC& dc, wxWindow* window, int orientation, const wxRect& rect)
{
    if (Classic()) {
        wxAuiDefaultDockArt::DrawSash(dc, window, orientation, rect);
        return;
    }
    // The gradient runs across the sash's thickness: left to right for a vertical sash, bottom to
    // top for a horizontal one.
    const Gradient& g = theme_.gradient.paneDivider;
    dc.GradientFillLinear(rect, wxCol(g.from_), wxCol(g.to_), orientation == wxVERTICAL ? wxEAST : wxNORTH);
}

void kortaDockArt::DrawBackground(wxDC& dc, wxWindow* window, int orientation, const wxRect& rect)
{
    if (Classic()) {
        wxAuiDefaultDockArt::DrawBackground(dc, window, orientation, rect);
        return;
    }
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxCol(theme_.color.background)));
    dc.DrawRectangle(rect);
}

void kortaDockArt::DrawCaption(wxDC& dc, wxWindow* window, const wxString& text, const wxRect& rect,
                               wxAuiPaneInfo& pane)
{
    if (Classic()) {
        wxAuiDefaultDockArt::DrawCaption(dc, window, text, rect, pane);
        return;
    }
    FillGradientUp(dc, rect, theme_.gradient.caption.background);
    dc.SetFont(captionFont_);
    const int w = dc.GetTextExtent("X").x;
    const int buttons = wxAuiDefaultDockArt::GetMetric(wxAUI_DOCKART_PANE_BUTTON_SIZE) * CaptionButtonCount(pane);
    // With a caption 200 wide, an X 8 wide and two buttons of 14, the text starts 4 in and gets
    // 200 - (4 + 5 + 28) = 163.
    const wxRect textRect(rect.x + w / 2, rect.y, rect.width - (w / 2 + kCaptionTextGap + buttons), rect.height);
    const wxString shown = ChopText(dc, text, textRect.width);
    dc.SetTextForeground(wxCol(theme_.color.caption.text));
    dc.SetTextBackground(wxColour(0, 0, 0, wxALPHA_TRANSPARENT));
    dc.SetClippingRegion(textRect);
    dc.DrawLabel(shown, wxNullBitmap, textRect, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL, -1);
    // This removes all clipping from the DC, so a region the caller had set before the call does
    // not come back.
    dc.DestroyClippingRegion();
}

void kortaDockArt::DrawGripper(wxDC& dc, wxWindow* window, const wxRect& rect, wxAuiPaneInfo& pane)
{
    if (Classic()) {
        wxAuiDefaultDockArt::DrawGripper(dc, window, rect, pane);
        return;
    }
    FillGradientUp(dc, rect, theme_.gradient.toolBar.background);
    const wxPen dot = SolidPen(theme_.color.toolBar.gripper.normal, 2);
    const wxPen shadow = SolidPen(theme_.color.toolBar.gripper.shadow, 1);
    // The shadow goes down first, so the dot stays on top where the two overlap.
    auto drawDot = [&](int x, int y) {
        dc.SetPen(shadow);
        dc.DrawPoint(x + 1, y + 1);
        dc.SetPen(dot);
        dc.DrawPoint(x, y);
    };
    if (pane.HasGripperTop()) {
        const int y = (2 * rect.y + rect.height - 1) / 2;
        // The step comes before the drawing, which keeps the ends free: from x 0 and width 20 the
        // dots fall at 5, 9 and 13.
        for (int x = rect.x + 1; x + 6 < rect.x + rect.width - 1;) {
            x += 4;
            drawDot(x, y);
        }
    } else {
        const int x = (2 * rect.x + rect.width - 1) / 2;
        // Same scheme with a step of 5: from y 0 and height 20 the dots fall at 6, 11 and 16.
        for (int y = rect.y + 1; y + 7 < rect.y + rect.height - 1;) {
            y += 5;
            drawDot(x, y);
        }
    }
}

void kortaDockArt::DrawBorder(wxDC& dc, wxWindow* window, const wxRect& rect, wxAuiPaneInfo& pane)
{
    if (Classic())
        wxAuiDefaultDockArt::DrawBorder(dc, window, rect, pane);
}

void kortaDockArt::DrawPaneButton(wxDC& dc, wxWindow*, int button, int buttonState, const wxRect& rect,
                                  wxAuiPaneInfo&)
{
    // A button that is neither hovered nor pressed keeps the caption behind it. If both bits are
    // set, the hover colour wins.
    if (buttonState & (wxAUI_BUTTON_STATE_HOVER | wxAUI_BUTTON_STATE_PRESSED)) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxCol(buttonState & wxAUI_BUTTON_STATE_HOVER ? theme_.color.caption.button.highlighted
                                                                        : theme_.color.caption.button.pressed)));
        dc.DrawRectangle(wxRect(rect).Deflate(1));
    }
    // The glyph gets the middle third, and the remainder of the division goes to it: a side of 14
    // leaves 4 on each side and 6 for the glyph.
    const wxRect area(rect.x + rect.width / 3, rect.y + rect.height / 3, rect.width - 2 * (rect.width / 3),
                      rect.height - 2 * (rect.height / 3));
    switch (button) {
    case wxAUI_BUTTON_MAXIMIZE_RESTORE:
        dc.SetPen(SolidPen(theme_.color.caption.button.normal));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(area.x - 1, area.y - 1, area.width, area.height);
        dc.DrawRectangle(area.x + 1, area.y + 1, area.width, area.height);
        break;
    case wxAUI_BUTTON_CLOSE:
    case wxAUI_BUTTON_PIN:
        DrawSmoothGlyph(dc, area, button);
        break;
    default:
        break;
    }
}

void kortaDockArt::DrawSmoothGlyph(wxDC& dc, const wxRect& area, int button) const
{
    // An even side is raised by one before doubling: 6 becomes 7, W is 14, and the scaled glyph is
    // 7 wide, one more than the area. A side of 0 still gives a bitmap of 2.
    const int W = 2 * (area.width % 2 == 0 ? area.width + 1 : area.width);
    const int H = 2 * (area.height % 2 == 0 ? area.height + 1 : area.height);
    wxBitmap large(W, H, 24);
    {
        // The block ends the memory DC, and so frees the bitmap from it, before the bitmap is
        // converted.
        wxMemoryDC memory(large);
        memory.SetBackground(*wxBLACK_BRUSH);
        memory.Clear();
        const wxColour glyph = wxCol(theme_.color.caption.button.normal);
        if (button == wxAUI_BUTTON_CLOSE) {
            memory.SetPen(wxPen(glyph, 3));
            memory.DrawLine(0, 0, W, H);
            memory.DrawLine(W, 0, 0, H);
        } else {
            memory.SetPen(wxPen(glyph, 1));
            memory.SetBrush(wxBrush(glyph));
            const wxPoint triangle[] = {{0, H / 2}, {W, 0}, {W, H}};
            memory.DrawPolygon(3, triangle, 0, 0, wxODDEVEN_RULE);
        }
    }
    wxImage image = large.ConvertToImage();
    // Black marks the transparent ground, so the glyph's colour must differ from it to show.
    image.SetMaskColour(0, 0, 0);
    image.Rescale(W / 2, H / 2, wxIMAGE_QUALITY_HIGH);
    dc.DrawBitmap(wxBitmap(image), area.GetTopLeft(), true);
}

wxColour kortaDockArt::GetThemeColorAutoHideBarBackground1() const
{
    return Classic() ? wxColour(240, 240, 240) : wxCol(theme_.gradient.hiddenBar.background.to_);
}

wxColour kortaDockArt::GetThemeColorAutoHideBarBackground2() const
{
    return Classic() ? wxColour(204, 204, 204) : wxCol(theme_.gradient.hiddenBar.background.from_);
}

wxColour kortaDockArt::GetThemeColorAutoHideBarTabBorder() const
{
    return Classic() ? wxColour(100, 100, 100) : wxCol(theme_.color.hiddenBar.caption.border);
}

wxColour kortaDockArt::GetThemeColorAutoHideBarTabText() const
{
    return Classic() ? *wxBLACK : wxCol(theme_.color.hiddenBar.caption.text);
}

void InstallThemedDockArt(wxAuiManager& manager)
{
    // The manager owns the art from here on and deletes it; the art it held before is deleted by
    // this call.
    manager.SetArtProvider(new kortaDockArt);
    manager.GetArtProvider()->SetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE, 0);
}

wxImage kortaDockArt::CopyFromDC(wxDC& dc, const wxRect& rect)
{
    wxBitmap bitmap(rect.width, rect.height);
    {
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, rect.width, rect.height, &dc, rect.x, rect.y, wxCOPY);
    }
    return bitmap.ConvertToImage();
}

} // namespace kortaThemes
