// The relation pane: its band, the linking figures of the blocks in view and the press that activates its pair.
#include "textview/ui/RelPane.h"

#include <array>

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "foundation/services/UiScale.h"
#include "textview/BlockBorders.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "textview/ui/RowFill.h"
#include "textview/ui/TextSideViewSession.h"
#include "textview/ui/VDButtonEx.h"
#include "themes/CompareColours.h"
#include "themes/ControlColourSets.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace {

// Paints the strip between two panes, places its merge buttons and turns mouse presses into pane
// switches and split moves. A paint event runs PaintPane, which lays the ground, then the band
// when the pane is switched on, then the linking figures that DrawFigures works out from the
// session's pane state. A size event places the buttons again. A press takes the mouse capture and
// sets m_bCaptured, and a release moves the split only while that flag is still set.
const kortaThemes::Compare& Colours() { return kortaThemes::GetCompare(vd::CurrentPaintTheme()); }

// Spacing of the merge buttons before scaling, along an upright strip and along a lying one.
constexpr unsigned kUprightGap = 2;
constexpr unsigned kLyingGap = 10;

} // namespace

CRelPane::CRelPane(TextSideViewSession* pParentSession, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                   const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style), kortaThemes::ThemableControl(0), m_pParentSession(pParentSession),
      m_iControlId(id)
{
    // wxAutoBufferedPaintDC in OnPaint requires this background style; the toolkit then leaves the
    // whole background to the paint handler.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) { NotifyDestroyOf(this, event); });
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    Bind(wxEVT_PAINT, &CRelPane::OnPaint, this);
    Bind(wxEVT_SIZE, &CRelPane::OnResize, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent& e) { e.Skip(); });
    Bind(wxEVT_LEFT_DOWN, &CRelPane::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CRelPane::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CRelPane::OnMouseCaptureLost, this);
}

// Ends a drag without moving the split: with the flag cleared, the next button release returns
// early in OnLeftUp. HasCapture is asked first because the toolkit does not allow ReleaseMouse on
// a window that holds no capture.
void CRelPane::ResetCapture()
{
    if (!m_bCaptured)
        return;
    if (HasCapture())
        ReleaseMouse();
    m_bCaptured = 0;
}

int CRelPane::DrawLinkingLine(wxDC* pDC, const wxRect& area, int nFromTop, int nFromBottom, int nToTop, int nToBottom)
{
    if (!pDC)
        return 0;
    vd::stFigureLine lines[7];
    // LinkingFigure fills the array and returns how many segments to draw, so seven is the upper
    // bound here. They are drawn with whatever pen the caller selected.
    const int n = vd::LinkingFigure(area.GetX(), area.GetWidth(), nFromTop, nFromBottom, nToTop, nToBottom, lines);
    for (int i = 0; i < n; ++i)
        pDC->DrawLine(lines[i].x0, lines[i].y0, lines[i].x1, lines[i].y1);
    return 0;
}

