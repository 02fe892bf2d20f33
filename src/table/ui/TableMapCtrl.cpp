// The table session's difference map: painting its bands and walking the grids to a clicked row.
#include "table/ui/TableMapCtrl.h"

#include <algorithm>

#include <wx/dcbuffer.h>

#include "table/TableMapBands.h"
#include "table/TableMode.h"
#include "table/ui/TableCtrl.h"
#include "table/ui/TableGridSession.h"
#include "textview/ui/RowFill.h"
#include "themes/CompareColours.h"
#include "themes/ui/ToolkitThemeValues.h"

CTableMapCtrl::CTableMapCtrl(vdTableGridSession* pSession, wxWindow* parent)
    : wxWindow(parent, kTableMapId, wxDefaultPosition, wxSize(kWidth, -1), wxBORDER_NONE), m_pParentSession(pSession)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(wxSize(kWidth, -1));
    Bind(wxEVT_PAINT, &CTableMapCtrl::OnPaint, this);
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

void CTableMapCtrl::PaintMap(wxDC& dc)
{
    const kortaThemes::Theme* theme = vd::CurrentPaintTheme();
    const wxSize size = GetClientSize();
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
    if (m_bPaintedWithoutRows)
        return;
    const int half = size.GetWidth() / 2;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxTheBrushList->FindOrCreateBrush(kortaThemes::wxCol(c.tableCompare.differenceText.bg_)));
    // Equal rows and a side's missing rows are the map's ground already: only differences are drawn.
    for (const vd::stTableMapBand& b : vd::TableMapBands(*m_pParentSession->GetTableGrid(1)->Wrapper(), size.GetHeight())) {
        if (b.left == vd::MAP_DIFFERENT)
            dc.DrawRectangle(0, b.top, half, b.bottom - b.top);
        if (b.right == vd::MAP_DIFFERENT)
            dc.DrawRectangle(size.GetWidth() - half, b.top, half, b.bottom - b.top);
    }
}

void CTableMapCtrl::RepaintIfPaintedWithoutRows()
{
    if (m_bPaintedWithoutRows && ShowsRows())
        Refresh(false);
}

void CTableMapCtrl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintMap(dc);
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
    const int row = vd::TableMapRowAt(grid->RowCount(), GetClientSize().GetHeight(), event.GetY());
    if (row >= 0)
        grid->SetActiveCell(row, std::max(0, grid->GetActiveColumn()));
}
