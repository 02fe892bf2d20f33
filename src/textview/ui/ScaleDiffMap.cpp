// The scaled difference map: full paint, the moving page frame, the jump on a click and the switch of map kind.
#include "textview/ui/ScaleDiffMap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/menu.h>

#include "foundation/compare/ViewMode.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/ui/ToolkitColours.h"
#include "foundation/ui/WindowMessages.h"
#include "model/MainTextWrapper.h"
#include "textview/ScaleMap.h"
#include "textview/TextRow.h"
#include "textview/ui/InvalidateRequest.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "textview/ui/MapPageFrame.h"
#include "textview/ui/TextSideViewSession.h"
#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace {

// Past the end of the document inside the page frame.
const wxColour kPastEndGrey(127, 127, 127);
// The item of the map's context menu.
constexpr int kScrollableMapItem = 1;

// Passes false where CurrentPaintTheme passes its page flag, so the map keeps its screen colours
// even while pages are being drawn. The theme pointer handed on is null until the library exists.
const kortaThemes::Compare& MapColours()
{
    const kortaThemes::ThemeLibrary* library = kortaThemes::ThemeLibrary::GetPtr();
    return kortaThemes::GetCompare(library ? library->GetCurrent(false) : nullptr);
}

// Serves both as the cleared background and as the fallback for row classes without a colour of
// their own.
wxColour MatchColour() { return kortaThemes::wxCol(MapColours().textCompare.matchText.bg_); }

} // namespace

CScaleDiffMap::CScaleDiffMap(TextSideViewSession* pParentSession, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                             const wxSize& size, long style)
    : wxWindow(parent, id, pos, size, style, wxT("panel")), m_pParentSession(pParentSession)
{
    // wxAutoBufferedPaintDC in OnPaint requires this style. Together with the empty erase handler
    // below, it leaves all drawing to the paint event, so no erased background flashes between two
    // paints.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CScaleDiffMap::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_LEFT_DOWN, &CScaleDiffMap::OnLButtonDown, this);
    Bind(wxEVT_RIGHT_DOWN, &CScaleDiffMap::OnRMouseDown, this);
    Bind(wxEVT_MENU, &CScaleDiffMap::OnMenuCommand, this);
    Bind(wxEVT_SIZE, &CScaleDiffMap::OnResize, this);
    // Receives what PostInvalidate queues.
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_INVALIDATE_ITEM), &CScaleDiffMap::OnInvalidateItem, this);
}

// The constructor has already created the window, so this only places it and reports 1 in every
// case.
int CScaleDiffMap::Create(const wxRect& rect)
{
    SetSize(rect, wxSIZE_AUTO);
    return 1;
}

bool CScaleDiffMap::Show(bool show)
{
    // A map sits alone in a container of its own, which shows and hides with it.
    wxWindow* container = GetParent();
    // The container follows only when the map is its sole child; with siblings in it, hiding the
    // container would take them away too.
    if (container && container->GetChildren().GetCount() == 1)
        container->Show(show);
    return wxWindow::Show(show);
}

// Only the value 5 shows the map; any other number hides it. The result is the state asked for,
// not the previous one.
int CScaleDiffMap::ShowWindow(int nCmdShow)
{
    const bool show = nCmdShow == 5;
    Show(show);
    return show ? 1 : 0;
}

// The flags decide which map this is, and the left flag wins if both are set. A right map counts
// only in a three-way compare, as its pair 2-3 needs a third pane. On false, `side` keeps its
// defaults and callers must not use it. A true result also means that session and pane state were
// not null, which the callers rely on when they dereference them.
bool CScaleDiffMap::Side(stMapSide& side) const
{
    const vd::stTextPaneState* s = m_pParentSession ? m_pParentSession->GetPaneState() : nullptr;
    if (!s)
        return false;
    if (m_IsLeftScalableMap) {
        side = {1, 1, 1};
        return true;
    }
    if (m_IsRightScalableMap && s->threeWay) {
        side = {3, 2, 3};
        return true;
    }
    return false;
}

int CScaleDiffMap::GetVirtCount(unsigned char pair)
{
    const vd::stTextPaneState* s = m_pParentSession ? m_pParentSession->GetPaneState() : nullptr;
    return s ? vd::ScaleMapLineCount(*s, pair) : 0;
}

