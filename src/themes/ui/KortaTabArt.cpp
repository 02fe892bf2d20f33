// Measuring and painting the themed notebook tabs, their close buttons and the strip's buttons.
#include "themes/ui/KortaTabArt.h"

#include <algorithm>
#include <vector>

#include <wx/aui/dockart.h>
#include <wx/dcclient.h>
#include <wx/menu.h>

#include "foundation/ui/TextExtentMemo.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ChopText.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace kortaThemes {

namespace {

// Between a tab's picture and its caption.
constexpr int kBitmapGap = 4;
// The width of every tab with fixed-width tabs before the strip is measured, and the narrowest one.
constexpr int kFixedTabWidth = 100;
// A fixed tab may grow to half the strip, but never needs to stay below this.
constexpr int kFixedTabWidthCap = 220;
// Menu ids of the page list start here.
constexpr int kFirstPageMenuId = 1000;

// Records the command picked from a popup menu and keeps it from travelling further.
class wxAuiCommandCapture : public wxEvtHandler {
public:
    int GetCommandId() const { return id_; }
    bool ProcessEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_MENU) {
            id_ = event.GetId();
            return true;
        }
        return GetNextHandler() ? GetNextHandler()->ProcessEvent(event) : false;
    }

private:
    int id_ = 0;
};

// A strip's height is the measuring font's text height, and a drawing context to measure it costs far more than the
// measurement: the heights are kept by what decides them (MeasuredTextKey) for as long as the theme stays.
struct MeasuredTextHeight {
    vdMeasuredTextKey measuredIn;
    int height;
};

std::vector<MeasuredTextHeight>& MeasuredTextHeights()
{
    static std::vector<MeasuredTextHeight> heights;
    return heights;
}

} // namespace

kortaTabArt::kortaTabArt(int tabKind) : ThemableControl(tabKind), theme_(tabKind)
{
    StartAsNew();
}

// The base's colours and pictures are its source's: the system's colours it read them from are the same, and
// reading them again for every strip cost more than the rest of the strip's set-up. The rest starts as a new one.
kortaTabArt::kortaTabArt(const kortaTabArt& source, int tabKind)
    : wxAuiGenericTabArt(source), ThemableControl(tabKind), theme_(tabKind)
{
    StartAsNew();
}

void kortaTabArt::StartAsNew()
{
    m_fixedTabWidth = kFixedTabWidth;
    m_tabCtrlHeight = -1;
    m_flags = 0;
    m_normalFont = *wxNORMAL_FONT;
    m_selectedFont = *wxNORMAL_FONT;
    m_measuringFont = *wxNORMAL_FONT;
}

wxAuiTabArt* kortaTabArt::Clone()
{
    return new kortaTabArt(*this, GetThemeIndex());
}

void kortaTabArt::SetFlags(unsigned int flags)
{
    m_flags = flags;
}

void kortaTabArt::SetSizingInfo(const wxSize& tabCtrlSize, size_t tabCount, wxWindow* wnd)
{
    if (ThemeLibrary::IsCurrentClassicTheme()) {
        wxAuiGenericTabArt::SetSizingInfo(tabCtrlSize, tabCount, wnd);
        return;
    }
    m_fixedTabWidth = kFixedTabWidth;
    const int total = tabCtrlSize.x - GetIndentSize() - 4;
    const unsigned w = tabCount ? static_cast<unsigned>(total / static_cast<int>(tabCount)) : kFixedTabWidth;
    // Compared unsigned: a strip narrower than its indent counts as wide.
    if (w < static_cast<unsigned>(kFixedTabWidth))
        m_fixedTabWidth = kFixedTabWidth;
    else
        m_fixedTabWidth = static_cast<int>(std::min<unsigned>(w, std::max(total / 2, kFixedTabWidthCap)));
    m_tabCtrlHeight = tabCtrlSize.y;
    // The toolkit passes no tab height: a tab fills the strip.
    m_individualTabHeight = static_cast<unsigned>(tabCtrlSize.y);
}

void kortaTabArt::SetNormalFont(const wxFont& font)
{
    m_normalFont = font;
}

void kortaTabArt::SetSelectedFont(const wxFont& font)
{
    m_selectedFont = font;
    if (!ThemeLibrary::IsCurrentClassicTheme())
        m_selectedFont.SetWeight(wxFONTWEIGHT_NORMAL);
}

