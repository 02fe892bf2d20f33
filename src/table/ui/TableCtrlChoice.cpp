// The table grid's picks and menus: columns picked in a header on both sides, the choice handed to the
// controller, the row and column menus with what their items do, and columns hidden from both sides.
#include <algorithm>

#include <wx/menu.h>

#include "table/TableMode.h"
#include "table/TableWrapper.h"
#include "table/ui/TableCtrl.h"
#include "table/ui/TableGridSession.h"
#include "table/ui/TableHeaderCtrl.h"

namespace {

// Recurses once per submenu level. An item with a submenu becomes a pure branch: its own id and
// enabled flag are ignored. The submenu is created with new because the parent menu takes
// ownership of it when it is appended.
void AppendItems(wxMenu& menu, const std::vector<stTableMenuItem>& items)
{
    for (const stTableMenuItem& item : items) {
        if (!item.submenu.empty()) {
            auto* sub = new wxMenu;
            AppendItems(*sub, item.submenu);
            menu.AppendSubMenu(sub, item.label);
            continue;
        }
        menu.Append(item.id, item.label)->Enable(item.enabled);
    }
}

// Whether an aligned row (column) is a placeholder on a side: nothing of it to cut, copy or delete.
bool Placeholder(const CTableWrapper& w, int side, int aligned, bool rows)
{
    // The two lookups count differently: GetDiff takes the aligned row plus one, GetColumnDiff the
    // aligned column as it is. Aligned row 0 is therefore asked for as 1, aligned column 0 as 0.
    const int code = rows ? w.GetDiff(side, aligned + 1) : w.GetColumnDiff(side, aligned);
    return code >= 2 && code <= 4;
}

} // namespace

// More than a getter: it switches the active side as well. The merge and copy calls made through
// the returned controller take no side argument, so the switch has to come before them.
CTableMode* CTableCtrl::ActiveMode()
{
    CTableMode* tm = m_pParentSession ? m_pParentSession->GetTableGridMode() : nullptr;
    if (tm && Wrapper())
        BecomeActiveSide();
    // The tables are asked for again after the switch, so a caller that gets a non-null controller
    // also has a compare to work on.
    return tm && Wrapper() ? tm : nullptr;
}

// Gathers the picks of both grids into arrays indexed by side, so the result has the same layout
// whichever of the two grids calls it. Row picks are passed on as grid rows, not as aligned rows.
void CTableCtrl::TellChoice()
{
    CTableMode* tm = m_pParentSession ? m_pParentSession->GetTableGridMode() : nullptr;
    if (!tm || !Wrapper())
        return;
    // Each side's own picks and cell: a click picks opposite rows on both, but the sides may be picked apart.
    std::vector<int> rows[2], columns[2];
    // A side whose grid is missing keeps this value and empty lists, so the controller still gets
    // an entry for it.
    int kinds[2] = {kTableSelectNone, kTableSelectNone};
    for (int side = 0; side < 2; ++side) {
        const CTableCtrl* g = side == Side() ? this : OtherGrid();
        if (!g)
            continue;
        std::vector<unsigned> picked;
        g->GetSelectedRows(picked);
        rows[side].assign(picked.begin(), picked.end());
        columns[side] = g->m_pickedColumns;
        kinds[side] = g->m_choiceKind;
    }
    tm->TakeGridChoice(rows, columns, kinds);
}

