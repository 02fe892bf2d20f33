// The table session's difference map: painting its bands and the active side's page, and walking the grids to a
// clicked row.
#include "table/ui/TableMapCtrl.h"

#include <cairo.h>

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/graphics.h>

#include "foundation/services/AppServices.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/ToolkitColours.h"
#include "foundation/ui/SurfacePixels.h"
#include "table/TableMapBands.h"
#include "table/TableMode.h"
#include "table/TableShownItems.h"
#include "table/TableWrapper.h"
#include "table/ui/TableCtrl.h"
#include "table/ui/TableGridSession.h"
#include "textview/ui/MapPageFrame.h"
#include "textview/ui/RowFill.h"
#include "themes/CompareColours.h"
#include "themes/ui/ToolkitThemeValues.h"

CTableMapCtrl::CTableMapCtrl(vdTableGridSession* pSession, wxWindow* parent, bool bScaled)
    : wxWindow(parent, bScaled ? kTableScaleMapId : kTableMapId, wxDefaultPosition,
               wxSize(static_cast<int>(vd::VDScale(kWidth)), -1), wxBORDER_NONE | (bScaled ? 0 : wxVSCROLL)),
      m_pParentSession(pSession), m_bScaled(bScaled)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(wxSize(MapWidth(), -1));
    if (!bScaled)
        SetScrollbar(wxVERTICAL, 0, 1, 1);
    Bind(wxEVT_PAINT, &CTableMapCtrl::OnPaint, this);
    Bind(wxEVT_SCROLLWIN_TOP, &CTableMapCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_BOTTOM, &CTableMapCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_LINEUP, &CTableMapCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_LINEDOWN, &CTableMapCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_PAGEUP, &CTableMapCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_PAGEDOWN, &CTableMapCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_THUMBTRACK, &CTableMapCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &CTableMapCtrl::OnScroll, this);
    Bind(wxEVT_LEFT_DOWN, &CTableMapCtrl::OnLeftDown, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        Refresh(false);
        e.Skip();
    });
}

bool CTableMapCtrl::ShowsRows() const
{
    const CTableCtrl* grid = m_pParentSession ? m_pParentSession->GetTableGrid(1) : nullptr;
    // A filtered view no longer has one grid row for each map row: the map would point at rows not shown.
    return grid && grid->Wrapper() && grid->Shown().Filter() == 0;
}

namespace {

// Each half's difference boxes, a run of touching bands as one box: a rectangle per band cost more than the
// map's pixels.
std::vector<wxRect> DifferenceBoxes(const std::vector<vd::stTableMapBand>& bands, const wxSize& size)
{
    const int half = size.GetWidth() / 2;
    std::vector<wxRect> boxes;
    for (const bool left : {true, false}) {
        const int x = left ? 0 : size.GetWidth() - half;
        std::size_t open = boxes.size();
        for (const vd::stTableMapBand& b : bands) {
            if ((left ? b.left : b.right) != vd::MAP_DIFFERENT)
                continue;
            if (open < boxes.size() && boxes[open].GetBottom() + 1 >= b.top) {
                boxes[open].height = std::max(boxes[open].height, b.bottom - boxes[open].y);
                continue;
            }
            open = boxes.size();
            boxes.emplace_back(x, b.top, half, b.bottom - b.top);
        }
    }
    return boxes;
}

// The boxes written straight into the picture's pixels where its context lets them be; false, with nothing
// written, where it does not.
bool FillInMemory(wxDC& dc, const wxColour& colour, const std::vector<wxRect>& boxes)
{
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    auto* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
    if (!cr)
        return false;
    cairo_save(cr);
    cairo_set_source_rgba(cr, colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0,
                          colour.Alpha() / 255.0);
    const bool filled = vd::FillBoxesInMemory(cr, boxes);
    cairo_restore(cr);
    return filled;
}

} // namespace