void kortaTabArt::SetMeasuringFont(const wxFont& font)
{
    m_measuringFont = font;
}

void kortaTabArt::SetColour(const wxColour& colour)
{
    if (ThemeLibrary::IsCurrentClassicTheme())
        wxAuiGenericTabArt::SetColour(colour);
}

void kortaTabArt::SetActiveColour(const wxColour& colour)
{
    if (ThemeLibrary::IsCurrentClassicTheme())
        wxAuiGenericTabArt::SetActiveColour(colour);
}

void kortaTabArt::DrawBorder(wxDC& dc, wxWindow* wnd, const wxRect& rect)
{
    if (ThemeLibrary::IsCurrentClassicTheme())
        wxAuiGenericTabArt::DrawBorder(dc, wnd, rect);
}

void kortaTabArt::DrawBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect)
{
    if (ThemeLibrary::IsCurrentClassicTheme()) {
        wxAuiGenericTabArt::DrawBackground(dc, wnd, rect);
        return;
    }
    FillGradientUp(dc, rect, theme_.gradient.background);
}

wxSize kortaTabArt::GetTextSize(wxDC& dc, const wxString& text, const wxFont* font) const
{
    dc.SetFont(font ? *font : m_measuringFont);
    wxString measured = text.empty() ? wxString("XYj") : text;
    if (!text.empty() && !text.EndsWith(modifiedStr))
        measured += modifiedStr;
    return wxSize(dc.GetTextExtent(measured).x, dc.GetTextExtent("ABCDEFXj").y);
}

int kortaTabArt::GetCloseButtonSize(wxDC& dc) const
{
    dc.SetFont(m_normalFont);
    const wxSize x = dc.GetTextExtent("X");
    return std::max(x.x, x.y);
}

int kortaTabArt::GetLeftRightButtonSize(wxDC& dc) const
{
    dc.SetFont(m_normalFont);
    return 2 * dc.GetTextExtent("A").x;
}

int kortaTabArt::GetWindowListButtonSize(wxDC& dc) const
{
    dc.SetFont(m_normalFont);
    return dc.GetTextExtent("W").x;
}

wxSize kortaTabArt::GetTabSize(wxDC& dc, wxWindow* wnd, const wxString& caption, const wxBitmapBundle& bitmap,
                               bool active, int closeButtonState, int* xExtent)
{
    if (ThemeLibrary::IsCurrentClassicTheme())
        return wxAuiGenericTabArt::GetTabSize(dc, wnd, caption, bitmap, active, closeButtonState, xExtent);
    const wxSize text = GetTextSize(dc, caption);
    int width = text.x;
    if (bitmap.IsOk())
        width += bitmap.GetPreferredLogicalSizeFor(wnd).x + kBitmapGap;
    if (closeButtonState != wxAUI_BUTTON_STATE_HIDDEN)
        width += GetCloseButtonSize(dc) + 3;
    width = (m_flags & wxAUI_NB_TAB_FIXED_WIDTH) ? m_fixedTabWidth : width + 16;
    if (xExtent)
        *xExtent = width;
    return wxSize(width, text.y + 8);
}

int kortaTabArt::GetBestTabCtrlSize(wxWindow* wnd, const wxAuiNotebookPageArray& pages,
                                    const wxSize& requiredBmpSize)
{
    if (ThemeLibrary::IsCurrentClassicTheme())
        return wxAuiGenericTabArt::GetBestTabCtrlSize(wnd, pages, requiredBmpSize);
    // Every tab is measured by the same text, whatever its caption and picture.
    if (pages.GetCount() == 0)
        return 0;
    const vdMeasuredTextKey measuredIn = MeasuredTextKey(*wnd, m_measuringFont);
    std::vector<MeasuredTextHeight>& heights = MeasuredTextHeights();
    for (const MeasuredTextHeight& known : heights)
        if (known.measuredIn == measuredIn)
            return known.height;
    wxClientDC dc(wnd);
    dc.SetFont(m_measuringFont);
    int extent = 0;
    const int height =
        GetTabSize(dc, wnd, "ABCDEFGHIj", wxBitmapBundle(), true, wxAUI_BUTTON_STATE_HIDDEN, &extent).y;
    if (!measuredIn.font.empty())
        heights.push_back({measuredIn, height});
    return height;
}