void CTableCtrl::OnHeaderColumnClick(int column, bool control, bool shift)
{
    if (!Wrapper() || column < 0 || column >= Shown().ColumnCount())
        return;
    std::vector<int> picked = m_pickedColumns;
    // Shift replaces the earlier picks with the range and wins over Control. The anchor stays put:
    // with anchor 2, a Shift click on 5 picks 2 to 5, and a further one on 0 picks 0 to 2. Without
    // an anchor the click is treated as one without Shift.
    if (shift && m_lastPickedColumn >= 0) {
        picked.clear();
        for (int c = std::min(column, m_lastPickedColumn); c <= std::max(column, m_lastPickedColumn); ++c)
            picked.push_back(c);
    } else if (control) {
        const auto at = std::find(picked.begin(), picked.end(), column);
        if (at == picked.end())
            picked.push_back(column);
        else
            picked.erase(at);
        // The anchor moves here even when the click took the column away, so a following Shift
        // range starts from that column.
        m_lastPickedColumn = column;
    } else {
        picked = {column};
        m_lastPickedColumn = column;
    }
    // Control appends at the end, so the order is restored here; PickedColumns() promises a sorted
    // list.
    std::sort(picked.begin(), picked.end());
    // Rows and columns are not picked together: a merge takes one kind.
    for (CTableCtrl* g : {this, OtherGrid()})
        if (g) {
            g->deselect_and_unfocus_all_items();
            g->m_pickedColumns = picked;
            g->m_choiceKind = kTableSelectColumn;
            g->m_lastPickedColumn = m_lastPickedColumn;
        }
    // With no active row yet, row 0 is used, as an active cell needs both coordinates. The
    // controller is told last, when both grids already hold the new picks.
    SetActiveCell(std::max(0, GetActiveRow()), column);
    TellChoice();
}

std::vector<stTableMenuItem> CTableCtrl::RowMenuItems() const
{
    const CTableWrapper* w = Wrapper();
    CTableMode* tm = m_pParentSession ? m_pParentSession->GetTableGridMode() : nullptr;
    if (!w || !tm)
        return {};
    // Hidden rows belong to the controller and apply to both sides, so both entries of each pair
    // get the same number.
    stTableMenuFacts facts;
    std::string clip;
    facts.clipboardHasText = tm->ReadClipboard(clip);
    facts.faked = GetActiveRow() >= 0 && Placeholder(*w, Side(), Shown().AlignedRow(GetActiveRow()), true);
    const int hidden = tm->m_hiddenRows.Count(*w);
    facts.hidden[0] = facts.hidden[1] = hidden;
    // Rows hidden by hand are left out of the shown list, so they are added back: 90 shown and 10
    // hidden give 100.
    facts.virtualCount[0] = facts.virtualCount[1] = Shown().RowCount() + hidden;
    facts.showOnlyDifferent = (Shown().Filter() & vd::kTableShowDiffRows) != 0;
    return BuildRowContextMenu(facts);
}

std::vector<stTableMenuItem> CTableCtrl::ColumnMenuItems(int column) const
{
    const CTableWrapper* w = Wrapper();
    CTableMode* tm = m_pParentSession ? m_pParentSession->GetTableGridMode() : nullptr;
    if (!w || !tm)
        return {};
    stTableMenuFacts facts;
    std::string clip;
    facts.clipboardHasText = tm->ReadClipboard(clip);
    const int hidden = static_cast<int>(m_hiddenColumns.size());
    facts.hidden[0] = facts.hidden[1] = hidden;
    // Nothing is added for hidden columns, unlike the rows: hiding one sets its width to 0 but
    // leaves it in the column count.
    facts.virtualCount[0] = facts.virtualCount[1] = Shown().ColumnCount();
    facts.faked = column >= 0 && column < Shown().ColumnCount() &&
                  Placeholder(*w, Side(), Shown().AlignedColumn(column), false);
    return BuildColumnContextMenu(facts);
}

void CTableCtrl::PopUpMenu(const std::vector<stTableMenuItem>& items)
{
    if (items.empty())
        return;
    wxMenu menu;
    AppendItems(menu, items);
    PopupMenu(&menu);
}

bool CTableCtrl::ShowHiddenMarkerMenu(const wxPoint& point)
{
    // Marker entries count from 1. They are kept in members because the menu's choice comes back
    // later through RunMenuItem, which no longer knows where the click was.
    m_iHiddenColumnsClicked = m_HiddenColumnsPixels.GetHiddenPixelCell(point.x);
    m_iHiddenRowsClicked = m_HiddenRowsPixels.GetHiddenPixelCell(point.y);
    if (m_iHiddenColumnsClicked <= 0 && m_iHiddenRowsClicked <= 0)
        return false;
    // A click on a marker opens nothing else, even while the menu cannot be offered.
    if (m_pParentSession && !m_pParentSession->IsTableGridBusy())
        PopUpMenu(BuildHiddenMarkerMenu(m_iHiddenColumnsClicked, m_iHiddenRowsClicked));
    return true;
}