// Both outputs start as a match, so a caller that ignores the result still gets a paintable class.
// A result of 1 does not prove that there was data: it is also returned when the state or its text
// is missing.
int CScaleDiffMap::GetDiffInfo(double start, double end, int frameNumber, int& nLeft, int& nRight)
{
    nLeft = nRight = vd::kMapMatch;
    if (!m_pParentSession)
        return 0;
    const vd::stTextPaneState* s = m_pParentSession->GetPaneState();
    if (!s || !s->mtw)
        return 1;
    const int pair = vd::ScaleMapPair(frameNumber);
    const double count = vd::ScaleMapLineCount(*s, pair);
    TextSideViewSession* session = m_pParentSession;
    // The row class comes from the lines in the range, each classified in turn through the inner
    // callback, which asks the session whether a real line was merged.
    const int rowClass = vd::ScaleMapRowClass(start, end, count, [&](int line) {
        return vd::ScaleMapLineClass(*s, frameNumber, line,
                                     [&](int realLine) { return session->IsMergedLine(pair, frameNumber, realLine); });
    });
    nLeft = nRight = rowClass;
    return 1;
}

// Rows past the end of the text are grey only if the caller asks for it: setViewRgnText does for
// the rows it restores, DrawScaleMap does not, so there they look like matches.
wxColour CScaleDiffMap::ClassColour(int rowClass, bool pastEndGrey) const
{
    const kortaThemes::Compare& c = MapColours();
    switch (rowClass) {
    case vd::kMapDifference:
        return korta_util::GetContrastingShade(kortaThemes::wxCol(c.textCompare.differenceText.bg_));
    case vd::kMapMerged: return kortaThemes::wxCol(c.textCompare.mergedBlockBackground);
    case vd::kMapPastEnd: return pastEndGrey ? kPastEndGrey : MatchColour();
    default: return MatchColour();
    }
}

void CScaleDiffMap::FillRows(wxDC& dc, const tagRECTVDX& rect, int y, int rows, int rowClass, int half,
                             bool pastEndGrey) const
{
    // rect.right is inclusive, hence the right + 1. For a width of 21, right is 20 and mid 10: the
    // left half covers columns 0 to 9, the right half 10 to 20, with no gap or overlap. The middle
    // is taken from right alone, so rect must start at column 0.
    const int left = static_cast<int>(rect.left), right = static_cast<int>(rect.right), mid = right / 2;
    const int from = half == 2 ? mid : left, to = half == 1 ? mid : right + 1;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxTheBrushList->FindOrCreateBrush(ClassColour(rowClass, pastEndGrey)));
    dc.DrawRectangle(from, static_cast<int>(rect.top) + y, to - from, rows);
}

void CScaleDiffMap::DrawScaleMap(double lines, wxDC* pDC, const tagRECTVDX& rect, unsigned char frameNumber)
{
    if (!pDC)
        return;
    const int height = static_cast<int>(rect.bottom - rect.top);
    const double c = vd::ScaleMapLinesPerPixel(lines, height);
    // Both halves of a row share its class, and neighbouring rows mostly do too: one fill per run of rows
    // instead of two lines per pixel row.
    constexpr int kNoRun = std::numeric_limits<int>::min(); // no class has it, the past-end class included
    // The loop makes one pass beyond the last row, where rowClass stays kNoRun and so flushes the
    // final run. Classes A A B B A at height 5 give fills at y = 2, 4 and 5. At height 0 the
    // single pass matches the initial kNoRun and nothing is drawn.
    int runStart = 0, runClass = kNoRun;
    for (int y = 0; y <= height; ++y) {
        int rowClass = kNoRun;
        if (y < height) {
            int nLeft = 0, nRight = 0;
            GetDiffInfo(std::ceil(c * y), std::ceil(c * (y + 1)), frameNumber, nLeft, nRight);
            rowClass = nLeft;
        }
        if (rowClass == runClass)
            continue;
        if (runClass != kNoRun)
            FillRows(*pDC, rect, runStart, y - runStart, runClass, 0, false);
        runStart = y;
        runClass = rowClass;
    }
}