void kortaTabArt::ForgetMeasuredHeights()
{
    MeasuredTextHeights().clear();
}

void kortaTabArt::DrawTab(wxDC& dc, wxWindow* wnd, const wxAuiNotebookPage& page, const wxRect& inRect,
                          int closeButtonState, wxRect* outTabRect, wxRect* outButtonRect, int* xExtent)
{
    if (ThemeLibrary::IsCurrentClassicTheme()) {
        wxAuiGenericTabArt::DrawTab(dc, wnd, page, inRect, closeButtonState, outTabRect, outButtonRect, xExtent);
        return;
    }
    const wxSize size = GetTabSize(dc, wnd, page.caption, page.bitmap, page.active, closeButtonState, xExtent);
    const int width = size.x;
    const int clipWidth = inRect.x + width < inRect.x + inRect.width ? width : inRect.width - 1;
    dc.SetClippingRegion(inRect.x, inRect.y, clipWidth, size.y);

    const wxRect tab(inRect.x, inRect.y, width, size.y);
    if (outTabRect)
        *outTabRect = tab;
    FillGradientUp(dc, tab, page.active ? theme_.gradient.tab.background.active
                                        : theme_.gradient.tab.background.inactive);
    dc.SetFont(m_normalFont);
    const int margin = dc.GetTextExtent("X").x / 2 * 2;

    const int right = tab.x + tab.width - 1, bottom = tab.y + tab.height - 1;
    if (!page.active) {
        dc.SetPen(SolidPen(theme_.color.tab.border));
        const wxPoint outline[] = {{right, bottom}, {right, tab.y}, {tab.x, tab.y}, {tab.x, bottom}, {right, bottom}};
        dc.DrawLines(5, outline);
    }

    int textEnd = right - margin;
    if (closeButtonState != wxAUI_BUTTON_STATE_DISABLED && closeButtonState != wxAUI_BUTTON_STATE_HIDDEN) {
        const int n = GetCloseButtonSize(dc);
        const wxRect button = DrawCloseButton(dc, right - n - n / 4, (2 * tab.y + tab.height - 1) / 2 + 1,
                                              closeButtonState == wxAUI_BUTTON_STATE_PRESSED,
                                              closeButtonState == wxAUI_BUTTON_STATE_HOVER);
        if (outButtonRect)
            *outButtonRect = button;
        textEnd = button.x;
    }

    dc.SetTextBackground(wxColour(0, 0, 0, wxALPHA_TRANSPARENT));
    dc.SetTextForeground(wxCol(page.active ? theme_.color.tab.text.active : theme_.color.tab.text.inactive));
    const wxFont& font = page.active ? m_selectedFont : m_normalFont;
    const int th = GetTextSize(dc, page.caption, &font).y;
    dc.SetFont(font);
    // The page's picture (a session's mode, with its Git state over it) before the caption.
    int textStart = tab.x + margin;
    if (page.bitmap.IsOk()) {
        const wxBitmap picture = page.bitmap.GetBitmapFor(wnd);
        const wxSize shown = page.bitmap.GetPreferredLogicalSizeFor(wnd);
        dc.DrawBitmap(picture, textStart, (2 * tab.y + tab.height - 1) / 2 - shown.y / 2 + 1, true);
        textStart += shown.x + kBitmapGap;
    }
    const wxString caption = ChopText(dc, page.caption, textEnd - textStart);
    dc.DrawText(caption, textStart, (2 * tab.y + tab.height - 1) / 2 - th / 2 + 1);
    dc.DestroyClippingRegion();
}

wxRect kortaTabArt::DrawCloseButton(wxDC& dc, int left, int centreY, bool pressed, bool hover) const
{
    const int n = GetCloseButtonSize(dc);
    const int r = n / 2, cx = left + r;
    if (pressed || hover) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxCol(pressed ? theme_.color.tab.button.background.pressed
                                          : theme_.color.tab.button.background.highlight)));
        dc.DrawEllipse(left, centreY - r, 2 * r, 2 * r);
    }
    dc.SetPen(SolidPen(theme_.color.tab.button.icon));
    const int f = n / 4;
    dc.DrawLine(cx - f, centreY - f, cx + f + 1, centreY + f + 1);
    dc.DrawLine(cx - f, centreY + f, cx + f + 1, centreY - f - 1);
    return wxRect(left, centreY - n / 2, n, n);
}