void CTableCtrl::OnRightUp(wxMouseEvent& event)
{
    // Markers are tried before the cell hit test, so a click on one neither moves the active cell
    // nor changes the picks.
    if (Wrapper() && !IsBottomGrid() && ShowHiddenMarkerMenu(event.GetPosition()))
        return;
    const vd::stGridHit hit = vd::GridHitTest(GridGeometry(), event.GetX(), event.GetY(), RowCount());
    if (!Wrapper() || IsBottomGrid() || hit.row < 0 || hit.column == vd::kNoColumn) {
        event.Skip();
        return;
    }
    if (hit.column != vd::kNumberColumn) {
        ShowCellMenu(hit.row, hit.column, event.GetPosition());
        return;
    }
    // A right click on a row number that is not picked picks it alone, as a left click would.
    std::vector<unsigned> picked;
    GetSelectedRows(picked);
    // With rows 3, 4 and 5 picked, a right click on 4 keeps all three for the menu, while one on 9
    // leaves just 9 picked.
    if (std::find(picked.begin(), picked.end(), static_cast<unsigned>(hit.row)) == picked.end())
        for (CTableCtrl* g : {this, OtherGrid()})
            if (g) {
                g->m_pickedColumns.clear();
                g->ApplyClick(hit.row, false, false, true);
            }
    // Set even when the row was already picked, since the last press may have chosen something
    // other than rows.
    for (CTableCtrl* g : {this, OtherGrid()})
        if (g)
            g->m_choiceKind = kTableSelectRow;
    // Must come before the menu is built: RowMenuItems looks at the active row to tell whether it
    // is a placeholder.
    SetActiveCell(hit.row, std::max(0, GetActiveColumn()));
    TellChoice();
    PopUpMenu(RowMenuItems());
}

void CTableCtrl::ShowCellMenu(int row, int column, const wxPoint& point)
{
    SetActiveCell(row, column);
    TellChoice();
    wxContextMenuEvent menu(wxEVT_CONTEXT_MENU, GetId(), ClientToScreen(point));
    menu.SetEventObject(this);
    // The event is handled synchronously and passes through this grid's own OnContextMenu first.
    // The flag marks it as the grid's own, so that handler lets it travel on up to the parents;
    // unmarked ones stop there.
    m_bCellMenuAsked = true;
    ProcessWindowEvent(menu);
    m_bCellMenuAsked = false;
}

void CTableCtrl::OnContextMenu(wxContextMenuEvent& event)
{
    if (m_bCellMenuAsked)
        event.Skip(); // on to the main frame
}

void CTableCtrl::OnMenuItem(wxCommandEvent& event)
{
    if (!RunMenuItem(event.GetId()))
        event.Skip();
}

bool CTableCtrl::RunMenuItem(int id)
{
    CTableMode* tm = ActiveMode();
    if (!tm || (m_pParentSession && m_pParentSession->IsTableGridBusy()))
        return false;
    // The controller gets the current picks before any command runs, as the commands below work
    // from its selection and not from this grid's.
    TellChoice();
    switch (id) {
    // Cases that return at once leave the tables' contents alone. Those that break change them and
    // go on to the notification after the switch; a new item must take the matching way out.
    case kTableMenuCopyRows: tm->CopyRow(); return true;
    case kTableMenuCopyColumns: tm->CopyColumn(); return true;
    case kTableMenuHideColumns: HidePickedColumns(); return true;
    case kTableMenuUnhideAllColumns: UnhideAllColumns(); return true;
    case kTableMenuHideRows: HidePickedRows(); return true;
    case kTableMenuUnhideAllRows: UnhideAllRows(); return true;
    // Without a marker under the last right click the entry is 0, the result is false, and
    // OnMenuItem passes the event on.
    case kTableMenuUnhideRows: return OnTableShowHideItem(id, m_iHiddenRowsClicked) != 0;
    case kTableMenuUnhideColumns: return OnTableShowHideItem(id, m_iHiddenColumnsClicked) != 0;
    case kTableMenuCutRows: tm->CutRow(); break;
    case kTableMenuDeleteRows: tm->DeleteRow(); break;
    case kTableMenuCutColumns: tm->CutColumn(); break;
    case kTableMenuDeleteColumns: tm->DeleteColumn(); break;
    case kTableMenuPasteRowsOver: tm->PasteRow(0); break;
    case kTableMenuPasteRowsBefore: tm->PasteRow(1); break;
    case kTableMenuPasteRowsAfter: tm->PasteRow(2); break;
    case kTableMenuPasteColumnsOver: tm->PasteColumn(0); break;
    case kTableMenuPasteColumnsBefore: tm->PasteColumn(1); break;
    case kTableMenuPasteColumnsAfter: tm->PasteColumn(2); break;
    default: return false;
    }
    // Cuts, deletions and pastes are merges into this side, compared again: the grids show the new tables.
    if (m_pParentSession)
        m_pParentSession->OnTableGridChanged();
    return true;
}