// Works incrementally: it refills only the rows under the remembered frame, then draws the new
// one, so following a scroll needs no full paint. It returns early without touching the remembered
// frame when a file or list is missing or a show filter is on.
void CScaleDiffMap::setViewRgnText(wxDC* pDC)
{
    stMapSide side;
    if (!Side(side))
        return;
    const vd::stTextPaneState& s = *m_pParentSession->GetPaneState();
    const bool otherFile = (s.viewMode == VD_VIEW_PAIR12 || !s.threeWay) ? s.file1 : s.file3;
    if (!s.file2 || !otherFile || s.showFilter != 0)
        return;
    CListCtrlText3Ex* own = m_pParentSession->GetPaneList(side.ownPane);
    if (!own || !m_pParentSession->GetPaneList(2))
        return;

    std::unique_ptr<wxClientDC> clientDC;
    if (!pDC) {
        clientDC = std::make_unique<wxClientDC>(this);
        pDC = clientDC.get();
    }
    wxDC& dc = *pDC;
    const wxSize size = GetClientSize();
    const tagRECTVDX rect{0, 0, size.GetWidth() - 1, size.GetHeight() - 1};
    const double lines = vd::ScaleMapLineCount(s, side.pair);
    const double c = vd::ScaleMapLinesPerPixel(lines, static_cast<int>(rect.bottom - rect.top));
    // The page is read from the list of the map's outer pane: pane 1 for the left map, pane 3 for
    // the right.
    const vd::stScaleMapFrame frame = vd::ScaleMapFrame(own->GetTopIndex(), own->GetCountPerPage(), c);

    // The rows under the old frame get their classes back.
    auto restore = [&](double from, double to, bool rightHalf) {
        // Both ends are included: a frame from 10 to 14 refills five rows. Before the first frame
        // both bounds are 0, so just row 0 is refilled.
        for (int y = static_cast<int>(from); y <= static_cast<int>(to); ++y) {
            int nLeft = 0, nRight = 0;
            GetDiffInfo(c * y, c * (y + 1), side.frameNumber, nLeft, nRight);
            FillRows(dc, rect, y, 1, rightHalf ? nRight : nLeft, rightHalf ? 2 : 1, true);
        }
    };
    // Must run before the members below are overwritten, as they are the only record of where the
    // old frame stands, and before the new frame is drawn, as the two may overlap.
    restore(from_line, to_line, false);
    restore(from_line_P, to_line_P, true);

    from_line = from_line_P = frame.from;
    to_line = to_line_P = frame.to;
    const int left = static_cast<int>(rect.left) + 1, right = static_cast<int>(rect.right) - 1;
    const int top = static_cast<int>(rect.top) + frame.from, bottom = static_cast<int>(rect.top) + frame.to;
    vd::DrawMapPageFrame(dc, left, top, right, bottom);
}

void CScaleDiffMap::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintMap(dc);
}

void CScaleDiffMap::PaintMap(wxDC& dc)
{
    stMapSide side;
    const bool mine = Side(side);
    const vd::stTextPaneState* s = mine ? m_pParentSession->GetPaneState() : nullptr;
    // Nothing at all is painted while the session has nothing to show.
    if (!s || !s->mtw || !s->mtw->GetInited() || s->showFilter != 0 || !m_pParentSession->GetPaneList(2) ||
        !m_pParentSession->GetPaneList(side.ownPane))
        return;
    const wxColour match = MatchColour();
    // Clearing also covers the bottom pixel row, which DrawScaleMap leaves out: its height is
    // rect.bottom - rect.top, one less than the client height.
    dc.SetBackground(*wxTheBrushList->FindOrCreateBrush(match));
    dc.Clear();
    dc.SetPen(*wxTRANSPARENT_PEN);
    const wxSize size = GetClientSize();
    const tagRECTVDX rect{0, 0, size.GetWidth() - 1, size.GetHeight() - 1};
    const bool filesSet = side.frameNumber == 1 ? (s->file1 && s->file2) : (s->file3 && s->file2);
    if (filesSet) {
        DrawScaleMap(vd::ScaleMapLineCount(*s, side.pair), &dc, rect, static_cast<unsigned char>(side.frameNumber));
    } else {
        dc.SetBrush(*wxTheBrushList->FindOrCreateBrush(match));
        dc.DrawRectangle(0, 0, size.GetWidth() - 1, size.GetHeight() - 1);
    }
    // Comes last so that the frame lies over the rows, and uses the paint's own DC so that both
    // reach the screen together.
    setViewRgnText(&dc);
}