void CRelPane::DrawFigures(wxDC& dc, const wxRect& area)
{
    TextSideViewSession& session = *m_pParentSession;
    const vd::stTextPaneState* s = session.GetPaneState();
    if (m_iControlId == kRelPaneGitId || !s || !s->relationLines || s->showFilter != 0 || !session.PanesSideBySide())
        return;
    int pair = 1, side = 0;
    CListCtrlText3Ex* ruler = nullptr;
    const int active = session.GetActiveView();
    if (s->threeWay && m_iControlId == kRelPane23Id) {
        if (!s->file3 || !s->file2)
            return;
        pair = 2;
        // Sides 0 and 1 are the left and right pane of pair 1, sides 2 and 3 those of pair 2. With
        // view 2 active, the middle pane is the reference for both pairs, as side 1 or side 2;
        // otherwise the outer pane is.
        side = active == 2 ? 2 : 3;
        ruler = session.GetPaneList(2);
    } else {
        if (!s->file1 || !s->file2)
            return;
        side = active == 2 ? 1 : 0;
        ruler = session.GetPaneList(active == 2 ? 2 : 1);
    }
    CListCtrlText3Ex* left = session.GetPaneList(pair == 1 ? 1 : 2);
    CListCtrlText3Ex* right = session.GetPaneList(pair == 1 ? 2 : 3);
    CResult* result = pair == 1 ? s->result12 : s->result23;
    if (!ruler || !left || !right || !result)
        return;
    // Block borders are shifted down past the column ruler and one pixel more: with a ruler 20
    // high, a border at 32 is drawn at 53.
    const int k = ruler->GetRulerHeight() + 1;
    int first = -1, last = -1;
    if (!vd::GetVisibleResultsRP(*s, pair, {left->GetTopIndex(), left->GetCountPerPage()},
                                 {right->GetTopIndex(), right->GetCountPerPage()}, first, last) ||
        first < 0)
        return;
    const int rowHeight = (side == 0 || side == 2 ? left : right)->GetItemHeight();
    const wxPen previous = dc.GetPen();
    dc.SetPen(*wxThePenList->FindOrCreatePen(kortaThemes::wxCol(Colours().textCompare.relationalLines), 1,
                                             wxPENSTYLE_SOLID));
    for (int n = first; n <= last; ++n) {
        // The call gets a copy, so the loop counter stays its own. After a failed call a negative
        // number ends the loop, while any other value skips just this block.
        int number = n;
        stChangeInfoTemp ci;
        if (vd::GetBlocksBorders(*s, result, side, number, ci, left->GetTopIndex(), right->GetTopIndex(), rowHeight))
            DrawLinkingLine(&dc, area, static_cast<int>(ci.From0) + k, static_cast<int>(ci.To0) + k,
                            static_cast<int>(ci.From1) + k, static_cast<int>(ci.To1) + k);
        else if (number < 0)
            break;
    }
    dc.SetPen(previous);
}

// A session that has no record yet paints nothing at all, whereas a null session still gets the
// ground and, if switched on, the band. The order matters: each layer covers the one before, so
// the figures must come last.
void CRelPane::PaintPane(wxDC& dc)
{
    // Without a session of text panes (the strip between a table session's grids) only the ground shows.
    if (m_pParentSession && !m_pParentSession->HasSessionRecord())
        return;
    const wxColour background = kortaThemes::wxCol(
        kortaThemes::ThemePropertyControl(kortaThemes::ThemePropertyControl::DEFAULT).color.background);
    dc.SetBackground(*wxTheBrushList->FindOrCreateBrush(background));
    dc.Clear();
    dc.SetPen(*wxTRANSPARENT_PEN);
    const wxSize size = GetClientSize();
    const int w = size.GetWidth(), h = size.GetHeight();
    vd::FillRow(dc, tagRECTVDX{0, 0, w - 1, h - 1}, background);
    const vd::stTextPaneState* s = m_pParentSession ? m_pParentSession->GetPaneState() : nullptr;
    if (m_bSwitchOn) {
        wxRect band(0, 0, w, h);
        if (s && s->threeWay) {
            // In a three-way compare the band is inset and stops above the panes' horizontal scroll bars.
            band.x = 2;
            // A strip 12 wide gets a band of 8, columns 2 to 9, with two free columns on each
            // side. At 5 or less only the left inset is kept: width 5 gives columns 2 to 4.
            band.width = w <= 5 ? w - 2 : w - 4;
            const int bar = m_pParentSession->GetHScrollBarHeight();
            // The full height stays when taking off the scroll bar would leave one row or less, so
            // the band's height cannot drop to zero or below here.
            if (h - bar > 1)
                band.height = h - bar;
        }
        vd::FillRow(dc, tagRECTVDX{band.x, band.y, band.x + band.width - 1, band.y + band.height - 1},
                    kortaThemes::wxCol(Colours().textCompare.activeSplitter3Way));
    }
    if (m_pParentSession)
        DrawFigures(dc, wxRect(0, 0, w, h));
}

