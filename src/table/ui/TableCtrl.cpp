// The table grid of one side: virtual painting of the page, the header band, sideways and vertical scrolling
// shared with the other side, the active cell by mouse and keys, and the shared column widths.
#include "table/ui/TableCtrl.h"

#include <algorithm>
#include <cstdlib>

#include <wx/dcbuffer.h>
#include <wx/tooltip.h>

#include "foundation/compare/PaneNumbers.h"
#include "table/TableIgnoreOptions.h"
#include "table/TableMode.h"
#include "table/TableNavigation.h"
#include "table/TableViewMap.h"
#include "table/TableWrapper.h"
#include "table/ui/TableCompareFrm.h"
#include "table/ui/TableGridSession.h"
#include "table/ui/TableHeaderCtrl.h"
#include "table/ui/TableRowPainter.h"
#include "textview/ui/RowFill.h"
#include "themes/CompareColours.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "widgets/ui/DropTarget.h"

namespace {

// The widest content a column is fitted to: a longer cell would push every other column off the screen.
constexpr int kMaxAutoWidth = 600;

const kortaThemes::Compare* PaintColours()
{
    const kortaThemes::Theme* theme = vd::CurrentPaintTheme();
    return theme ? &kortaThemes::GetCompare(theme) : nullptr;
}

} // namespace

CTableCtrl::CTableCtrl(vdTableGridSession* pSession, unsigned char ucFrameId, wxWindow* parent, int id)
    : CListCtrlWnd(2, parent, id, wxDefaultPosition, wxDefaultSize, 0), m_pParentSession(pSession)
{
    SetFrameID(ucFrameId);
    m_ucActiveFileNum = ucFrameId == 8 || ucFrameId == 10 ? 1 : 0;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    const bool sideGrid = id == kTableGrid1Id || id == kTableGrid2Id;
    if (sideGrid) {
        m_pHeaderND = new CTableHeaderCtrl(id == kTableGrid1Id ? 11 : 13, this);
        m_pHeaderT = new CTableHeaderCtrl(id == kTableGrid1Id ? 12 : 14, this);
        m_pHeaderND->Raise();
        // A file dropped on a side's grid loads into that side, as one dropped on its path box does.
        SetDropTarget(new vdxDropTarget(vd::OneBasedOf(Side()), korta_util::TABLE_CTRL));
    }
    Bind(wxEVT_PAINT, &CTableCtrl::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_SIZE, &CTableCtrl::OnResize, this);
    Bind(wxEVT_LEFT_DOWN, &CTableCtrl::OnLButtonDown, this);
    Bind(wxEVT_MOTION, &CTableCtrl::OnMouseMove, this);
    Bind(wxEVT_MOUSEWHEEL, &CTableCtrl::OnMouseWheel, this);
    Bind(wxEVT_KEY_DOWN, &CTableCtrl::OnKeyDown, this);
    Bind(wxEVT_RIGHT_UP, &CTableCtrl::OnRightUp, this);
    Bind(wxEVT_CONTEXT_MENU, &CTableCtrl::OnContextMenu, this);
    Bind(wxEVT_LEFT_DCLICK, &CTableCtrl::OnLeftDClick, this);
    Bind(wxEVT_MENU, &CTableCtrl::OnMenuItem, this, kTableMenuCopyColumns, kTableMenuCutColumns);
    for (wxEventType type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN,
                             wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK,
                             wxEVT_SCROLLWIN_THUMBRELEASE})
        Bind(wxEventTypeTag<wxScrollWinEvent>(type), &CTableCtrl::OnVScroll, this);
    // The base's construction has reset the list already; the font gives the rows their height.
    if (const kortaThemes::Compare* c = PaintColours())
        SetFontNew(kortaThemes::GetWxFont(c->tableCompare.font), 0);
    else
        SetFontNew(GetFont(), 0);
}

void CTableCtrl::ZeroVariables()
{
    CListCtrlWnd::ZeroVariables();
    m_mouseWheelScrollLines = 0;
    m_iHeaderScrollPos = 0;
    m_iScrolledColumnOffsetInPixels = 0;
}

const CTableWrapper* CTableCtrl::Wrapper() const
{
    CTableMode* tm = m_pParentSession ? m_pParentSession->GetTableGridMode() : nullptr;
    if (!tm || (m_pParentSession->IsTableGridBusy() && !m_bTakingResult) || !tm->m_TableWrapper.IsInited())
        return nullptr;
    return &tm->m_TableWrapper;
}

const vd::TableShownItems& CTableCtrl::Shown() const
{
    static const vd::TableShownItems kNone;
    CTableMode* tm = m_pParentSession ? m_pParentSession->GetTableGridMode() : nullptr;
    return tm && Wrapper() ? tm->m_shown : kNone;
}

CTableCtrl* CTableCtrl::OtherGrid() const
{
    return m_pParentSession ? m_pParentSession->GetTableGrid(Side() == 0 ? 2 : 1) : nullptr;
}