void kortaTabArt::DrawArrowBackground(wxDC& dc, const wxRect& rect, bool pressed, bool hover, bool disabled) const
{
    if (disabled || (!hover && !pressed))
        return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxCol(hover ? theme_.color.button.background.highlight
                                    : theme_.color.button.background.pressed)));
    dc.DrawRectangle(rect);
}

void kortaTabArt::SetGlyphPenAndBrush(wxDC& dc, bool disabled) const
{
    dc.SetPen(SolidPen(theme_.color.button.icon));
    // A disabled button shows its arrow as an outline.
    dc.SetBrush(disabled ? *wxTRANSPARENT_BRUSH : wxBrush(wxCol(theme_.color.button.icon)));
}

wxRect kortaTabArt::DrawButtonLeftRight(wxDC& dc, int left, int centreY, bool pressed, bool hover, bool disabled,
                                        bool pointLeft) const
{
    const int n = GetLeftRightButtonSize(dc);
    DrawArrowBackground(dc, wxRect(left + n / 6, centreY - n / 2, n - n / 3, n), pressed, hover, disabled);
    SetGlyphPenAndBrush(dc, disabled);
    const int e = n / 4;
    const wxPoint leftArrow[] = {{e, e}, {0, 0}, {e, -e}};
    const wxPoint rightArrow[] = {{0, e}, {e, 0}, {0, -e}};
    dc.DrawPolygon(3, pointLeft ? leftArrow : rightArrow, left + n / 3, centreY, wxODDEVEN_RULE);
    return wxRect(left, centreY - n / 2, n, n);
}

wxRect kortaTabArt::DrawButtonLeft(wxDC& dc, int left, int centreY, bool pressed, bool hover, bool disabled) const
{
    return DrawButtonLeftRight(dc, left, centreY, pressed, hover, disabled, true);
}

wxRect kortaTabArt::DrawButtonRight(wxDC& dc, int left, int centreY, bool pressed, bool hover, bool disabled) const
{
    return DrawButtonLeftRight(dc, left, centreY, pressed, hover, disabled, false);
}

wxRect kortaTabArt::DrawButtonWindowList(wxDC& dc, int left, int centreY, bool pressed, bool hover,
                                         bool disabled) const
{
    const int n = GetWindowListButtonSize(dc);
    DrawArrowBackground(dc, wxRect(left + n / 6, centreY - n / 2, n - n / 3, 7 * n / 8), pressed, hover, disabled);
    SetGlyphPenAndBrush(dc, disabled);
    const wxPoint arrow[] = {{0, 0}, {n / 2, 0}, {n / 4, n / 4}};
    dc.DrawPolygon(3, arrow, left + n / 4, centreY - n / 6, wxODDEVEN_RULE);
    return wxRect(left, centreY - n / 2, n, n);
}

void kortaTabArt::DrawButton(wxDC& dc, wxWindow* wnd, const wxRect& inRect, int bitmapId, int buttonState,
                             int orientation, wxRect* outRect)
{
    if (ThemeLibrary::IsCurrentClassicTheme()) {
        wxAuiGenericTabArt::DrawButton(dc, wnd, inRect, bitmapId, buttonState, orientation, outRect);
        return;
    }
    const int centreY = inRect.y + static_cast<int>(m_individualTabHeight) / 2 - 1;
    const bool pressed = buttonState & wxAUI_BUTTON_STATE_PRESSED;
    const bool hover = buttonState & wxAUI_BUTTON_STATE_HOVER;
    const bool disabled = buttonState & wxAUI_BUTTON_STATE_DISABLED;
    auto leftEdge = [&](int size) { return orientation == wxLEFT ? inRect.x : inRect.x + inRect.width - 1 - size; };
    wxRect drawn;
    switch (bitmapId) {
    case wxAUI_BUTTON_CLOSE:
        // A disabled close button is drawn as a plain cross.
        drawn = DrawCloseButton(dc, leftEdge(GetCloseButtonSize(dc)), centreY, pressed && !disabled,
                                hover && !disabled);
        break;
    case wxAUI_BUTTON_LEFT:
        drawn = DrawButtonLeft(dc, leftEdge(GetLeftRightButtonSize(dc)), centreY, pressed, hover, disabled);
        break;
    case wxAUI_BUTTON_RIGHT:
        drawn = DrawButtonRight(dc, leftEdge(GetLeftRightButtonSize(dc)), centreY, pressed, hover, disabled);
        break;
    case wxAUI_BUTTON_WINDOWLIST:
        drawn = DrawButtonWindowList(dc, leftEdge(GetWindowListButtonSize(dc)), centreY, pressed, hover, disabled);
        break;
    default:
        return;
    }
    if (outRect)
        *outRect = drawn;
}

