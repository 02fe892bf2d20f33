// vdTableView: what the frame asks of a table session's view, and the table sides' inputs, focus, show filter,
// difference walk and changed characters.
#include "sessionframe/ui/table/TableView.h"

#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/sizer.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/files/FileTests.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/services/MessageBoxButtons.h"
#include "foundation/services/Prompt.h"
#include "session/PaneHistory.h"
#include "session/RemoteInputs.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/GoButton.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/table/TableReviewSide.h"
#include "table/TableCharDiffs.h"
#include "table/TableMode.h"
#include "table/TableNavigation.h"
#include "table/TableWrapper.h"
#include "table/ui/TableCompareFrm.h"
#include "table/ui/TableCtrl.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

// The highlighting mode that marks whole lines, not characters.
constexpr int kLineHighlighting = 2;

} // namespace

vdTableView::vdTableView(vdMDIChildFrame& frame) : m_frame(frame) {}

vdTableView::~vdTableView() = default;

vdSessionDetails* vdTableView::Record() const { return m_frame.GetSessionDetails(); }

// ---- the frame's view of the table mode ----

bool vdTableView::ServesMode(int iMode) const { return korta_util::IsTableMode(iMode); }

void vdTableView::ShowLayout()
{
    CreateTableCompareFrm(VD_MODE_TABLE, 1, 1, -1);
    ShowTableNames();
}

wxSizer* vdTableView::Sizer() const { return m_pTableSizer; }

std::vector<wxAuiToolBar*> vdTableView::GoToolBars() const
{
    std::vector<wxAuiToolBar*> bars;
    for (wxAuiToolBar* bar : {m_toolbarGoButtonTable, m_pTablePaneTools[0], m_pTablePaneTools[1]})
        if (bar)
            bars.push_back(bar);
    return bars;
}

vdxComboBox* vdTableView::PathBox(int pane) const
{
    vdxTableCompareFrm* side = TablePane(pane);
    return side ? side->GetFileCombo() : nullptr;
}

void vdTableView::TabInPathCombo(int pane) { SetTableFocus(pane); }

bool vdTableView::SetAddressText(int iPane, const std::wstring& wsText)
{
    vdxTableCompareFrm* side = TablePane(iPane);
    if (!side)
        return false;
    side->SetFileName(wsText, false);
    return true;
}

bool vdTableView::CloseFiles(std::wstring names[3])
{
    wxString closed[2];
    if (!CloseTableSession(&closed[0], &closed[1]))
        return false;
    names[0] = closed[0].ToStdWstring();
    names[1] = closed[1].ToStdWstring();
    return true;
}

void vdTableView::GoNext()
{
    if (CTableCtrl* grid = ActiveTableGrid()) {
        grid->GoToDifference(true);
        GetTableGridMode()->m_bClick12 = false;
    }
}

void vdTableView::GoPrev()
{
    if (CTableCtrl* grid = ActiveTableGrid()) {
        grid->GoToDifference(false);
        GetTableGridMode()->m_bClick12 = false;
    }
}

bool vdTableView::CanGoNext() const { return m_frame.GetShowMode() == 0 && TableHasDifference(true); }

bool vdTableView::CanGoPrev() const { return m_frame.GetShowMode() == 0 && TableHasDifference(false); }

bool vdTableView::CanUndo()
{
    const CTableMode* table = GetTableGridMode();
    return table && Record() && !m_frame.m_bSessionClosed && !m_frame.IsInProgress() && table->TestUndoEnable() &&
           (Record()->IsFileNameSet(1) || Record()->IsFileNameSet(2));
}

bool vdTableView::CanMarkDiffChars(bool bNext)
{
    vd::stTableCharMark mark;
    return TableCharDifference(bNext, mark);
}

// ---- inputs, focus and the show filter ----

