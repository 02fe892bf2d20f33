// Painting of the themed toolbar items; the classic theme hands the drawing to the toolkit's art.
#include "themes/ui/KortaToolBarArt.h"

#include <algorithm>
#include <map>

#include <wx/aui/framemanager.h>

#include "foundation/ui/TextExtentMemo.h"
#include "foundation/ui/TextLayoutCache.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace kortaThemes {

namespace {

// Widths of a drop-down button's arrow part, and where its arrow bitmap centres from the right edge.
constexpr int kDropDownWidth = 10;
constexpr int kDropDownArrowWidth = 11;
constexpr int kDropDownArrowCentre = 6;
// The toolkit art's text height sample and the room it leaves beside a label.
const wxString kLabelHeightSample = "ABCDHgj";
constexpr int kLabelMargins = 6;
constexpr int kDropDownGap = 4;
constexpr int kNoPictureSide = 16;

wxBitmap ItemBitmap(const wxAuiToolBarItem& item, wxWindow* wnd)
{
    const wxBitmapBundle& bundle = item.GetState() & wxAUI_BUTTON_STATE_DISABLED ? item.GetDisabledBitmapBundle()
                                                                                 : item.GetBitmapBundle();
    return bundle.IsOk() ? bundle.GetBitmapFor(wnd) : wxBitmap();
}

// The bitmap's logical size: fractions of halves are kept until the position is truncated.
struct BitmapSize {
    double w = 0, h = 0;
};

BitmapSize SizeOf(const wxBitmap& bitmap)
{
    if (!bitmap.IsOk())
        return {};
    const double scale = bitmap.GetScaleFactor();
    return {bitmap.GetWidth() / scale, bitmap.GetHeight() / scale};
}

// Labels measured on the bars' drawing contexts, by what decides them (MeasuredTextKey) and then by text: every
// layout of a bar sizes each tool for both orientations, and the bars of a frame share their font and many labels.
std::map<vdMeasuredTextKey, std::map<wxString, wxSize>>& MeasuredLabels()
{
    static std::map<vdMeasuredTextKey, std::map<wxString, wxSize>> labels;
    return labels;
}

// The text's extent on the DC in the art's font, kept by measuredIn (no font keeps nothing).
wxSize TextExtent(wxDC& dc, const vdMeasuredTextKey& measuredIn, const wxString& text)
{
    if (measuredIn.font.empty())
        return dc.GetTextExtent(text);
    auto [at, added] = MeasuredLabels()[measuredIn].try_emplace(text);
    if (added)
        at->second = dc.GetTextExtent(text);
    return at->second;
}

} // namespace

kortaToolBarArt::kortaToolBarArt() : ThemableControl(0), theme_(0)
{
    SetFont(*wxSMALL_FONT);
}

wxAuiToolBarArt* kortaToolBarArt::Clone()
{
    return new kortaToolBarArt;
}

void kortaToolBarArt::ApplyTheme()
{
    MeasuredLabels().clear(); // the new theme's fonts may measure otherwise
    SetFont(*wxSMALL_FONT);
}

wxSize kortaToolBarArt::GetToolSize(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item)
{
    const wxBitmap bitmap = item.GetBitmapFor(wnd);
    if (!bitmap.IsOk() && !(m_flags & wxAUI_TB_TEXT))
        return wxSize(kNoPictureSide, kNoPictureSide);
    int width = bitmap.IsOk() ? static_cast<int>(bitmap.GetLogicalWidth()) : 0;
    int height = bitmap.IsOk() ? static_cast<int>(bitmap.GetLogicalHeight()) : 0;
    if (m_flags & wxAUI_TB_TEXT) {
        dc.SetFont(m_font); // the DC is left in the art's font as the toolkit's sizing leaves it
        const vdMeasuredTextKey measuredIn = wnd ? MeasuredTextKey(*wnd, m_font) : vdMeasuredTextKey();
        const wxString& label = item.GetLabel();
        if (m_textOrientation == wxAUI_TBTOOL_TEXT_BOTTOM) {
            height += TextExtent(dc, measuredIn, kLabelHeightSample).y;
            if (!label.empty())
                width = std::max(width, TextExtent(dc, measuredIn, label).x + kLabelMargins);
        } else if (m_textOrientation == wxAUI_TBTOOL_TEXT_RIGHT && !label.empty()) {
            const wxSize text = TextExtent(dc, measuredIn, label);
            width += kLabelMargins + text.x;
            height = std::max(height, text.y);
        }
    }
    if (item.HasDropDown())
        width += GetElementSize(wxAUI_TBART_DROPDOWN_SIZE) + kDropDownGap;
    return wxSize(width, height);
}

