// The bottom grids of a table session: under the sides, one row each, the active row of side 1 and side 2 cell
// by cell in the columns of the grid above, so a long row can be read whole while the grids stand elsewhere.
#include "foundation/compare/PaneNumbers.h"
#include "table/ui/TableCtrl.h"

#include <algorithm>

#include "foundation/services/AppServices.h"
#include "table/TableMode.h"
#include "table/ui/TableCompareFrm.h"
#include "table/ui/TableGridSession.h"
#include "table/ui/TableRowPainter.h"
#include "textview/ui/RowFill.h"
#include "themes/CompareColours.h"
#include "themes/ui/ToolkitThemeValues.h"

wxSize CTableCtrl::DoGetBestSize() const
{
    // A bottom grid is one row high, its panel adds the sideways bar.
    if (IsBottomGrid())
        return wxSize(kMinGridSide, std::max(1, m_nItemHeight) + 1);
    return wxSize(kMinGridSide, kMinGridSide);
}

CTableCtrl* CTableCtrl::SideGrid() const
{
    return IsBottomGrid() && m_pParentSession ? m_pParentSession->GetTableGrid(vd::OneBasedOf(Side())) : nullptr;
}

vd::stTableGridGeometry CTableCtrl::BottomGeometry() const
{
    CTableCtrl* side = SideGrid();
    vd::stTableGridGeometry g = side ? side->GridGeometry() : vd::stTableGridGeometry();
    // The one row shown stands at the top, without a header band, at this grid's own sideways place.
    g.headerHeight = 0;
    g.rowHeight = m_nItemHeight;
    g.topIndex = std::max(0, GetActiveRow());
    g.offset = m_iScrolledColumnOffsetInPixels;
    return g;
}

bool CTableCtrl::BottomRowPaint(stTableRowPaint& p)
{
    CTableCtrl* side = SideGrid();
    const kortaThemes::Theme* theme = vd::CurrentPaintTheme();
    const kortaThemes::Compare* colours = theme ? &kortaThemes::GetCompare(theme) : nullptr;
    const int row = GetActiveRow();
    if (!side || !colours || !Wrapper() || row < 0 || row >= Shown().RowCount() || m_nItemHeight <= 0)
        return false;
    p.wrapper = Wrapper();
    p.changed = &side->m_changed;
    p.shown = &Shown();
    p.colours = colours;
    p.side = Side();
    p.item = row;
    p.activeRow = row;
    p.activeColumn = GetActiveColumn();
    p.geometry = GridGeometry();
    p.rc = tagRECTVDX{0, 0, GetClientSize().GetWidth() - 1, m_nItemHeight - 1};
    p.keptLayouts = m_bPaintKeptLayouts;
    return true;
}

void CTableCtrl::PaintBottom(wxDC& dc)
{
    const kortaThemes::Theme* theme = vd::CurrentPaintTheme();
    const kortaThemes::Compare* colours = theme ? &kortaThemes::GetCompare(theme) : nullptr;
    dc.SetBackground(*wxTheBrushList->FindOrCreateBrush(colours ? TableGridBackground(*colours) : GetBackgroundColour()));
    dc.Clear();
    stTableRowPaint p;
    if (!BottomRowPaint(p))
        return;
    dc.SetFont(GetFont());
    if (LimitToPaintPart(p))
        PaintTableRow(dc, p);
}

CTableCtrl::stBottomShown CTableCtrl::BottomShown() const
{
    const vd::stTableGridGeometry g = GridGeometry();
    return stBottomShown{GetActiveRow(), GetActiveColumn(), g.numberWidth, GetClientSize(), g.widths};
}

void CTableCtrl::ScrollBottomTo(int offset) { MoveBottom(offset, true); }

void CTableCtrl::MoveBottom(int offset, bool contentChanged)
{
    CTableCtrl* side = SideGrid();
    if (!side)
        return;
    const vd::stTableGridGeometry g = GridGeometry();
    const int total = vd::TotalColumnsWidth(g.widths);
    const int area = std::max(0, GetClientSize().GetWidth() - g.numberWidth);
    const int before = m_iScrolledColumnOffsetInPixels;
    m_iScrolledColumnOffsetInPixels = std::clamp(offset, 0, std::max(0, total - area));
    // Both bottom grids share one bar: the panel holding them.
    if (auto* panel = dynamic_cast<vdxTableCompareFrm*>(GetParent()); panel && Side() == 0)
        panel->UpdateSideScroll(total, area, m_iScrolledColumnOffsetInPixels);
    // The same row, columns and cells: repainted only where a sideways move brought cells into view.
    stBottomShown shown = BottomShown();
    if (!contentChanged && shown == m_bottomShown &&
        (m_iScrolledColumnOffsetInPixels == before || ShiftPage(m_iScrolledColumnOffsetInPixels - before)))
        return;
    m_bottomShown = std::move(shown);
    Refresh(false);
}

void CTableCtrl::UpdateBottomGrids(bool contentChanged) const
{
    if (!m_pParentSession)
        return;
    for (int n = 1; n <= 2; ++n) {
        CTableCtrl* bottom = m_pParentSession->GetTableBottomGrid(n);
        CTableCtrl* side = m_pParentSession->GetTableGrid(n);
        if (!bottom || !side)
            continue;
        // Unless told to keep their own place, the bottom grids follow the grids sideways.
        bottom->MoveBottom(vd::TextViewSettings().m_bUseBSyncScroll ? side->m_iScrolledColumnOffsetInPixels
                                                                    : bottom->m_iScrolledColumnOffsetInPixels,
                           contentChanged);
    }
}