int vdTableView::OnEnterPath(int pane, bool bIgnoreExisting, bool /*bCombo*/, bool bIgnoreAbsent)
{
    vdSessionDetails& d = *Record();
    vdxTableCompareFrm* side = TablePane(pane);
    if (!side)
        return 0;
    const wxString text = side->GetFileName();
    const auto slot = static_cast<unsigned char>(pane);
    if (d.IsFileNameSet(pane) && !bIgnoreExisting && text.IsSameAs(d.SelectFileName(slot, 0), false))
        return 1;
    if (text.empty())
        return 1;
    wxString path = korta_util::AddRemoveSlashes(m_frame.Inputs().CompletedInput(text), 0, 0);
    if (path.empty())
        path = text;
    m_frame.Inputs().ForgetRemoteInput(pane);
    m_frame.SetGoBtnState(VD_GO_READY, false);
    // The box shows the table the side keeps: a compare takes the boxes' names as the inputs.
    const bool named = d.IsFileNameSet(pane);
    const std::wstring kept = named ? d.SelectFileName(slot, 0) : std::wstring();
    const auto keepSide = [&] {
        side->SetFileName(wxString(kept), false);
        return named ? 1 : 0;
    };
    // The table is read when the sides are compared; here the side only takes a file that is there, or a
    // server's file, which the compare fetches.
    const bool remote = korta_util::IsFTPFile(path.wc_str(), nullptr);
    if (!remote && (!korta_util::IsFileExistW(path.wc_str(), true) || wxDirExists(path))) {
        if (!bIgnoreAbsent && wxDirExists(path)) {
            m_frame.Inputs().WarnFolderInFilePane();
        } else if (!bIgnoreAbsent && vd::FindInPaneHistory(*m_frame.PathBoxes().HistoryOf(pane), path, false).index >= 0) {
            // A path of the side's history that is gone is offered for removal from it; the side keeps its table.
            m_frame.ClearHistory(pane, path.ToStdWstring());
            d.SetFileName(pane, kept);
            d.SetFileNameSet(pane, named);
        } else if (!bIgnoreAbsent) {
            m_frame.Inputs().FileNotExist(path);
        }
        return keepSide();
    }
    // The side's merges and edits go with the table it shows: they are offered for saving first, and Cancel
    // keeps that table.
    if (CTableMode* tm = GetTableGridMode(); tm && !(named && path.IsSameAs(kept, false))) {
        int answer = -1;
        tm->SaveMerging(slot, true, &answer, false, false);
        // Nothing taken: Enter goes no further, so no compare reads the side's file over its changes.
        if (answer == kMsgResultCancel) {
            keepSide();
            return 0;
        }
    }
    if (remote)
        vd::SetRemoteFile(d, pane, path.ToStdWstring());
    else
        d.SetFileName(pane, path.ToStdWstring());
    m_frame.InsertString(pane, 0, path.ToStdWstring());
    side->SetFileName(path, false);
    m_frame.UpdateTabCaption(false);
    return 1;
}

bool vdTableView::LoadRemoteInput(int pane, const std::wstring& url)
{
    vdxTableCompareFrm* side = TablePane(pane);
    if (!side || !Record() || !korta_util::IsFTPFile(url.c_str(), nullptr))
        return false;
    side->SetFileName(wxString(url), false);
    return OnEnterPath(pane, true, false, false) == 1 && Record()->IsFileNameSet(pane);
}

void vdTableView::ShowRemoteSaveAs(int, const std::wstring&)
{
    // The side keeps its tables and any changes not saved yet; only its name moved.
    ShowTableNames();
    m_frame.UpdateTabCaption(false);
}

void vdTableView::SetTableFocus(int pane)
{
    if (korta_util::IsTableMode(m_frame.GetCompareMode()))
        m_frame.PathBoxes().FocusAfterPairPane(pane, false);
}

void vdTableView::ShowTableItems(int iTableShowMode)
{
    if (!Record() || !korta_util::IsTableMode(m_frame.GetCompareMode()) || iTableShowMode < 0)
        return;
    // Each choice starts from showing everything: rows and columns are filtered by one choice at a time.
    Record()->SetTableShowMode(iTableShowMode, true, true);
    // Before the first compare the filter waits for it.
    if (!m_pTable1 || !m_pTable2 || m_frame.IsInProgress() || !m_pTable1->Wrapper())
        return;
    CTableCtrl::ApplyShowFilter(m_pTable1, m_pTable2, Record()->GetTableShowMode(-1),
                                Record()->m_bTableAutoResize);
    ShowHideHeaders(true);
    ShowHideMaps();
}