void kortaToolBarArt::DrawBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect)
{
    if (ThemeLibrary::IsCurrentClassicTheme()) {
        wxAuiGenericToolBarArt::DrawBackground(dc, wnd, rect);
        return;
    }
    FillGradientUp(dc, rect, theme_.gradient.background);
}

void kortaToolBarArt::DrawPlainBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect)
{
    if (ThemeLibrary::IsCurrentClassicTheme()) {
        wxAuiGenericToolBarArt::DrawPlainBackground(dc, wnd, rect);
        return;
    }
    // No toolbar of the program asks for a plain background; the theme's gradient start stands in.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxCol(theme_.gradient.background.from_)));
    dc.DrawRectangle(rect);
}

kortaToolBarArt::Placement kortaToolBarArt::Place(const wxRect& rect, int bitmapAreaWidth, const wxBitmap& bitmap,
                                                   const TextMetrics& text) const
{
    Placement place;
    if (!bitmap.IsOk())
        return place;
    const BitmapSize b = SizeOf(bitmap);
    if (m_textOrientation == wxAUI_TBTOOL_TEXT_BOTTOM) {
        place.bitmap = wxPoint(static_cast<int>(rect.x + bitmapAreaWidth / 2 - b.w / 2),
                               static_cast<int>(rect.y + (rect.height - text.height) / 2 - b.h / 2));
        place.text = wxPoint(rect.x + rect.width / 2 - text.width / 2 + 1, rect.y + rect.height - text.height - 1);
    } else if (m_textOrientation == wxAUI_TBTOOL_TEXT_RIGHT) {
        place.bitmap = wxPoint(rect.x + 3, static_cast<int>(rect.y + rect.height / 2 - b.h / 2));
        place.text = wxPoint(static_cast<int>(rect.x + 6 + b.w), rect.y + rect.height / 2 - text.height / 2);
    }
    return place;
}

kortaToolBarArt::TextMetrics kortaToolBarArt::MeasureLabel(wxDC& dc, const wxAuiToolBarItem& item) const
{
    TextMetrics text;
    if (!(m_flags & wxAUI_TB_TEXT))
        return text;
    dc.SetFont(m_font);
    text.height = dc.GetTextExtent("ABCDHgj").y;
    text.width = dc.GetTextExtent(item.GetLabel()).x;
    return text;
}

void kortaToolBarArt::DrawItemLabel(wxDC& dc, const wxAuiToolBarItem& item, const wxPoint& at,
                                    const TextMetrics&) const
{
    const bool disabled = item.GetState() & wxAUI_BUTTON_STATE_DISABLED;
    dc.SetTextForeground(wxCol(disabled ? theme_.color.button.text.disabled : theme_.color.button.text.normal));
    // From a kept layout: the toolkit's own draw lays the label out again to measure it, on every repaint.
    if ((m_flags & wxAUI_TB_TEXT) && !item.GetLabel().empty())
        vd::DrawKeptText(dc, dc.GetFont(), item.GetLabel(), at.x, at.y);
}

void kortaToolBarArt::DrawButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect)
{
    if (ThemeLibrary::IsCurrentClassicTheme()) {
        wxAuiGenericToolBarArt::DrawButton(dc, wnd, item, rect);
        return;
    }
    const TextMetrics text = MeasureLabel(dc, item);
    const wxBitmap normal = item.GetBitmapBundle().IsOk() ? item.GetBitmapBundle().GetBitmapFor(wnd) : wxBitmap();
    const Placement place = Place(rect, rect.width, normal, text);
    const wxPoint bitmapAt = place.bitmap, textAt = place.text;

    const int state = item.GetState();
    if (!(state & wxAUI_BUTTON_STATE_DISABLED)) {
        const bool checked = state & wxAUI_BUTTON_STATE_CHECKED;
        if (state & wxAUI_BUTTON_STATE_PRESSED) {
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(wxCol(theme_.color.button.background.pressed)));
            dc.DrawRectangle(rect);
        } else if ((state & wxAUI_BUTTON_STATE_HOVER) || item.IsSticky()) {
            if (checked) {
                dc.SetPen(wxPen(wxCol(theme_.color.button.border.toggle).ChangeLightness(110)));
                dc.SetBrush(wxBrush(wxCol(theme_.color.button.background.toggle).ChangeLightness(110)));
            } else {
                dc.SetPen(SolidPen(theme_.color.button.border.highlight));
                dc.SetBrush(wxBrush(wxCol(theme_.color.button.background.highlight)));
            }
            dc.DrawRectangle(rect);
        } else if (checked) {
            dc.SetPen(SolidPen(theme_.color.button.border.toggle));
            dc.SetBrush(wxBrush(wxCol(theme_.color.button.background.toggle)));
            dc.DrawRectangle(rect);
        }
    }
    const wxBitmap shown = ItemBitmap(item, wnd);
    if (shown.IsOk())
        dc.DrawBitmap(shown, bitmapAt, true);
    DrawItemLabel(dc, item, textAt, text);
}