void CTableMapCtrl::PaintMap(wxDC& dc, bool bandByBand)
{
    const kortaThemes::Theme* theme = vd::CurrentPaintTheme();
    // A bar laid over the map takes none of the map's own width.
    const wxSize size(std::min(GetClientSize().GetWidth(), static_cast<int>(vd::VDScale(kWidth))),
                      GetClientSize().GetHeight());
    if (!theme) {
        dc.SetBackground(*wxTheBrushList->FindOrCreateBrush(GetBackgroundColour()));
        dc.Clear();
        return;
    }
    const kortaThemes::Compare& c = kortaThemes::GetCompare(theme);
    const wxColour blank = kortaThemes::wxCol(c.tableCompare.matchText.bg_);
    dc.SetBackground(*wxTheBrushList->FindOrCreateBrush(blank));
    dc.Clear();
    m_bPaintedWithoutRows = !ShowsRows();
    m_paintedPage = {};
    if (m_bPaintedWithoutRows) {
        m_bScrolledOffPage = false; // the next rows start at their page
        return;
    }
    // Equal rows and a side's missing rows are the map's ground already: only differences are drawn.
    FollowWithGridTop();
    const CTableWrapper& w = *m_pParentSession->GetTableGrid(1)->Wrapper();
    const std::vector<vd::stTableMapBand> bands = Scaled() ? vd::TableMapBands(w, size.GetHeight())
                                                           : vd::TableMapGridBands(w, GridRowHeight(), m_gridTop,
                                                                                   size.GetHeight());
    // The marks take the difference colour a shade apart, as the text maps do: brighter on a dark theme, where the
    // plain colour barely stands off the ground.
    const wxColour different = korta_util::GetContrastingShade(kortaThemes::wxCol(c.tableCompare.differenceText.bg_));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxTheBrushList->FindOrCreateBrush(different));
    if (bandByBand) {
        const int half = size.GetWidth() / 2;
        for (const vd::stTableMapBand& b : bands) {
            if (b.left == vd::MAP_DIFFERENT)
                dc.DrawRectangle(0, b.top, half, b.bottom - b.top);
            if (b.right == vd::MAP_DIFFERENT)
                dc.DrawRectangle(size.GetWidth() - half, b.top, half, b.bottom - b.top);
        }
    } else if (const std::vector<wxRect> boxes = DifferenceBoxes(bands, size); !FillInMemory(dc, different, boxes)) {
        for (const wxRect& box : boxes)
            dc.DrawRectangle(box);
    }
    // The frame stands on the map's outer columns, clear of the halves' differences.
    const vd::stTableMapPage page = m_paintedPage = Page();
    if (page.bottom > page.top)
        vd::DrawMapPageFrame(dc, 0, page.top, size.GetWidth() - 1, page.bottom - 1);
}

bool CTableMapCtrl::PageRows(int& rows, int& first, int& last) const
{
    if (!ShowsRows())
        return false;
    const CTableMode* tm = m_pParentSession->GetTableGridMode();
    CTableCtrl* grid = m_pParentSession->GetTableGrid(tm && tm->m_nActiveView == 2 ? 2 : 1);
    if (!grid || grid->RowCount() <= 0)
        return false;
    // The active side's page, in aligned rows: rows hidden by hand are not in the grid but are on the map.
    const vd::TableShownItems& shown = grid->Shown();
    const int top = grid->GetTopIndex();
    rows = grid->Wrapper()->GetVirtualRowCount();
    first = shown.AlignedRow(top);
    last = shown.AlignedRow(std::min(grid->RowCount(), top + std::max(1, grid->GetCountPerPage())) - 1);
    return true;
}

int CTableMapCtrl::GridRowHeight() { return static_cast<int>(vd::VDScale(kGridRowHeight)); }

bool CTableMapCtrl::FollowWithGridTop()
{
    int rows = 0, first = 0, last = 0;
    if (Scaled() || !PageRows(rows, first, last) || m_bScrolledOffPage)
        return false;
    const int top = vd::TableMapGridTop(rows, GetClientSize().GetHeight() / GridRowHeight(), m_gridTop, first, last);
    const bool moved = top != m_gridTop;
    m_gridTop = top;
    return moved;
}

vd::stTableMapPage CTableMapCtrl::Page() const
{
    int rows = 0, first = 0, last = 0;
    if (!PageRows(rows, first, last))
        return {};
    if (!Scaled())
        return vd::TableMapGridPage(GridRowHeight(), m_gridTop, first, last);
    return vd::TableMapPage(rows, GetClientSize().GetHeight(), first, last);
}