vd::stTableGridGeometry CTableCtrl::GridGeometry() const
{
    if (IsBottomGrid())
        return BottomGeometry();
    vd::stTableGridGeometry g;
    g.headerHeight = m_pHeaderT ? m_pHeaderT->GetSize().GetHeight() : 0;
    g.rowHeight = m_nItemHeight;
    g.topIndex = const_cast<CTableCtrl*>(this)->GetTopIndex();
    g.numberWidth = m_pHeaderND ? m_pHeaderND->GetClientSize().GetWidth() : 0;
    g.offset = m_iScrolledColumnOffsetInPixels;
    if (m_pHeaderT)
        g.widths = m_pHeaderT->Widths();
    return g;
}

void CTableCtrl::UpdateCountPerPage()
{
    if (IsBottomGrid()) {
        m_nCountPerPage = 1;
        return;
    }
    const int header = m_pHeaderT ? m_nItemHeight : 0;
    m_nCountPerPage = m_nItemHeight > 0 ? std::max(0, (GetClientSize().GetHeight() - header) / m_nItemHeight) : 0;
    if (m_i64TotalCount <= 0)
        return;
    // Counting the rows again repaints the grid whole; a layout that changed neither the page nor the bar (the
    // session laid out anew at the size it has) leaves the rows as they are painted.
    if (IsItemsRemoved() == 0 && CountedPage() == m_countedPage)
        return;
    SetItemCountEx(0, static_cast<int>(m_i64TotalCount), false, 1, 0);
    m_countedPage = CountedPage();
}

int CTableCtrl::VerticalThumb() const
{
    return IsBottomGrid() ? CListCtrlWnd::VerticalThumb() : std::max(1, m_nCountPerPage);
}

CTableCtrl::stCountedPage CTableCtrl::CountedPage()
{
    return stCountedPage{m_i64TotalCount,           m_nCountPerPage,          m_nItemHeight,
                         GetSize().GetHeight(),     GetScrollPos(wxVERTICAL), GetScrollRange(wxVERTICAL),
                         GetScrollThumb(wxVERTICAL)};
}

int CTableCtrl::GetActiveRow() const
{
    CTableMode* tm = m_pParentSession ? m_pParentSession->GetTableGridMode() : nullptr;
    return tm ? tm->ActiveCell(vd::OneBasedOf(Side())).nRow : -1;
}

int CTableCtrl::GetActiveColumn() const
{
    CTableMode* tm = m_pParentSession ? m_pParentSession->GetTableGridMode() : nullptr;
    return tm ? tm->ActiveCell(vd::OneBasedOf(Side())).nCol : -1;
}

stTableRowPaint CTableCtrl::RowPaint(int item, const tagRECTVDX& rc, const vd::stTableGridGeometry& g)
{
    const CTableWrapper* w = Wrapper();
    stTableRowPaint p;
    p.wrapper = w;
    p.changed = &m_changed;
    p.shown = &Shown();
    p.colours = PaintColours();
    p.side = Side();
    p.item = item;
    p.activeRow = GetActiveRow();
    p.activeColumn = GetActiveColumn();
    p.selected = (GetItemState(p.item, 0) & 2) != 0;
    p.selectedColumns = &m_pickedColumns;
    p.geometry = g;
    p.rc = rc;
    p.keptLayouts = m_bPaintKeptLayouts;
    const int aligned = p.shown->AlignedRow(p.item);
    p.bookmarked =
        m_pParentSession && w && aligned >= 0 &&
        m_pParentSession->IsTableRowBookmarked(vd::OneBasedOf(Side()), w->GetRealRowNum(Side(), aligned + 1));
    p.hiddenColumns = &m_hiddenColumns;
    p.hiddenColumnPixels = IsBottomGrid() ? nullptr : &m_HiddenColumnsPixels;
    return p;
}

int CTableCtrl::DrawItemNew(vdxtagDRAWITEMSTRUCT* dis)
{
    if (!dis || !Wrapper() || !PaintColours() || !dis->hDC)
        return 0;
    stTableRowPaint p = RowPaint(static_cast<int>(dis->itemID), dis->rcItem, GridGeometry());
    MarkHiddenNeighbours(p, p.shown->AlignedRow(p.item));
    if (LimitToPaintPart(p))
        PaintTableRow(*dis->hDC, p);
    return 1;
}

bool CTableCtrl::LimitToPaintPart(stTableRowPaint& p) const
{
    if (!m_pPaintPart)
        return true;
    // Only the cells under the part of this row's band still to be painted; its cells' borders reach one pixel
    // below it.
    const wxRect box =
        m_pPaintPart->Intersect(wxRect(p.rc.left, p.rc.top, p.rc.right - p.rc.left + 1, p.rc.bottom - p.rc.top + 2));
    if (box.IsEmpty())
        return false;
    p.paintLeft = box.GetLeft();
    p.paintRight = box.GetRight();
    return true;
}