void kortaToolBarArt::DrawDropDownButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item,
                                         const wxRect& rect)
{
    if (ThemeLibrary::IsCurrentClassicTheme()) {
        wxAuiGenericToolBarArt::DrawDropDownButton(dc, wnd, item, rect);
        return;
    }
    const wxRect button(rect.x, rect.y, rect.width - kDropDownWidth, rect.height);
    const wxRect arrow(rect.x + rect.width - kDropDownArrowWidth, rect.y, kDropDownArrowWidth, rect.height);
    const TextMetrics text = MeasureLabel(dc, item);
    const wxBitmap shown = ItemBitmap(item, wnd);
    // With the label below, the bitmap centres on the button part, left of the arrow.
    const Placement place = Place(rect, rect.width - kDropDownWidth, shown, text);
    const wxPoint bitmapAt = place.bitmap, textAt = place.text;

    const int state = item.GetState();
    if (state & wxAUI_BUTTON_STATE_PRESSED) {
        const wxColour pressed = wxCol(theme_.color.button.background.pressed);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(pressed));
        dc.DrawRectangle(button);
        dc.SetBrush(wxBrush(pressed.ChangeLightness(130)));
        dc.DrawRectangle(arrow);
    } else if ((state & wxAUI_BUTTON_STATE_HOVER) || item.IsSticky()) {
        dc.SetPen(SolidPen(theme_.color.button.border.highlight));
        dc.SetBrush(wxBrush(wxCol(theme_.color.button.background.highlight)));
        dc.DrawRectangle(button);
        dc.DrawRectangle(arrow);
    } else if (state & wxAUI_BUTTON_STATE_CHECKED) {
        dc.SetPen(SolidPen(theme_.color.button.border.highlight));
        dc.SetBrush(wxBrush(wxCol(theme_.color.button.background.highlight).ChangeLightness(120)));
        dc.DrawRectangle(button);
        dc.DrawRectangle(arrow);
    }
    if (!shown.IsOk())
        return;
    dc.DrawBitmap(shown, bitmapAt, true);
    const wxBitmapBundle& arrowBundle =
        state & wxAUI_BUTTON_STATE_DISABLED ? m_disabledButtonDropDownBmp : m_buttonDropDownBmp;
    if (arrowBundle.IsOk()) {
        const wxBitmap arrowBitmap = arrowBundle.GetBitmapFor(wnd);
        const BitmapSize a = SizeOf(arrowBitmap);
        dc.DrawBitmap(arrowBitmap, static_cast<int>(rect.x + rect.width - kDropDownArrowCentre - a.w / 2),
                      static_cast<int>(rect.y + rect.height / 2 - a.h / 2), true);
    }
    DrawItemLabel(dc, item, textAt, text);
}

void kortaToolBarArt::DrawLabel(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect)
{
    if (ThemeLibrary::IsCurrentClassicTheme()) {
        wxAuiGenericToolBarArt::DrawLabel(dc, wnd, item, rect);
        return;
    }
    dc.SetFont(m_font);
    const int th = dc.GetTextExtent("ABCDHgj").y;
    vd::DrawKeptText(dc, dc.GetFont(), item.GetLabel(), rect.x, rect.y + th / 4);
}