int kortaTabArt::ShowDropDown(wxWindow* wnd, const wxAuiNotebookPageArray& pages, int activeIndex)
{
    if (ThemeLibrary::IsCurrentClassicTheme())
        return wxAuiGenericTabArt::ShowDropDown(wnd, pages, activeIndex);
    wxMenu menu;
    for (size_t i = 0; i < pages.size(); ++i) {
        const wxString caption = pages[i].caption.empty() ? wxString(" ") : pages[i].caption;
        auto* item = new wxMenuItem(&menu, kFirstPageMenuId + static_cast<int>(i), caption);
        if (pages[i].bitmap.IsOk())
            item->SetBitmap(pages[i].bitmap);
        menu.Append(item);
    }
    const wxPoint mouse = wnd->ScreenToClient(wxGetMousePosition());
    auto* capture = new wxAuiCommandCapture;
    wnd->PushEventHandler(capture);
    wnd->PopupMenu(&menu, mouse.x, wnd->GetClientSize().y);
    const int id = capture->GetCommandId();
    wnd->PopEventHandler(true);
    return id >= kFirstPageMenuId ? id - kFirstPageMenuId : -1;
}

int kortaTabArt::GetIndentSize()
{
    return ThemeLibrary::IsCurrentClassicTheme() ? wxAuiGenericTabArt::GetIndentSize() : 0;
}

int kortaTabArt::GetBorderWidth(wxWindow* wnd)
{
    return ThemeLibrary::IsCurrentClassicTheme() ? wxAuiGenericTabArt::GetBorderWidth(wnd) : 0;
}

int kortaTabArt::GetAdditionalBorderSpace(wxWindow* wnd)
{
    return ThemeLibrary::IsCurrentClassicTheme() ? wxAuiGenericTabArt::GetAdditionalBorderSpace(wnd) : 0;
}

wxIMPLEMENT_DYNAMIC_CLASS(kortaAuiNotebook, wxAuiNotebook);
wxBEGIN_EVENT_TABLE(kortaAuiNotebook, wxAuiNotebook)
    EVT_WINDOW_DESTROY(kortaAuiNotebook::OnWindowDestroy)
wxEND_EVENT_TABLE()

kortaAuiNotebook::kortaAuiNotebook() : ThemableControl(0) {}

kortaAuiNotebook::kortaAuiNotebook(int tabKind, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                   const wxSize& size, long style)
    : kortaAuiNotebook()
{
    Create(tabKind, parent, id, pos, size, style);
}

kortaAuiNotebook::~kortaAuiNotebook()
{
    // Pages go out of sight before the notebook takes them down, so none repaints half destroyed.
    for (size_t i = 0; i < GetPageCount(); ++i)
        GetPage(i)->Show(false);
}

bool kortaAuiNotebook::Create(int tabKind, wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                              long style)
{
    if (!Create(parent, id, pos, size, style))
        return false;
    PostCreate(tabKind);
    return true;
}

bool kortaAuiNotebook::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    if (!wxAuiNotebook::Create(parent, id, pos, size, style))
        return false;
    m_mgr.GetArtProvider()->SetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE, 0);
    return true;
}

void kortaAuiNotebook::PostCreate(int tabKind)
{
    SetArtProvider(new kortaTabArt(tabKind));
}

ThemeProperty& kortaAuiNotebook::GetThemeProperty()
{
    // Nothing reads it: the notebook's look is its tab art's.
    static ThemePropertyStaticLine shared(0);
    return shared;
}

void kortaAuiNotebook::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    NotifyDestroyOf(this, event);
}

} // namespace kortaThemes