void CTableCtrl::MarkHiddenNeighbours(stTableRowPaint& p, int aligned)
{
    const CTableMode* tm = m_pParentSession ? m_pParentSession->GetTableGridMode() : nullptr;
    if (!tm || tm->m_hiddenRows.Empty() || aligned < 0 || IsBottomGrid() || !p.wrapper)
        return;
    const vd::TableHiddenRows& hidden = tm->m_hiddenRows;
    p.hiddenAbove = aligned > 0 && hidden.Hides(*p.wrapper, aligned - 1);
    p.hiddenBelow = aligned + 1 < p.wrapper->GetVirtualRowCount() && hidden.Hides(*p.wrapper, aligned + 1);
    // Both pixels of each double line name the hidden row next to it, for a right click on the marker.
    const int top = p.rc.top, bottom = p.rc.bottom + 1;
    if (p.hiddenAbove) {
        m_HiddenRowsPixels.SetHiddenPixelCell(top, aligned - 1);
        m_HiddenRowsPixels.SetHiddenPixelCell(top + 1, aligned - 1);
    }
    if (p.hiddenBelow) {
        m_HiddenRowsPixels.SetHiddenPixelCell(bottom, aligned + 1);
        m_HiddenRowsPixels.SetHiddenPixelCell(bottom - 1, aligned + 1);
    }
}

void CTableCtrl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // Nothing changed since the last paint (the display asks again, as when a header moved over the grid): the
    // kept picture is what the page shows.
    if (!m_bWholePending && m_pendingPart.IsEmpty() && m_paintBuffer.Show(*this, dc))
        return;
    const wxRegion part = m_bWholePending ? wxRegion() : m_pendingPart;
    m_pendingPart.Clear();
    m_bWholePending = false;
    m_bLastPaintPart = !part.IsEmpty();
    if (part.IsEmpty())
        m_paintBuffer.Paint(*this, dc, [this](wxDC& picture) { PaintGrid(picture); });
    else
        m_paintBuffer.Paint(*this, dc, [this, &part](wxDC& picture) { PaintGridPart(picture, part); }, part);
}

void CTableCtrl::PaintGridPart(wxDC& dc, const wxRegion& part)
{
    // A rectangle at a time, each the clip: a row is painted across the cells under the rectangle only, not
    // across every cell between two rectangles of one row.
    for (wxRegionIterator it(part); it; ++it) {
        const wxRect rect = it.GetRect();
        dc.SetDeviceClippingRegion(wxRegion(rect));
        m_pPaintPart = &rect;
        PaintGrid(dc);
        dc.DestroyClippingRegion();
    }
    m_pPaintPart = nullptr;
}

wxRect CTableCtrl::CellRect(int item, int column) const
{
    const vd::stTableGridGeometry g = GridGeometry();
    const int top = vd::RowTop(g, item);
    vd::stCellBorders b;
    if (item < g.topIndex || top + g.rowHeight > GetClientSize().GetHeight() ||
        !vd::UpdateCellBorders(g.widths, column, g.numberWidth, g.offset, 0, 1.0, b))
        return wxRect();
    return wxRect(b.left, top, b.right - b.left, g.rowHeight);
}

void CTableCtrl::PaintGrid(wxDC& dc, bool keptLayouts)
{
    m_bPaintKeptLayouts = keptLayouts;
    // A part painted with the tables leaves the rest of the kept page as it was: only a whole page clears it.
    if (!Wrapper())
        m_bPaintedWithoutTables = true;
    else if (!m_pPaintPart)
        m_bPaintedWithoutTables = false;
    if (IsBottomGrid()) {
        PaintBottom(dc);
        return;
    }
    const wxSize client = GetClientSize();
    const kortaThemes::Compare* colours = PaintColours();
    dc.SetBackground(*wxTheBrushList->FindOrCreateBrush(colours ? TableGridBackground(*colours) : GetBackgroundColour()));
    dc.Clear();
    dc.SetFont(GetFont());
    if (m_pHeaderND || m_pHeaderT) {
        m_HiddenColumnsPixels.ResetHiddenPixels(client.GetWidth());
        m_HiddenRowsPixels.ResetHiddenPixels(client.GetHeight());
    }
    if (!Wrapper())
        return;
    const vd::stTableGridGeometry g = GridGeometry();
    if (!PaintColours())
        return;
    const vd::stRowsToPaint rows = vd::RowsToPaint(g, client.GetHeight(), RowCount(), m_nCountPerPage, OneRowList());
    // The page's rows painted together: one path for the grounds of a colour and a few for the grid lines
    // cost less than a path for every cell.
    std::vector<stTableRowPaint> page;
    page.reserve(static_cast<std::size_t>(std::max(0, rows.count)));
    for (int i = 0; i < rows.count; ++i) {
        const int item = rows.first + i;
        const int top = vd::RowTop(g, item);
        stTableRowPaint p = RowPaint(item, tagRECTVDX{0, top, client.GetWidth() - 1, top + m_nItemHeight - 1}, g);
        MarkHiddenNeighbours(p, p.shown->AlignedRow(p.item));
        if (LimitToPaintPart(p))
            page.push_back(std::move(p));
    }
    PaintTableRows(dc, page);
}

void CTableCtrl::RepaintIfPaintedWithoutTables()
{
    if (m_bPaintedWithoutTables && Wrapper())
        Refresh(false);
}