// A click picks a pane by the half it hits and a row by its height. It activates that pane and
// pair, scrolls the pair to the row, selects it, and finally moves the frame.
void CScaleDiffMap::OnLButtonDown(wxMouseEvent& event)
{
    stMapSide side;
    if (!Side(side)) {
        event.Skip();
        return;
    }
    const vd::stTextPaneState& s = *m_pParentSession->GetPaneState();
    if (!s.mtw || !s.mtw->GetInited())
        return;
    const wxSize size = GetClientSize();
    const int right = size.GetWidth() - 1, bottom = size.GetHeight() - 1;
    // With a width of 21, right / 2 is 10: x = 10 still belongs to the left half, x = 11 to the
    // right.
    const bool rightHalf = event.GetX() > right / 2;
    int clicked = 1, partner = 2;
    if (side.frameNumber == 1) {
        clicked = rightHalf ? 2 : 1;
        partner = rightHalf ? 1 : 2;
    } else {
        clicked = rightHalf ? 3 : 2;
        partner = rightHalf ? 2 : 3;
    }
    if (m_pParentSession->GetActiveView() != clicked || s.viewMode != side.pair)
        m_pParentSession->SwitchPanes(clicked, side.pair);

    CListCtrlText3Ex* clickedList = m_pParentSession->GetPaneList(clicked);
    CListCtrlText3Ex* partnerList = m_pParentSession->GetPaneList(partner);
    // Tested after the switch, so a click under a show filter still changes the active pane and
    // pair but does not jump.
    if (s.showFilter != 0 || !clickedList || !partnerList)
        return;
    const int lines = vd::ScaleMapLineCount(s, side.pair);
    if (lines <= 0)
        return;
    const int row = vd::ScaleMapJumpRow(event.GetY(), 0, bottom, lines);
    clickedList->EnsureVisible(row, 1, 0);
    m_pParentSession->SetBottomLine(clicked, row);
    m_pParentSession->SetBottomLine(partner, row);

    // The row becomes the selected line of the pair's panes, of all three when they scroll together.
    int panes[3] = {1, 2, 0};
    // A 0 marks an unused slot. Three-way panes that scroll together give 1, 2, 3; otherwise pair
    // 2-3 gives 3, 2 and pair 1-2 stays 1, 2.
    if (s.threeWay) {
        if (m_pParentSession->SyncVerticalScroll())
            panes[2] = 3;
        else if (side.pair == 2)
            panes[0] = 3;
    }
    for (int pane : panes) {
        CListCtrlText3Ex* list = pane ? m_pParentSession->GetPaneList(pane) : nullptr;
        if (!list)
            continue;
        list->SelectSingleLine(static_cast<unsigned>(row), 0, true, false);
        list->EnsureVisible(row, 1, 0);
        list->Refresh(true);
    }
    m_pParentSession->UpdateRelPanes();
    // The lists have moved by now, so the frame is computed from their new top row and drawn
    // directly, without waiting for a paint event.
    setViewRgnText(nullptr);
}

// Windows with any other id get no menu. PopupMenu returns only once the menu is closed, so the
// menu can live on the stack; the choice arrives in OnMenuCommand.
void CScaleDiffMap::OnRMouseDown(wxMouseEvent& event)
{
    if (GetId() != kLeftScaleMapId && GetId() != kRightScaleMapId)
        return;
    wxMenu menu;
    menu.Append(kScrollableMapItem, _("Scrollable Map"));
    PopupMenu(&menu, event.GetPosition());
}

void CScaleDiffMap::OnMenuCommand(wxCommandEvent& event)
{
    if (event.GetId() == kScrollableMapItem)
        OnScalescroll();
}

void CScaleDiffMap::OnScalescroll()
{
    // ToggleScaledMap replaces the maps, so nothing of this window is used after the call.
    if (m_pParentSession)
        m_pParentSession->ToggleScaledMap();
}

void CScaleDiffMap::OnResize(wxSizeEvent& event)
{
    // The number of lines per pixel depends on the height, so every row may change its class and
    // repainting just the newly exposed area would not do.
    Refresh(true);
    event.Skip();
}

// Posting defers the work to the event loop, so the caller continues before anything is shown,
// hidden or repainted.
void CScaleDiffMap::PostInvalidate(int flags)
{
    korta_util::PostMessage(this, vdxWM_INVALIDATE_ITEM, static_cast<unsigned long long>(flags), 0);
}

void CScaleDiffMap::OnInvalidateItem(wxCommandEvent& event)
{
    // Acts only when the event yields flags; otherwise the message is dropped.
    if (const auto flags = vd::TakeInvalidateFlags(event))
        vd::ApplyInvalidateAndShowFlags(*this, *flags);
}