void CRelPane::ApplyTheme()
{
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    SetBackgroundColour(face);
    for (wxWindow* child : GetChildren())
        child->SetBackgroundColour(face);
}

void CRelPane::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintPane(dc);
}

void CRelPane::OnResize(wxSizeEvent& event)
{
    ResizeControl();
    event.Skip();
}

void CRelPane::ResizeControl()
{
    if (!m_pParentSession || !m_pParentSession->HasSessionRecord() || m_iControlId == kRelPaneGitId)
        return;
    std::array<CVDButtonEx*, vd::kSplitButtonsPerStrip> buttons{};
    // Buttons are sorted into slots by window id, so the order in which the children were created
    // does not matter; other children are passed over.
    for (wxWindow* child : GetChildren())
        if (auto* button = dynamic_cast<CVDButtonEx*>(child); button && vd::SplitButtonSlotOfId(button->GetId()) >= 0)
            buttons[static_cast<std::size_t>(vd::SplitButtonSlotOfId(button->GetId()))] = button;
    // Placement needs the full set. A size event that arrives while some buttons do not exist yet
    // therefore changes nothing, and ResizeControl has to run again once they do.
    for (const CVDButtonEx* button : buttons)
        if (!button)
            return;
    // This one button's size stands for all of them in the layout.
    const CVDButtonEx* plain = buttons[vd::kSplitLTRD];
    vd::stSplitStrip strip;
    strip.width = GetClientSize().x;
    strip.height = GetClientSize().y;
    strip.buttonWidth = plain->GetSize().x;
    strip.buttonHeight = plain->GetSize().y;
    strip.sideBySide = m_pParentSession->PanesSideBySide();
    strip.style = m_pParentSession->GetSplitButtonStyle(m_iControlId == kRelPane23Id);
    strip.uprightGap = static_cast<int>(vd::VDScale(kUprightGap));
    strip.lyingGap = static_cast<int>(vd::VDScale(kLyingGap));
    const auto places = vd::PlaceSplitButtons(strip);
    for (std::size_t slot = 0; slot < places.size(); ++slot)
        if (places[slot].moved)
            buttons[slot]->Move(places[slot].x, places[slot].y);
}

void CRelPane::OnLeftDown(wxMouseEvent&)
{
    if (!m_pParentSession)
        return;
    // The capture brings the button release here even when the mouse has left the narrow strip.
    // With capture disabled m_bCaptured stays 0, so a press can still switch panes but its release
    // never moves the split.
    if (!m_bDisableCaptureMouse) {
        CaptureMouse();
        m_bCaptured = 1;
    }
    const vd::stTextPaneState* s = m_pParentSession->GetPaneState();
    if (s && s->mtw) {
        const bool pane12 = m_iControlId == kRelPane12Id;
        // The pane of pair 1 passes 1 and 1, any other relation pane 3 and 2.
        m_pParentSession->SwitchPanes(pane12 ? 1 : 3, pane12 ? 1 : 2);
    }
}

void CRelPane::OnLeftUp(wxMouseEvent&)
{
    if (!m_bCaptured)
        return;
    // Capture and flag are both given up before the session moves the split, so the move runs with
    // the drag already over.
    if (HasCapture())
        ReleaseMouse();
    m_bCaptured = 0;
    if (m_pParentSession)
        m_pParentSession->MoveRelPane(this, m_iControlId == kRelPaneGitId);
}

void CRelPane::OnMouseCaptureLost(wxMouseCaptureLostEvent& event)
{
    // The capture is already gone when this event arrives, so only the flag is reset and
    // ReleaseMouse is not called. A later button release then leaves the split where it is.
    m_bCaptured = 0;
    event.Skip();
}