void CTableCtrl::Refresh(bool eraseBackground, const wxRect* rect)
{
    // Whatever changed, the kept picture no longer shows it.
    m_bWholePending = true;
    if (rect || !m_pHeaderT || !m_pHeaderND) {
        CListCtrlWnd::Refresh(eraseBackground, rect);
        return;
    }
    const wxSize client = GetClientSize();
    const int band = std::min(client.GetHeight(), m_pHeaderT->GetSize().GetHeight());
    const wxRect rows(0, band, client.GetWidth(), client.GetHeight() - band);
    if (!rows.IsEmpty())
        CListCtrlWnd::Refresh(eraseBackground, &rows);
    // The grid's own ground beside the headers, where they do not reach.
    const int right = std::max(m_pHeaderT->GetRect().GetRight(), m_pHeaderND->GetRect().GetRight()) + 1;
    const wxRect beside(right, 0, client.GetWidth() - right, band);
    if (!beside.IsEmpty() && band > 0)
        CListCtrlWnd::Refresh(eraseBackground, &beside);
}

void CTableCtrl::InvalidateItem(int nItemNum)
{
    if (nItemNum < 0 || m_nItemHeight <= 0)
        return;
    const vd::stTableGridGeometry g = GridGeometry();
    RefreshRect(wxRect(0, vd::RowTop(g, nItemNum), GetClientSize().GetWidth(), m_nItemHeight), false);
}

int CTableCtrl::NumberWidth() const
{
    const CTableWrapper* w = Wrapper();
    if (!w)
        return 0;
    const int rows = static_cast<int>(std::max(w->GetRealRowCount(0), w->GetRealRowCount(1)));
    return const_cast<CTableCtrl*>(this)->GetTextExtent(wxString::Format("%d", rows)).GetWidth() + vd::kNumberPadding;
}

wxString CTableCtrl::Caption(int item) const
{
    const CTableWrapper* w = Wrapper();
    if (!w)
        return wxString();
    const int column = Shown().AlignedColumn(item);
    const int real = w->GetRealColumnNum(Side(), column);
    const korta::TableData* data = w->GetTableData(Side());
    wxString caption;
    if (real >= 0 && data && data->HasHeaderRow()) {
        std::string bytes;
        if (data->GetCellTextA(0, real, bytes))
            caption = wxString::FromUTF8(bytes.data(), bytes.size());
    }
    if (caption.empty())
        korta_util::GetTableColumnName(static_cast<double>(column + 1), caption);
    wxString marked = caption;
    const int own = w->GetColumnDiff(Side(), column), other = w->GetColumnDiff(1 - Side(), column);
    korta_util::GetColumnDiffIndicator(marked, Side() == 0, static_cast<unsigned char>(own), static_cast<unsigned char>(other),
                           false);
    return marked;
}

CTableCtrl::stFixedWidths CTableCtrl::FixedWidths() const
{
    auto* self = const_cast<CTableCtrl*>(this);
    const wxWindow* header = m_pHeaderT ? static_cast<wxWindow*>(m_pHeaderT) : self;
    return {header->GetTextExtent("X").GetWidth(), self->GetTextExtent(vd::PlaceholderText()).GetWidth()};
}

int CTableCtrl::ContentWidth(int item, int& captionWidth, bool& headerRow, const stFixedWidths& fixed) const
{
    return ContentWidth(item, Caption(item), captionWidth, headerRow, fixed);
}

int CTableCtrl::ContentWidth(int item, const wxString& caption, int& captionWidth, bool& headerRow,
                             const stFixedWidths& fixed) const
{
    const CTableWrapper* w = Wrapper();
    auto* self = const_cast<CTableCtrl*>(this);
    // Measured as the header paints it: in its font, short of one letter's room.
    wxWindow* header = m_pHeaderT ? static_cast<wxWindow*>(m_pHeaderT) : self;
    captionWidth = header->GetTextExtent(caption).GetWidth() + fixed.letter;
    const int column = Shown().AlignedColumn(item);
    headerRow = false;
    const int placeholder = fixed.placeholder + vd::kContentPadding;
    if (!w)
        return placeholder;
    const korta::TableData* data = w->GetTableData(Side());
    const int real = w->GetRealColumnNum(Side(), column);
    headerRow = data && data->HasHeaderRow();
    const korta::TableColumn* record = data && real >= 0 ? data->GetColumn(real) : nullptr;
    if (!record || w->GetColumnDiff(Side(), column) > static_cast<int>(kVirtDiff))
        return placeholder;
    std::string bytes;
    if (!data->GetCellTextA(static_cast<int>(record->ulMaxRowNum), real, bytes))
        return placeholder;
    // Measured as the painter shows it: on one line.
    const wxString text = TableCellShownText(std::move(bytes)) + " ";
    return std::min(self->GetTextExtent(text).GetWidth() + vd::kContentPadding, kMaxAutoWidth);
}