void CTableMapCtrl::FollowPage()
{
    // The grids' page moved: the map grid goes back to showing it.
    m_bScrolledOffPage = false;
    const bool moved = FollowWithGridTop();
    const vd::stTableMapPage page = Page();
    if (moved || page.top != m_paintedPage.top || page.bottom != m_paintedPage.bottom)
        Refresh(false);
}

void CTableMapCtrl::RepaintIfPaintedWithoutRows()
{
    if (m_bPaintedWithoutRows && ShowsRows())
        Refresh(false);
}

void CTableMapCtrl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // Painted in a picture of its own, whose pixels the boxes can be written into.
    m_paintBuffer.Paint(*this, dc, [this](wxDC& picture) { PaintMap(picture); });
    // The bar changes the map's size: not inside the paint.
    CallAfter([this] { UpdateScrollBar(); });
}

bool CTableMapCtrl::GridRows(int& rows, int& visible) const
{
    int first = 0, last = 0;
    if (Scaled() || !PageRows(rows, first, last))
        return false;
    visible = std::max(1, GetClientSize().GetHeight() / GridRowHeight());
    return true;
}

int CTableMapCtrl::MapWidth() const
{
    int rows = 0, visible = 0;
    const int own = static_cast<int>(vd::VDScale(kWidth));
    return GridRows(rows, visible) && rows > visible ? own + vd::TextViewSettings().m_nVSrollWidth : own;
}

void CTableMapCtrl::UpdateScrollBar()
{
    int rows = 0, visible = 0;
    // The scaled map has no bar: every row is in its height.
    if (!m_bScaled) {
        if (GridRows(rows, visible) && rows > visible) {
            if (GetScrollPos(wxVERTICAL) != m_gridTop || GetScrollRange(wxVERTICAL) != rows ||
                GetScrollThumb(wxVERTICAL) != visible)
                SetScrollbar(wxVERTICAL, m_gridTop, visible, rows);
        } else if (GetScrollRange(wxVERTICAL) > GetScrollThumb(wxVERTICAL)) {
            SetScrollbar(wxVERTICAL, 0, 1, 1);
        }
    }
    const int width = MapWidth();
    if (GetMinSize().GetWidth() != width) {
        SetMinSize(wxSize(width, -1));
        // The host takes the map's width: the host's own parent lays it out anew.
        InvalidateBestSize();
        wxWindow* host = GetParent();
        if (host && host->GetParent() && !host->IsTopLevel())
            host->GetParent()->Layout();
        else if (host)
            host->Layout();
    }
}

void CTableMapCtrl::OnScroll(wxScrollWinEvent& event)
{
    int rows = 0, visible = 0;
    if (event.GetOrientation() != wxVERTICAL || !GridRows(rows, visible))
        return;
    const wxEventType type = event.GetEventType();
    int top = m_gridTop;
    if (type == wxEVT_SCROLLWIN_TOP)
        top = 0;
    else if (type == wxEVT_SCROLLWIN_BOTTOM)
        top = rows;
    else if (type == wxEVT_SCROLLWIN_LINEUP)
        top -= 1;
    else if (type == wxEVT_SCROLLWIN_LINEDOWN)
        top += 1;
    else if (type == wxEVT_SCROLLWIN_PAGEUP)
        top -= visible;
    else if (type == wxEVT_SCROLLWIN_PAGEDOWN)
        top += visible;
    else
        top = event.GetPosition();
    top = std::clamp(top, 0, std::max(0, rows - visible));
    if (top == m_gridTop)
        return;
    m_gridTop = top;
    m_bScrolledOffPage = true;
    SetScrollPos(wxVERTICAL, m_gridTop);
    Refresh(false);
}

void CTableMapCtrl::OnLeftDown(wxMouseEvent& event)
{
    event.Skip();
    if (!ShowsRows())
        return;
    CTableMode* tm = m_pParentSession->GetTableGridMode();
    CTableCtrl* grid = m_pParentSession->GetTableGrid(tm && tm->m_nActiveView == 2 ? 2 : 1);
    if (!tm || !grid)
        return;
    const int row = Scaled() ? vd::TableMapRowAt(grid->RowCount(), GetClientSize().GetHeight(), event.GetY())
                             : vd::TableMapGridRowAt(grid->RowCount(), GridRowHeight(), m_gridTop, event.GetY());
    if (row >= 0)
        grid->SetActiveCell(row, std::max(0, grid->GetActiveColumn()));
}