void kortaToolBarArt::DrawControlLabel(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect)
{
    if (ThemeLibrary::IsCurrentClassicTheme()) {
        wxAuiGenericToolBarArt::DrawControlLabel(dc, wnd, item, rect);
        return;
    }
    if (!(m_flags & wxAUI_TB_TEXT) || m_textOrientation != wxAUI_TBTOOL_TEXT_BOTTOM)
        return;
    const TextMetrics text = MeasureLabel(dc, item);
    if (text.width > rect.width)
        return;
    DrawItemLabel(dc, item,
                  wxPoint(rect.x + rect.width / 2 - text.width / 2 + 1, rect.y + rect.height - text.height - 1), text);
}

void kortaToolBarArt::DrawSeparator(wxDC& dc, wxWindow* wnd, const wxRect& rect)
{
    if (ThemeLibrary::IsCurrentClassicTheme()) {
        wxAuiGenericToolBarArt::DrawSeparator(dc, wnd, rect);
        return;
    }
    dc.SetPen(SolidPen(theme_.color.separator));
    if (m_flags & wxAUI_TB_VERTICAL) {
        const int cy = (2 * rect.y + rect.height - 1) / 2;
        dc.DrawLine(rect.x, cy, rect.x + rect.width, cy);
    } else {
        const int cx = (2 * rect.x + rect.width - 1) / 2;
        dc.DrawLine(cx, rect.y, cx, rect.y + rect.height);
    }
}

void kortaToolBarArt::DrawGripper(wxDC& dc, wxWindow* wnd, const wxRect& rect)
{
    if (ThemeLibrary::IsCurrentClassicTheme()) {
        wxAuiGenericToolBarArt::DrawGripper(dc, wnd, rect);
        return;
    }
    const wxPen dot = SolidPen(theme_.color.gripper.normal, 2);
    const wxPen shadow = SolidPen(theme_.color.gripper.shadow, 1);
    auto drawDot = [&](int x, int y) {
        dc.SetPen(shadow);
        dc.DrawPoint(x + 1, y + 1);
        dc.SetPen(dot);
        dc.DrawPoint(x, y);
    };
    if (m_flags & wxAUI_TB_VERTICAL) {
        for (int x = rect.x + 2 + 4; x < rect.x + rect.width - 5; x += 4)
            drawDot(x, rect.y + 3);
    } else {
        for (int y = rect.y + 2 + 5; y < rect.y + rect.height - 5; y += 5)
            drawDot(rect.x + 3, y);
    }
}

void kortaToolBarArt::DrawOverflowButton(wxDC& dc, wxWindow*, const wxRect& rect, int state)
{
    const bool lit = state & (wxAUI_BUTTON_STATE_HOVER | wxAUI_BUTTON_STATE_PRESSED);
    FillGradientUp(dc, rect, lit ? theme_.gradient.buttonCustomize.background.highlight
                                 : theme_.gradient.buttonCustomize.background.normal);
    const wxColour icon = wxCol(theme_.color.buttonCustomize.icon);
    dc.SetPen(wxPen(icon, 1));
    dc.SetBrush(wxBrush(icon));
    const int s = 9 * std::min(rect.width, rect.height);
    const int left = (2 * rect.x + rect.width - 1) / 2 + 1 - s / 40;
    const int top = (2 * rect.y + rect.height - 1) / 2 + 1 - s / 40;
    const int k = s / 20 - 1;
    const wxPoint triangle[] = {{left, top}, {left + k, top}, {(2 * left + k) / 2, top + k}, {left, top}};
    dc.DrawPolygon(4, triangle, 0, 0, wxODDEVEN_RULE);
}

wxBEGIN_EVENT_TABLE(kortaAuiToolBar, vdxAuiToolBar)
    EVT_WINDOW_DESTROY(kortaAuiToolBar::OnWindowDestroy)
wxEND_EVENT_TABLE()

kortaAuiToolBar::kortaAuiToolBar() : ThemableControl(0) {}

kortaAuiToolBar::kortaAuiToolBar(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                 long style)
    : vdxAuiToolBar(parent, id, pos, size, style), ThemableControl(0)
{
    SetArtProvider(new kortaToolBarArt);
}

ThemeProperty& kortaAuiToolBar::GetThemeProperty()
{
    // Nothing reads it: the toolbar's look is its art's.
    static ThemePropertyStaticLine shared(0);
    return shared;
}

void kortaAuiToolBar::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    NotifyDestroyOf(this, event);
}

} // namespace kortaThemes