void CTableCtrl::SetTextColumnWidthsForAll(CTableCtrl* pGrid1, CTableCtrl* pGrid2, bool bAutoResize)
{
    if (!pGrid1 || !pGrid2 || !pGrid1->m_pHeaderT || !pGrid2->m_pHeaderT)
        return;
    const int n = pGrid1->Shown().ColumnCount();
    const int numbers = std::max(pGrid1->NumberWidth(), pGrid2->NumberWidth());
    const int fixed = vd::FixedColumnWidth(bAutoResize, pGrid1->GetClientSize().GetWidth(),
                                           pGrid2->GetClientSize().GetWidth(), numbers, 0, n);
    std::vector<int> widths;
    std::vector<wxString> captions[2];
    CTableCtrl* grids[2] = {pGrid1, pGrid2};
    const stFixedWidths fixedWidths[2] = {pGrid1->FixedWidths(), pGrid2->FixedWidths()};
    for (int k = 0; k < n; ++k) {
        vd::stColumnSideWidth s[2];
        for (int side = 0; side < 2; ++side) {
            captions[side].push_back(grids[side]->Caption(k));
            s[side].content =
                grids[side]->ContentWidth(k, captions[side].back(), s[side].caption, s[side].headerRow, fixedWidths[side]);
        }
        widths.push_back(vd::ColumnWidthsFor(s[0], s[1], fixed).header);
    }
    for (CTableCtrl* g : {pGrid1, pGrid2}) {
        g->m_pHeaderND->SetColumns({wxString()}, {numbers});
        g->m_pHeaderT->SetColumns(captions[g->Side()], widths);
        g->UpdateHeaderPos(-1, true);
        g->Refresh(false);
    }
}

void CTableCtrl::ShowCompare()
{
    // A cell under edit may stand elsewhere in the new compare.
    EndEdit(false);
    m_bTakingResult = true;
    const CTableWrapper* w = Wrapper();
    if (w)
        m_changed.Build(w->GetChangedCells(), Side());
    else
        m_changed.Build({}, Side());
    m_iScrolledColumnOffsetInPixels = 0;
    m_iHeaderScrollPos = 0;
    deselect_and_unfocus_all_items();
    // A new compare may bring other columns: the picks and the hidden columns of the old one go.
    m_pickedColumns.clear();
    m_lastPickedColumn = -1;
    m_hiddenColumns.clear();
    m_choiceKind = kTableSelectNone;
    SetItemCountEx(1, Shown().RowCount(), false, 1, 0);
    Scroll(wxVERTICAL, wxSize(0, 0));
    UpdateCountPerPage();
    Refresh(false);
}

void CTableCtrl::TakeResult(CTableCtrl* pGrid1, CTableCtrl* pGrid2, bool bAutoResize)
{
    if (!pGrid1 || !pGrid2)
        return;
    pGrid1->ShowCompare();
    pGrid2->ShowCompare();
    SetTextColumnWidthsForAll(pGrid1, pGrid2, bAutoResize);
    pGrid1->m_bTakingResult = pGrid2->m_bTakingResult = false;
    pGrid1->UpdateBottomGrids();
}

void CTableCtrl::ApplyShowFilter(CTableCtrl* pGrid1, CTableCtrl* pGrid2, int filter, bool bAutoResize)
{
    CTableMode* tm = pGrid1 && pGrid1->m_pParentSession ? pGrid1->m_pParentSession->GetTableGridMode() : nullptr;
    if (!tm || !pGrid2 || !pGrid1->Wrapper())
        return;
    tm->ShowItems(vd::TableShownItems(tm->m_TableWrapper, filter, &tm->m_hiddenRows));
    for (CTableCtrl* g : {pGrid1, pGrid2}) {
        // Selected grid rows and columns would stand for other ones now.
        g->deselect_and_unfocus_all_items();
        g->m_pickedColumns.clear();
        g->SetItemCountEx(1, tm->m_shown.RowCount(), false, 1, 0);
        g->UpdateCountPerPage();
    }
    SetTextColumnWidthsForAll(pGrid1, pGrid2, bAutoResize);
    CTableCtrl* active = tm->m_nActiveView == 2 ? pGrid2 : pGrid1;
    if (active->GetActiveRow() >= 0)
        active->SetActiveCell(active->GetActiveRow(), std::max(0, active->GetActiveColumn()));
    else
        active->ScrollRowsTo(0);
    pGrid1->UpdateBottomGrids();
}

int CTableCtrl::TableAreaWidth() const
{
    return std::max(0, GetClientSize().GetWidth() - (m_pHeaderND ? m_pHeaderND->GetClientSize().GetWidth() : 0));
}

int CTableCtrl::GetColumnsWidthBeforeCell(unsigned long ulCell) const
{
    return m_pHeaderT ? m_pHeaderT->GetColumnsWidthBeforeCell(ulCell) : 0;
}