void CTableCtrl::HidePickedColumns()
{
    std::vector<int> columns = m_pickedColumns;
    // With no column picked the active one is hidden instead, added to the local copy so that the
    // picks themselves stay untouched.
    if (columns.empty() && GetActiveColumn() >= 0)
        columns.push_back(GetActiveColumn());
    for (CTableCtrl* g : {this, OtherGrid()})
        if (g && g->m_pHeaderT)
            for (int c : columns)
                if (!g->m_hiddenColumns.count(c) && c < static_cast<int>(g->m_pHeaderT->GetColumnCount())) {
                    // The width is saved before it is set to 0. Columns already hidden are skipped
                    // above, or a second hide would overwrite a saved 80 with 0 and the column
                    // could not come back.
                    g->m_hiddenColumns[c] = g->m_pHeaderT->GetColumnWidth(c);
                    g->m_pHeaderT->SetColumnWidth(c, 0, false, true, false);
                }
    for (CTableCtrl* g : {this, OtherGrid()})
        if (g) {
            g->m_pickedColumns.clear();
            g->m_choiceKind = kTableSelectCell;
            g->UpdateHeaderPos(-1, true);
            g->Refresh(false);
        }
    TellChoice();
}

void CTableCtrl::UnhideAllColumns()
{
    for (CTableCtrl* g : {this, OtherGrid()})
        if (g && g->m_pHeaderT) {
            for (const auto& [column, width] : g->m_hiddenColumns)
                if (column < static_cast<int>(g->m_pHeaderT->GetColumnCount()))
                    g->m_pHeaderT->SetColumnWidth(column, width, false, true, false);
            // Entries beyond the header's present column count are dropped as well, without a
            // width being set for them.
            g->m_hiddenColumns.clear();
            g->UpdateHeaderPos(-1, true);
            g->Refresh(false);
        }
}

void CTableCtrl::HidePickedRows()
{
    CTableMode* tm = m_pParentSession ? m_pParentSession->GetTableGridMode() : nullptr;
    const CTableWrapper* w = Wrapper();
    std::vector<unsigned> picked;
    GetSelectedRows(picked);
    if (!tm || !w || picked.empty())
        return;
    bool hidden = false;
    // Hidden rows are kept as aligned rows, because grid row numbers shift with each rebuild: once
    // aligned row 4 is hidden, grid row 4 stands for a later one. Hide stands left of the "or" so
    // that it runs for each picked row; the other way round it would stop after the first success.
    for (unsigned item : picked)
        if (const int row = Shown().AlignedRow(static_cast<int>(item)); row >= 0)
            hidden = tm->m_hiddenRows.Hide(*w, row) || hidden;
    if (hidden)
        RebuildShownRows(Side() == 0 ? this : OtherGrid(), Side() == 0 ? OtherGrid() : this);
}

void CTableCtrl::UnhideAllRows()
{
    CTableMode* tm = m_pParentSession ? m_pParentSession->GetTableGridMode() : nullptr;
    if (!tm || !Wrapper())
        return;
    // Under the only-different filter the rows are rebuilt even with none hidden by hand.
    if (tm->m_hiddenRows.Clear() || (Shown().Filter() & vd::kTableShowDiffRows) != 0)
        RebuildShownRows(Side() == 0 ? this : OtherGrid(), Side() == 0 ? OtherGrid() : this);
}