// ---- the difference walk and changed characters ----

CTableCtrl* vdTableView::ActiveTableGrid() const
{
    CTableMode* tm = GetTableGridMode();
    if (!tm || !korta_util::IsTableMode(m_frame.GetCompareMode()) || m_frame.m_bSessionClosed || m_frame.IsInProgress())
        return nullptr;
    CTableCtrl* grid = GetTableGrid(tm->m_nActiveView == 2 ? 2 : 1);
    return grid && grid->Wrapper() ? grid : nullptr;
}

bool vdTableView::IsTableCompareNothing() const
{
    const CTableMode* tm = GetTableGridMode();
    return !tm || tm->m_bCompareNothing;
}

bool vdTableView::TableHasDifference(bool bForward) const
{
    const CTableCtrl* grid = ActiveTableGrid();
    const CTableWrapper* w = grid ? grid->Wrapper() : nullptr;
    if (!w)
        return false;
    return vd::FindTableDifference(*w, grid->GetActiveRow(), bForward) >= 0;
}

bool vdTableView::TableCharDifference(bool bNext, vd::stTableCharMark& mark) const
{
    const CTableMode* tm = GetTableGridMode();
    // Under a show filter the grid rows skip rows: the walk is not offered, as for text.
    if (!Record() || !tm || m_frame.IsInProgress() || m_frame.m_bSessionClosed || !tm->m_TableWrapper.IsInited() ||
        Record()->GetTableShowMode(-1) != 0 ||
        Record()->m_iHighlightingMode == kLineHighlighting)
        return false;
    const int side = tm->m_nActiveView == 2 ? 1 : 0;
    const CELLCOORD& cell = tm->ActiveCell(vd::OneBasedOf(side));
    const int row = cell.nRow < 0 ? -1 : tm->m_shown.AlignedRow(cell.nRow);
    const int column = cell.nCol < 0 ? -1 : tm->m_shown.AlignedColumn(cell.nCol);
    // The grid's index of the side's changed cells, built once a compare: the command states ask at every
    // update, and each build walks every changed cell of the compare.
    const CTableCtrl* grid = GetTableGrid(vd::OneBasedOf(side));
    const vd::CChangedCellIndex* changed =
        grid && grid->Wrapper() == &tm->m_TableWrapper ? &grid->ChangedCells() : nullptr;
    return vd::FindTableCharDifference(tm->m_TableWrapper, tm->m_shown, side, row, row < 0 ? -1 : column, bNext,
                                       mark, changed);
}

bool vdTableView::MarkTableDiffChar(bool bNext)
{
    CTableMode* tm = GetTableGridMode();
    CTableCtrl* grid = tm ? GetTableGrid(tm->m_nActiveView == 2 ? 2 : 1) : nullptr;
    if (!grid || !tm->m_TableWrapper.IsInited() || m_frame.IsInProgress())
        return false;
    vd::stTableCharMark mark;
    if (!TableCharDifference(bNext, mark)) {
        vd::GetPrompt().MessageBox(wxGetTranslation(bNext ? "No next difference" : "No previous difference").ToStdWstring(),
                                   wxGetTranslation("Veldane").ToStdWstring(), wxOK | wxICON_INFORMATION);
        return false;
    }
    grid->EndEdit(true);
    const int item = tm->m_shown.ItemOfRow(mark.row);
    grid->SetActiveCell(item, tm->m_shown.ItemOfColumn(mark.column));
    grid->SetFocus();
    // The run is the cell's selected text: a copy or find goes on from it.
    const int side = tm->m_nActiveView == 2 ? 1 : 0;
    tm->m_selection.text.frame = vd::OneBasedOf(side);
    tm->m_selection.text.line = item;
    tm->m_selection.text.cell = tm->m_TableWrapper.GetRealColumnNum(side, mark.column);
    tm->m_selection.text.startPos = static_cast<int>(mark.begin);
    tm->m_selection.text.endPos = static_cast<int>(mark.end);
    return true;
}