int CTableCtrl::UpdateHeaderPos(int iNewScrollPos, bool /*bUpdateScrollPosMax*/)
{
    const int pos = iNewScrollPos < 0 ? m_iHeaderScrollPos : iNewScrollPos;
    m_iHeaderScrollPos = pos;
    if (!m_pHeaderT)
        return 0;
    const std::vector<int> widths = m_pHeaderT->Widths();
    const int total = widths.empty() ? m_pHeaderT->GetClientSize().GetWidth() : vd::TotalColumnsWidth(widths);
    const int numbers = m_pHeaderND ? m_pHeaderND->GetColumnsWidthBeforeCell(1) : 0;
    // The offset never scrolls the last column further left than the area needs.
    const int maxOffset = std::max(0, total - std::max(0, GetClientSize().GetWidth() - numbers));
    m_iScrolledColumnOffsetInPixels = std::clamp(pos, 0, maxOffset);
    m_pHeaderT->m_iOffsetInPixels = m_iScrolledColumnOffsetInPixels;
    m_pHeaderT->m_iNDWidth = numbers;
    if (auto* panel = dynamic_cast<vdxTableCompareFrm*>(GetParent()); panel)
        panel->UpdateSideScroll(total, TableAreaWidth(), m_iScrolledColumnOffsetInPixels);
    // The number header stands still while the columns move sideways.
    const wxRect numbersRect(0, 0, numbers, m_nItemHeight);
    if (m_pHeaderND && (iNewScrollPos < 0 || m_pHeaderND->GetRect() != numbersRect)) {
        m_pHeaderND->MoveWindowNew(numbersRect, 7);
        m_pHeaderND->Refresh(false);
    }
    m_pHeaderT->SetStartingPos(-m_iScrolledColumnOffsetInPixels);
    m_pHeaderT->SetEndingPos(GetClientSize().GetWidth());
    const wxRect place(numbers - m_iScrolledColumnOffsetInPixels, 0, total + 1, m_nItemHeight);
    // A scroll only moves the header: it puts back its kept picture and paints the columns brought into view.
    const bool moveOnly = iNewScrollPos >= 0 && m_pHeaderT->GetSize() == place.GetSize();
    if (moveOnly && m_pHeaderT->GetPosition() == place.GetPosition())
        return total;
    m_pHeaderT->MoveWindowNew(place, 7);
    if (moveOnly)
        m_pHeaderT->RefreshMoved();
    else
        m_pHeaderT->Refresh(false);
    return total;
}

void CTableCtrl::ApplyScroll(int top, int offset)
{
    const bool vertical = top >= 0 && top != GetTopIndex();
    if (vertical)
        Scroll(wxVERTICAL, wxSize(0, top));
    const int before = m_iScrolledColumnOffsetInPixels;
    if (offset >= 0 && offset != before)
        UpdateHeaderPos(offset, false);
    if (!vertical && ShiftPage(m_iScrolledColumnOffsetInPixels - before))
        return;
    Refresh(false);
}

bool CTableCtrl::ShiftPage(int moved)
{
    // Hidden-column markers keep their pixels in a map, and a change still to be painted is not in the picture.
    if (moved == 0 || (!IsBottomGrid() && !m_pHeaderT) || !m_hiddenColumns.empty() || m_bWholePending ||
        !m_pendingPart.IsEmpty() || !Wrapper())
        return false;
    const wxSize client = GetClientSize();
    const vd::stTableGridGeometry g = GridGeometry();
    const int band = std::min(client.GetHeight(), g.headerHeight);
    const wxRect area(g.numberWidth, band, client.GetWidth() - g.numberWidth, client.GetHeight() - band);
    if (area.IsEmpty() || std::abs(moved) >= area.GetWidth() || !m_paintBuffer.Shift(client, area, -moved))
        return false;
    const wxRect rowsArea(0, band, client.GetWidth(), client.GetHeight() - band);
    wxRegion part(moved > 0 ? wxRect(area.GetRight() + 1 - moved, area.y, moved, area.height)
                            : wxRect(area.x, area.y, -moved, area.height));
    int below = -1; // the first pixel row under the last row painted
    const auto hatched = [&](const stTableRowPaint& p) {
        for (const auto& [left, right] : TableRowHatches(p))
            part.Union(wxRect(left, p.rc.top, right - left, m_nItemHeight).Intersect(area));
        below = p.rc.top + m_nItemHeight;
    };
    stTableRowPaint bottom;
    if (!IsBottomGrid()) {
        const vd::stRowsToPaint rows = vd::RowsToPaint(g, client.GetHeight(), RowCount(), m_nCountPerPage, OneRowList());
        for (int i = 0; i < rows.count; ++i) {
            const int item = rows.first + i;
            const int top = vd::RowTop(g, item);
            hatched(RowPaint(item, tagRECTVDX{0, top, client.GetWidth() - 1, top + m_nItemHeight - 1}, g));
        }
    } else if (BottomRowPaint(bottom)) {
        hatched(bottom);
    }
    // Below the last row the cells' bottom borders show under the row numbers too, where cells scrolled under.
    if (below >= 0 && below < client.GetHeight())
        part.Union(wxRect(0, below, g.numberWidth, client.GetHeight() - below));
    m_pendingPart = part;
    CListCtrlWnd::Refresh(false, &rowsArea);
    return true;
}

void CTableCtrl::ScrollColumnsTo(int offset)
{
    ApplyScroll(-1, std::max(0, offset));
    if (CTableCtrl* other = OtherGrid())
        other->ApplyScroll(-1, m_iScrolledColumnOffsetInPixels);
    UpdateBottomGrids(false);
}

void CTableCtrl::ScrollRowsTo(int top)
{
    const int last = std::max(0, RowCount() - m_nCountPerPage);
    ApplyScroll(std::clamp(top, 0, last), -1);
    if (CTableCtrl* other = OtherGrid())
        other->ApplyScroll(GetTopIndex(), -1);
    if (m_pParentSession)
        m_pParentSession->OnTablePageMoved();
}

void CTableCtrl::BecomeActiveSide()
{
    CTableMode* tm = m_pParentSession ? m_pParentSession->GetTableGridMode() : nullptr;
    if (tm && m_pParentSession->CanTableSideBeActive(vd::OneBasedOf(Side())))
        tm->m_nActiveView = vd::OneBasedOf(Side());
}