int CTableCtrl::OnTableShowHideItem(int iMessageId, int iHiddenItem)
{
    if (iHiddenItem <= 0 || !Wrapper())
        return 0;
    // Marker entries count from 1, rows and columns from 0, so entry 6 means number 5.
    if (iMessageId == kTableMenuUnhideRows)
        UnhideRow(iHiddenItem - 1);
    else if (iMessageId == kTableMenuUnhideColumns)
        UnhideColumn(iHiddenItem - 1);
    else
        return 0;
    return 1;
}

void CTableCtrl::UnhideColumn(int iColumnNum)
{
    if (!m_pHeaderT || !IsColumnHidden(iColumnNum))
        return;
    // Widens to the whole run around the given column: with 3, 4 and 5 hidden, asking for 4 gives
    // first 3 and last 5. The run is measured on this grid and then shown again on both.
    int first = iColumnNum, last = iColumnNum;
    while (IsColumnHidden(first - 1))
        --first;
    while (IsColumnHidden(last + 1))
        ++last;
    for (CTableCtrl* g : {this, OtherGrid()})
        if (g && g->m_pHeaderT) {
            for (int c = first; c <= last; ++c) {
                const auto hidden = g->m_hiddenColumns.find(c);
                if (hidden == g->m_hiddenColumns.end())
                    continue;
                if (c < static_cast<int>(g->m_pHeaderT->GetColumnCount()))
                    g->m_pHeaderT->SetColumnWidth(c, hidden->second, false, true, false);
                // Erased last, because the saved width is read through this iterator just above.
                g->m_hiddenColumns.erase(hidden);
            }
            g->UpdateHeaderPos(-1, true);
            g->Refresh(false);
        }
}

void CTableCtrl::UnhideRow(int iRowNum)
{
    CTableMode* tm = m_pParentSession ? m_pParentSession->GetTableGridMode() : nullptr;
    const CTableWrapper* w = Wrapper();
    if (!tm || !w || !m_pHeaderT)
        return;
    // The rows are rebuilt just when ShowRun reports a change, with side 1's grid passed first
    // whichever side this is.
    if (tm->m_hiddenRows.ShowRun(*w, iRowNum))
        RebuildShownRows(Side() == 0 ? this : OtherGrid(), Side() == 0 ? OtherGrid() : this);
}

void CTableCtrl::RebuildShownRows(CTableCtrl* pGrid1, CTableCtrl* pGrid2)
{
    CTableMode* tm = pGrid1 && pGrid1->m_pParentSession ? pGrid1->m_pParentSession->GetTableGridMode() : nullptr;
    if (!tm || !pGrid2 || !pGrid1->Wrapper())
        return;
    // The top row is remembered as an aligned row before the list is replaced, since its grid
    // number may change: if aligned rows 1 and 2 get hidden above top row 5, it becomes grid row
    // 3.
    const int top = tm->m_shown.AlignedRow(pGrid1->GetTopIndex());
    tm->ShowItems(vd::TableShownItems(tm->m_TableWrapper, tm->m_shown.Filter(), &tm->m_hiddenRows));
    for (CTableCtrl* g : {pGrid1, pGrid2}) {
        // Picked grid rows would stand for other rows now.
        g->deselect_and_unfocus_all_items();
        g->m_choiceKind = kTableSelectCell;
        // The new count has to be in place before the page is measured and, below, before the
        // grids are scrolled to a row of the new list.
        g->SetItemCountEx(1, tm->m_shown.RowCount(), false, 1, 0);
        g->UpdateCountPerPage();
        g->Refresh(false);
    }
    pGrid1->ScrollRowsTo(top < 0 ? 0 : tm->m_shown.ItemOfRow(top));
    // Comes after the scroll back to the old top, so bringing the active cell into view has the
    // last word on the position.
    CTableCtrl* active = tm->m_nActiveView == 2 ? pGrid2 : pGrid1;
    if (active->GetActiveRow() >= 0)
        active->SetActiveCell(active->GetActiveRow(), std::max(0, active->GetActiveColumn()));
    // Repaints the bottom grids even if the active row's number is unchanged, as the same number
    // may now stand for another aligned row.
    pGrid1->UpdateBottomGrids();
    if (pGrid1->m_pParentSession)
        pGrid1->m_pParentSession->OnTableRowsShown();
}