void CTableCtrl::ShowRowOnPage(int row, bool bCenter)
{
    if (row < 0 || row >= RowCount())
        return;
    const int page = std::max(1, m_nCountPerPage);
    const int top = GetTopIndex();
    if (bCenter)
        ScrollRowsTo(row - page / 2);
    else if (row < top)
        ScrollRowsTo(row);
    else if (row >= top + page)
        ScrollRowsTo(row - page + 1);
}

CELLCOORD* CTableCtrl::ClampedActiveCell(int row, int column)
{
    CTableMode* tm = m_pParentSession ? m_pParentSession->GetTableGridMode() : nullptr;
    if (!tm || !Wrapper() || RowCount() <= 0)
        return nullptr;
    const int columns = Shown().ColumnCount();
    CELLCOORD& cell = tm->ActiveCell(vd::OneBasedOf(Side()));
    cell = CELLCOORD{columns > 0 ? std::clamp(column, 0, columns - 1) : -1, std::clamp(row, 0, RowCount() - 1), false};
    return &cell;
}

void CTableCtrl::SetActiveCell(int row, int column)
{
    const CELLCOORD* cell = ClampedActiveCell(row, column);
    if (!cell)
        return;
    BecomeActiveSide();
    ShowRowOnPage(cell->nRow, false);
    const vd::stTableGridGeometry g = GridGeometry();
    const int offset = vd::OffsetToShowColumn(g, cell->nCol, TableAreaWidth());
    if (offset != g.offset)
        ScrollColumnsTo(offset);
    Refresh(false);
    UpdateBottomGrids(false);
    TellChoice();
    m_pParentSession->OnTablePageMoved();
}

void CTableCtrl::PlaceActiveCell(int row, int column)
{
    if (!ClampedActiveCell(row, column))
        return;
    Refresh(false);
    UpdateBottomGrids(false);
}

bool CTableCtrl::GoToDifference(bool bForward)
{
    const CTableWrapper* w = Wrapper();
    if (!w)
        return false;
    // Without an active cell the walk stands before the first row, as a fresh compare leaves it.
    const vd::TableShownItems& shown = Shown();
    const int from = GetActiveRow() < 0 ? -1 : shown.AlignedRow(GetActiveRow());
    const int row = vd::FindTableDifference(*w, from, bForward);
    if (row < 0)
        return false;
    // The difference stands on both sides: the other side's cell goes to its row too, in its own column.
    if (CTableCtrl* other = OtherGrid())
        other->PlaceActiveCell(shown.ItemOfRow(row), std::max(0, other->GetActiveColumn()));
    SetActiveCell(shown.ItemOfRow(row), std::max(0, GetActiveColumn()));
    return true;
}

void CTableCtrl::OnHeaderColumnResized(const CTableHeaderCtrl* pHeader, int column, int width)
{
    if (!pHeader || !pHeader->IsColumnHeader())
        return;
    if (CTableCtrl* other = OtherGrid(); other && other->m_pHeaderT)
        other->m_pHeaderT->SetColumnWidth(column, width, false, true, false);
    UpdateHeaderPos(-1, true);
    Refresh(false);
    if (CTableCtrl* other = OtherGrid()) {
        other->UpdateHeaderPos(-1, true);
        other->Refresh(false);
    }
    UpdateBottomGrids(false);
}

void CTableCtrl::FitColumn(int column)
{
    CTableCtrl* other = OtherGrid();
    if (!m_pHeaderT || column < 0 || static_cast<unsigned>(column) >= m_pHeaderT->GetColumnCount())
        return;
    vd::stColumnSideWidth s[2];
    s[0].content = ContentWidth(column, s[0].caption, s[0].headerRow, FixedWidths());
    if (other)
        s[1].content = other->ContentWidth(column, s[1].caption, s[1].headerRow, other->FixedWidths());
    const int width = vd::ColumnWidthsFor(s[0], s[1], -1).header;
    m_pHeaderT->SetColumnWidth(column, width, false, true, false);
    OnHeaderColumnResized(m_pHeaderT, column, width);
}

void CTableCtrl::OnResize(wxSizeEvent& event)
{
    if (IsBottomGrid()) {
        ScrollBottomTo(m_iScrolledColumnOffsetInPixels);
        event.Skip();
        return;
    }
    // The toolkit repeats size events of an unchanged size while the frame lays itself out (four after the
    // start-up compare, each a whole repaint): only a new client size changes the page.
    const wxSize client = GetClientSize();
    if (client == m_lastResizeClient) {
        event.Skip();
        return;
    }
    m_lastResizeClient = client;
    UpdateCountPerPage();
    UpdateHeaderPos(-1, false);
    Refresh(false);
    if (m_pParentSession)
        m_pParentSession->OnTablePageMoved();
    event.Skip();
}

void CTableCtrl::OnVScroll(wxScrollWinEvent& event)
{
    if (event.GetOrientation() != wxVERTICAL || IsBottomGrid())
        return;
    if (ScrollStep(VScrollCodeOf(event.GetEventType()), event.GetPosition(), 0))
        ScrollRowsTo(GetTopIndex());
}

void CTableCtrl::OnMouseWheel(wxMouseEvent& event)
{
    if (IsBottomGrid()) {
        if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL || event.ShiftDown())
            for (int n = 1; n <= 2; ++n)
                if (CTableCtrl* bottom = m_pParentSession ? m_pParentSession->GetTableBottomGrid(n) : nullptr)
                    bottom->ScrollBottomTo(m_iScrolledColumnOffsetInPixels - event.GetWheelRotation());
        return;
    }
    if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL || event.ShiftDown()) {
        ScrollColumnsTo(m_iScrolledColumnOffsetInPixels - event.GetWheelRotation());
        return;
    }
    const float lines = static_cast<float>(event.GetWheelRotation()) / static_cast<float>(std::max(1, event.GetWheelDelta())) *
                            static_cast<float>(std::max(1, event.GetLinesPerAction())) +
                        m_mouseWheelScrollLines;
    const int whole = static_cast<int>(lines);
    m_mouseWheelScrollLines = lines - static_cast<float>(whole);
    if (whole != 0)
        ScrollRowsTo(GetTopIndex() - whole);
}

void CTableCtrl::OnLButtonDown(wxMouseEvent& event)
{
    // Only the program presses a grid behind another tab (a compare's end choosing its cell): the focus taken
    // there would bring that tab over the one the user works in.
    if (IsShownOnScreen())
        SetFocus();
    // A bottom grid only shows the row the side grids chose.
    if (IsBottomGrid()) {
        event.Skip();
        return;
    }
    const vd::stGridHit hit = vd::GridHitTest(GridGeometry(), event.GetX(), event.GetY(), RowCount());
    // A press on a row number selects rows, Control adding one, Shift a range from the first;
    // the other side's rows stand opposite, so they are selected with them.
    // A press on a cell chooses the cell of this side only; the rows picked stay picked for a later row command.
    if (hit.row >= 0 && hit.column != vd::kNumberColumn)
        m_choiceKind = kTableSelectCell;
    for (CTableCtrl* g : {this, OtherGrid()})
        if (g && hit.row >= 0 && hit.column == vd::kNumberColumn) {
            g->m_choiceKind = kTableSelectRow;
            g->m_pickedColumns.clear();
            g->ApplyClick(hit.row, event.ControlDown(), event.ShiftDown(), true);
        }
    if (hit.row >= 0) {
        SetActiveCell(hit.row, hit.column >= 0 ? hit.column : std::max(0, GetActiveColumn()));
        if (CTableMode* tm = m_pParentSession ? m_pParentSession->GetTableGridMode() : nullptr)
            tm->m_bClick12 = true;
    }
    event.Skip();
}

void CTableCtrl::OnMouseMove(wxMouseEvent& event)
{
    if (IsBottomGrid()) {
        event.Skip();
        return;
    }
    const vd::stGridHit hit = vd::GridHitTest(GridGeometry(), event.GetX(), event.GetY(), RowCount());
    // Over a row number the tip tells what each side has in that row; anywhere else there is none.
    wxString tip;
    CTableMode* tm = m_pParentSession && !m_pParentSession->IsTableGridBusy() ? m_pParentSession->GetTableGridMode()
                                                                              : nullptr;
    if (tm && Wrapper() && hit.column == vd::kNumberColumn && hit.row >= 0)
        tip = tm->GetToolTipText(Shown().AlignedRow(hit.row), static_cast<unsigned char>(vd::OneBasedOf(Side())));
    if (tip != m_wsPrevTooltipText || hit.row != m_iPrevTooltipItem) {
        m_wsPrevTooltipText = tip;
        m_iPrevTooltipItem = hit.row;
        if (tip.empty()) {
            UnsetToolTip();
        } else {
            wxToolTip::SetDelay(100);
            SetToolTip(tip);
        }
    }
    event.Skip();
}

void CTableCtrl::OnKeyDown(wxKeyEvent& event)
{
    // A key with Alt held is the menus' (Alt+Left and Alt+Right merge): taken as a plain arrow it would only
    // move the cell, and the merge would never run.
    if (IsBottomGrid() || event.AltDown()) {
        event.Skip();
        return;
    }
    const int row = std::max(0, GetActiveRow()), column = std::max(0, GetActiveColumn());
    const int page = std::max(1, m_nCountPerPage);
    switch (event.GetKeyCode()) {
    case WXK_UP: SetActiveCell(row - 1, column); break;
    case WXK_DOWN: SetActiveCell(GetActiveRow() < 0 ? 0 : row + 1, column); break;
    case WXK_LEFT: SetActiveCell(row, column - 1); break;
    case WXK_RIGHT: SetActiveCell(row, GetActiveColumn() < 0 ? 0 : column + 1); break;
    case WXK_PAGEUP: SetActiveCell(row - page, column); break;
    case WXK_PAGEDOWN: SetActiveCell(row + page, column); break;
    case WXK_HOME: SetActiveCell(event.ControlDown() ? 0 : row, 0); break;
    case WXK_END:
        SetActiveCell(event.ControlDown() ? RowCount() - 1 : row, Shown().ColumnCount() - 1);
        break;
    default: event.Skip(); return;
    }
}
