// vdTableView: the layout of a table session: the map, the address row (the sides' path bars with the go tool
// between them) over the two grids with a strip between them, side by side or one above the other, and the line
// that tells what went wrong with the last compare; the two maps and which shows; and the grids' set-up after a
// compare.
#include "sessionframe/ui/table/TableView.h"

#include <vector>

#include "sessionframe/ui/MDIChildFrame.h"

#include <wx/aui/auibar.h>
#include <wx/filefn.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/files/FileTests.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/Clipboard.h"
#include "model/Result.h"
#include "session/PaneGeometry.h"
#include "session/SaveNameOffer.h"
#include "session/SessionDetails.h"
#include "session/SessionHost.h"
#include "sessionframe/ui/git/GitReviewBar.h"
#include "sessionframe/ui/GoButton.h"
#include "sessionframe/ui/GridBagCells.h"
#include "sessionframe/ui/SessionNotice.h"
#include "sessionframe/ui/table/TableReviewSide.h"
#include "table/TableMode.h"
#include "table/ui/TableCompareFrm.h"
#include "table/ui/TableCtrl.h"
#include "table/ui/TableHeaderCtrl.h"
#include "table/ui/TableMapCtrl.h"
#include "textview/ui/RelPane.h"
#include "widgets/ui/AddressBarTools.h"

namespace {

// Space around the notice line.
constexpr int kTableBorder = 2;
// The strip between the sides, before scaling.
constexpr unsigned kTableStripThickness = 13;
// An address bar at least this high (before scaling) keeps its height within the sides' widths; a lower one
// keeps its own limits.
constexpr unsigned kLimitedBarHeight = 24;
// The window ids of the two map hosts.
constexpr int kScrollMapHostId = 11111;
constexpr int kScaleMapHostId = 11121;

} // namespace

void vdTableView::CreateTableCompareFrm(int /*iNewMode*/, int iProp1, int iProp2, int /*iPrevMode*/)
{
    if (m_pTableSizer) {
        m_frame.SetSizer(m_pTableSizer, false);
        m_pTableSizer->ShowItems(true);
        ShowTableReviewBar();
        ShowTableBottomGrids();
        ShowHideMaps();
        m_frame.ShowNotice(m_frame.GetErrorNotice());
        // Shown again whole, the layout puts back what belongs to its orientation (the go tool, the bars' tools).
        ChangeTableViewMode(false, m_frame.GetVerticalMode(), false, true, 1, 1, -1);
        return;
    }
    // Left to right: the two map hosts (one shows at a time), then a column of the address row, the sides under
    // it (the only part that grows in height) and the bottom grids under them, whose columns then start where
    // the grids' columns start.
    m_pTableSizer = new wxBoxSizer(wxHORIZONTAL);
    m_frame.SetSizer(m_pTableSizer, false);
    m_pLeftScrollMapTable =
        new vdxTableCompareFrm(&m_frame, vdxTableCompareFrm::LEFT_SCROLLABLE_MAP, kScrollMapHostId, this);
    m_pTableMapL = m_pLeftScrollMapTable->GetMap();
    m_pTableSizer->Add(m_pLeftScrollMapTable, 0, wxEXPAND);
    m_pLeftScaleMapTable = new vdxTableCompareFrm(&m_frame, vdxTableCompareFrm::LEFT_SCALE_MAP, kScaleMapHostId, this);
    m_pScaleMap_Left = m_pLeftScaleMapTable->GetMap();
    m_pTableSizer->Add(m_pLeftScaleMapTable, 0, wxEXPAND);
    // Until a compare shows both tables neither map has rows to show.
    for (vdxTableCompareFrm* host : {m_pLeftScrollMapTable, m_pLeftScaleMapTable})
        host->Hide();
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_pTableSizer->Add(column, 1, wxEXPAND);
    m_pTableViewSizerMain = new wxGridBagSizer(0, 0);
    m_pTableViewSizerTop = new wxGridBagSizer(0, 0);
    m_pTableViewSizerBottom = new wxGridBagSizer(0, 0);
    m_pTableViewSizerMain->Add(m_pTableViewSizerTop, wxGBPosition(0, 0), wxDefaultSpan, wxEXPAND);
    m_pTableViewSizerMain->Add(m_pTableViewSizerBottom, wxGBPosition(1, 0), wxDefaultSpan, wxEXPAND);
    m_pTableViewSizerMain->AddGrowableCol(0);
    m_pTableViewSizerMain->AddGrowableRow(1);
    m_pAddressBarReviewTable = new vdGitReviewBar(&m_frame, vd::addressbar::kTableReviewBar);
    m_pAddressBarReviewTable->SetGitStatus(m_frame.m_iGitStatusIcon);
    m_pTableCompareFrm1 = new vdxTableCompareFrm(&m_frame, 1, m_frame.GetSessionId(), this);
    // The strip between the sides stands at its own thickness across the way they are laid out.
    m_pRelPaneTable = new CRelPane(nullptr, &m_frame, kRelPane12Id);
    const int goHeight =
        m_pTableCompareFrm1->GetAddressBar()->GetBestSize().GetHeight() + static_cast<int>(vd::VDScale(14));
    m_toolbarGoButtonTable = CreateGoStrip(&m_frame, nullptr, 0, goHeight);
    m_toolbarGoButtonTable->Bind(wxEVT_KEY_DOWN, &vdSessionGoTool::OnGoToolKey, &m_frame.GoTool());
    m_pTableCompareFrm2 = new vdxTableCompareFrm(&m_frame, 2, m_frame.GetSessionId(), this);
    m_pTable1 = m_pTableCompareFrm1->GetTable();
    m_pTable2 = m_pTableCompareFrm2->GetTable();
    // One above the other, each side's bar ends in the navigation and go tools.
    vdxTableCompareFrm* sides[2] = {m_pTableCompareFrm1, m_pTableCompareFrm2};
    for (int n = 0; n < 2; ++n) {
        wxWindow* bar = sides[n]->GetAddressBar();
        m_pTablePaneTools[n] = CreateGoToolBar(bar);
        bar->GetSizer()->Add(m_pTablePaneTools[n], 0, wxALIGN_CENTER_VERTICAL);
        m_pTablePaneTools[n]->Hide();
    }
    ChangeTableViewMode(true, m_frame.GetVerticalMode(), false, false, iProp1, iProp2, -1);
    column->Add(m_pTableViewSizerMain, 1, wxEXPAND);
    m_pTableALFrm = new vdxTableCompareFrm(&m_frame, this);
    m_pTableBT = m_pTableALFrm->GetBottomTable(1);
    m_pTableBB = m_pTableALFrm->GetBottomTable(2);
    column->Add(m_pTableALFrm, 0, wxEXPAND);
    ShowHideHeaders(true);
    ShowTableReviewBar();
    // The notice line is the session's one; a table session's frame is built for tables from the start.
    if (!m_frame.m_pErrorNotice) {
        m_frame.m_pErrorNotice = new vdSessionNotice(&m_frame);
        m_frame.m_pErrorNotice->Hide();
        column->Add(m_frame.m_pErrorNotice, 0, wxEXPAND | wxALL, kTableBorder);
    }
    ShowTableBottomGrids();
    m_frame.Layout();
}

vdTableReviewFrame* vdTableView::TableReviewFrame()
{
    if (!m_pTableReview)
        m_pTableReview = std::make_unique<vdTableReviewSide>(m_frame, *this);
    return m_pTableReview.get();
}

void vdTableView::ShowTableReviewBar()
{
    if (!m_pAddressBarReviewTable || !m_pTableCompareFrm1 || !m_pTableCompareFrm2)
        return;
    const bool review = Record() && Record()->Git().GetGitReviewMode();
    const bool changed = m_pAddressBarReviewTable->IsShown() != review;
    m_pAddressBarReviewTable->Show(review);
    for (vdxTableCompareFrm* side : {m_pTableCompareFrm1, m_pTableCompareFrm2})
        side->ShowPathBar(!review);
    // The review bar takes the growing column of the address row, and keeps the one go tool beside it.
    if (changed)
        ChangeTableViewMode(false, m_frame.GetVerticalMode(), false, true, 1, 1, -1);
    m_frame.Layout();
}

void vdTableView::ShowTableBottomGrids()
{
    if (m_pTableALFrm && m_pTableALFrm->IsShown() != vd::TextViewSettings().m_bShowAdditionalFrame) {
        m_pTableALFrm->Show(vd::TextViewSettings().m_bShowAdditionalFrame);
        m_frame.Layout();
    }
}

void vdTableView::ChangeTableViewMode(bool bInitalUpdate, bool bVertical, bool bForbidCRChange,
                                      bool bForceToResetVHMode, int iProp1, int iProp2, int iOldVertical)
{
    if (!Record() || !m_pTableCompareFrm1 || !m_pTableCompareFrm2 || !m_pTableViewSizerTop ||
        !m_pTableViewSizerBottom || !m_toolbarGoButtonTable || !m_pAddressBarReviewTable || !m_pRelPaneTable)
        return;
    wxGridBagSizer* top = m_pTableViewSizerTop;
    wxGridBagSizer* bottom = m_pTableViewSizerBottom;
    const bool same = (iOldVertical < 0 ? m_frame.GetVerticalMode() : iOldVertical != 0) == bVertical;
    const bool review = Record()->Git().GetGitReviewMode();
    if (!bInitalUpdate && same && !bForceToResetVHMode) {
        SetTableRelPanesSizes(bVertical);
        top->Layout();
        bottom->Layout();
        return;
    }
    if (bInitalUpdate) {
        top->SetEmptyCellSize(wxSize(0, 1));
        bottom->SetEmptyCellSize(wxSize(0, 1));
    } else {
        LimitTableSideSizes();
    }
    const int prop1 = iProp1 > 0 ? iProp1 : 1, prop2 = iProp2 > 0 ? iProp2 : 1;
    if (!bForbidCRChange) {
        vd::ResetGridBag(top);
        vd::ResetGridBag(bottom);
        if (bVertical) {
            if (review) {
                top->AddGrowableCol(1, prop1);
            } else {
                top->AddGrowableCol(0, prop1);
                top->AddGrowableCol(3, prop2);
            }
            bottom->AddGrowableRow(0, 1);
            bottom->AddGrowableCol(0, prop1);
            bottom->AddGrowableCol(2, prop2);
        } else {
            top->AddGrowableCol(review ? 1 : 0, 1);
            bottom->AddGrowableCol(0, 1);
            bottom->AddGrowableRow(0, prop1);
            bottom->AddGrowableRow(3, prop2);
        }
    } else {
        top->Clear(false);
        bottom->Clear(false);
    }
    wxWindow* bar1 = m_pTableCompareFrm1->GetAddressBar();
    wxWindow* bar2 = m_pTableCompareFrm2->GetAddressBar();
    wxWindow* go = m_toolbarGoButtonTable->GetParent();
    // The cells of each arrangement; a review session's bars stand in the address row either way.
    struct Cell {
        wxGridBagSizer* grid;
        wxWindow* window;
        int row, col;
    };
    const std::vector<Cell> cells =
        bVertical ? std::vector<Cell>{{top, bar1, 0, 0},
                                      {top, m_pAddressBarReviewTable, 0, 1},
                                      {top, go, 0, 2},
                                      {top, bar2, 0, 3},
                                      {bottom, m_pTableCompareFrm1, 0, 0},
                                      {bottom, m_pRelPaneTable, 0, 1},
                                      {bottom, m_pTableCompareFrm2, 0, 2}}
                  : std::vector<Cell>{{top, bar1, 0, 0},
                                      {top, review ? m_pAddressBarReviewTable : nullptr, 0, 1},
                                      {top, review ? go : nullptr, 0, 2},
                                      {bottom, m_pTableCompareFrm1, 0, 0},
                                      {bottom, m_pRelPaneTable, 1, 0},
                                      {bottom, bar2, 2, 0},
                                      {bottom, m_pTableCompareFrm2, 3, 0}};
    for (const Cell& c : cells)
        vd::PlaceInGrid(c.grid, c.window, c.row, c.col);
    // Side by side the go tool stands between the bars; one above the other each bar carries the navigation
    // and go tools instead (a review session keeps the one go tool beside its review bar).
    go->Show(bVertical || review);
    for (wxAuiToolBar* tools : m_pTablePaneTools) {
        if (!tools)
            continue;
        DeletePGBarTools(tools);
        if (!bVertical)
            AddPGBarTools(tools, false, 0);
        tools->Show(!bVertical && !review);
        tools->GetParent()->Layout();
    }
    SetTableRelPanesSizes(bVertical);
    if (!bInitalUpdate && !bForceToResetVHMode)
        m_frame.SetVerticalMode(bVertical);
    m_frame.SetGoBtnState(m_frame.m_iGoButtonState, false);
    top->Layout();
    bottom->Layout();
    m_frame.Layout();
    // New widths and heights: the pages and the fixed column share follow.
    for (CTableCtrl* grid : {m_pTable1, m_pTable2})
        if (grid) {
            grid->UpdateCountPerPage();
            grid->UpdateHeaderPos(-1, true);
        }
}

void vdTableView::LimitTableSideSizes()
{
    const wxSize client = m_frame.GetClientSize();
    const vd::stPaneLimits limits = vd::SidePaneLimits(client.x, client.y, false);
    const wxSize least(limits.least.width, limits.least.height), most(limits.most.width, limits.most.height);
    const int limitedBar = static_cast<int>(vd::VDScale(kLimitedBarHeight));
    for (vdxTableCompareFrm* side : {m_pTableCompareFrm1, m_pTableCompareFrm2}) {
        side->SetMinSize(least);
        side->SetMaxSize(most);
        wxWindow* bar = side->GetAddressBar();
        const int height = bar ? bar->GetSize().GetHeight() : 0;
        if (height >= limitedBar) {
            bar->SetMinSize(wxSize(least.x, height));
            bar->SetMaxSize(wxSize(most.x, height));
        }
    }
}

void vdTableView::SetTableRelPanesSizes(bool bVertical)
{
    if (!m_pRelPaneTable || !Record() || !korta_util::IsTableMode(m_frame.GetCompareMode()))
        return;
    const int thickness = static_cast<int>(vd::VDScale(kTableStripThickness));
    const wxSize size = bVertical ? wxSize(thickness, -1) : wxSize(-1, thickness);
    m_pRelPaneTable->SetMinSize(size);
    m_pRelPaneTable->SetMaxSize(size);
    m_pRelPaneTable->SetSize(-1, -1, size.x, size.y);
}

vdxTableCompareFrm* vdTableView::TablePane(int pane) const
{
    return pane == 1 ? GetTableFrm1() : pane == 2 ? GetTableFrm2() : nullptr;
}

vdxTableCompareFrm* vdTableView::GetTableFrm1() const
{
    return korta_util::IsTableMode(m_frame.GetCompareMode()) ? m_pTableCompareFrm1 : nullptr;
}

vdxTableCompareFrm* vdTableView::GetTableFrm2() const
{
    return korta_util::IsTableMode(m_frame.GetCompareMode()) ? m_pTableCompareFrm2 : nullptr;
}

wxString vdTableView::GetTableFile1() const
{
    return m_pTableCompareFrm1 ? m_pTableCompareFrm1->GetFileName() : wxString();
}

wxString vdTableView::GetTableFile2() const
{
    return m_pTableCompareFrm2 ? m_pTableCompareFrm2->GetFileName() : wxString();
}

void vdTableView::ShowTableResult()
{
    CTableMode* tm = Record() ? Record()->GetTableMode() : nullptr;
    if (!tm || !m_pTable1 || !m_pTable2)
        return;
    // The controller copies to and pastes from the desktop's clipboard once it is shown in windows.
    if (!tm->m_putClipboardHook) {
        tm->m_putClipboardHook = [](const std::string& utf8) {
            return korta_util::CopyFunctionS(wxString::FromUTF8(utf8.data(), utf8.size())) == 1;
        };
        tm->m_readClipboardHook = [](std::string& utf8) { return korta_util::PasteFunction(utf8); };
    }
    // The save questions ask their names with this session's dialog.
    tm->m_chooseSaveNameHook = [frame = wxWeakRef<vdMDIChildFrame>(&m_frame)](int side, std::wstring& name) {
        return frame && ChooseSideSaveName(*frame, side, name);
    };
    // A converted document's text lies in the session's temporary folder: a save asks it a name, and names the
    // document in its question.
    tm->m_workingCopyHook = [frame = wxWeakRef<vdMDIChildFrame>(&m_frame)](int side, std::wstring& shown) {
        const vdSessionDetails* d = frame ? frame->GetSessionDetails() : nullptr;
        if (!d || vd::SlotHasFileOfItsOwn(*d, side))
            return false;
        shown = d->m_wNonTXT[static_cast<std::size_t>(vd::ZeroBasedOf(side))] ? d->GetNonTXTName(side)
                                                                               : d->GetFileName(side);
        return true;
    };
    // A side a save question wrote goes on as that file, as after the save commands; not where the question
    // came before another file loaded into the side, which the record names already.
    tm->m_sideSavedHook = [this, frame = wxWeakRef<vdMDIChildFrame>(&m_frame)](int side, const std::wstring& previous,
                                                                            const std::wstring& written) {
        vdSessionDetails* d = frame ? Record() : nullptr;
        CTableMode* mode = d ? d->GetTableMode() : nullptr;
        if (mode && d->GetFileName(side) == previous)
            TakeSavedSide(*mode, side, written);
    };
    // Reports read the column titles the headers show.
    tm->m_columnTitlesHook = [g1 = wxWeakRef<CTableCtrl>(m_pTable1), g2 = wxWeakRef<CTableCtrl>(m_pTable2)](int side) {
        const CTableCtrl* grid = side == 2 ? g2.get() : g1.get();
        return grid && grid->GetHeaderT() ? grid->GetHeaderT()->Titles() : std::vector<std::wstring>();
    };
    // A new compare is shown through the filter the session keeps.
    tm->m_shown = vd::TableShownItems(tm->m_TableWrapper, Record()->GetTableShowMode(-1), &tm->m_hiddenRows);
    // A side's cell stays through a compare while the grids still hold it; one past their rows or columns
    // would name nothing.
    for (int side = 1; side <= 2; ++side) {
        CELLCOORD& cell = tm->ActiveCell(side);
        if (cell.nRow >= tm->m_shown.RowCount() || cell.nCol >= tm->m_shown.ColumnCount())
            cell = CELLCOORD{-1, -1, false};
    }
    ShowTableBottomGrids();
    // The status bar tells the blocks, rows and columns that differ; the compare worker leaves them uncounted.
    tm->CountBlocks3Mode(false);
    m_frame.TextState().m_sStatistics = tm->m_sStatusStatistics.ToStdWstring();
    CTableCtrl::TakeResult(m_pTable1, m_pTable2, Record()->m_bTableAutoResize);
    m_pTableCompareFrm1->ShowSheets(tm->GetSheetNames(1), tm->GetSelectedSheet(1));
    m_pTableCompareFrm2->ShowSheets(tm->GetSheetNames(2), tm->GetSelectedSheet(2));
    // A side without a name shows as an empty table, which is no file of its own.
    m_pTableCompareFrm1->m_bFileLoaded = tm->m_pF1 != nullptr && Record()->IsFileNameSet(1);
    m_pTableCompareFrm2->m_bFileLoaded = tm->m_pF2 != nullptr && Record()->IsFileNameSet(2);
    ShowHideHeaders(true);
    ShowHideMaps();
    m_frame.Layout();
}

void vdTableView::ShowHideHeaders(bool bShow)
{
    if (!m_pTable1 || !m_pTable2)
        return;
    for (CTableCtrl* grid : {m_pTable1, m_pTable2})
        for (CTableHeaderCtrl* header : {grid->GetHeaderT(), grid->GetHeaderND()})
            if (header)
                header->Show(bShow && header->GetColumnCount() > 0);
}

CTableMode* vdTableView::GetTableGridMode() const
{
    return Record() ? Record()->GetTableMode() : nullptr;
}

bool vdTableView::IsTableGridBusy() const { return m_frame.IsInProgress(); }

void vdTableView::RepaintPaintedWhileBusy()
{
    if (!korta_util::IsTableMode(m_frame.GetCompareMode()) || m_frame.IsInProgress())
        return;
    for (CTableCtrl* grid : {m_pTable1, m_pTable2, m_pTableBT, m_pTableBB})
        if (grid)
            grid->RepaintIfPaintedWithoutTables();
    if (CTableMapCtrl* map = TableMap())
        map->RepaintIfPaintedWithoutRows();
}

CTableCtrl* vdTableView::GetTableGrid(int side) const
{
    return side == 1 ? m_pTable1 : side == 2 ? m_pTable2 : nullptr;
}

void vdTableView::OnTableRowsShown()
{
    if (CTableMapCtrl* map = TableMap())
        map->Refresh(false);
}

void vdTableView::ShowHideMaps()
{
    if (!Record() || !m_pLeftScrollMapTable || !m_pLeftScaleMapTable)
        return;
    const bool show = Record()->GetTableShowMode(-1) == 0 && m_pTableCompareFrm1 && m_pTableCompareFrm2 &&
                      m_pTableCompareFrm1->m_bFileLoaded && m_pTableCompareFrm2->m_bFileLoaded;
    const bool scaled = IsTableMapScaled();
    bool changed = false;
    for (vdxTableCompareFrm* host : {m_pLeftScrollMapTable, m_pLeftScaleMapTable}) {
        const bool shown = show && (host == m_pLeftScaleMapTable) == scaled;
        if (host->IsShown() != shown) {
            host->Show(shown);
            changed = true;
        }
    }
    if (changed)
        m_frame.Layout();
    if (show) {
        TableMap()->FollowPage();
        TableMap()->Refresh(false);
    }
}

bool vdTableView::IsTableMapScaled() const { return Record() && Record()->m_bShowScaledMap; }

CTableMapCtrl* vdTableView::TableMap() const { return IsTableMapScaled() ? m_pScaleMap_Left : m_pTableMapL; }

void vdTableView::ToggleTableMap()
{
    if (!Record())
        return;
    Record()->m_bShowScaledMap = !Record()->m_bShowScaledMap;
    vdConfig::Instance()->SetScrollMap(!Record()->m_bShowScaledMap);
    ShowHideMaps();
}

void vdTableView::OnTablePageMoved()
{
    if (CTableMapCtrl* map = TableMap())
        map->FollowPage();
}

CTableCtrl* vdTableView::GetTableBottomGrid(int side) const
{
    return side == 1 ? m_pTableBT : side == 2 ? m_pTableBB : nullptr;
}

void vdTableView::ShowTableNames()
{
    if (!Record() || !m_pTableCompareFrm1 || !m_pTableCompareFrm2)
        return;
    vdxTableCompareFrm* sides[2] = {m_pTableCompareFrm1, m_pTableCompareFrm2};
    for (int n = 1; n <= 2; ++n)
        if (Record()->IsFileNameSet(n))
            sides[vd::ZeroBasedOf(n)]->SetFileName(Record()->SelectFileName(static_cast<unsigned char>(n), 0), false);
    // A name typed later readies the go tool through the boxes' text handling.
    const bool named = !GetTableFile1().empty() && !GetTableFile2().empty();
    m_frame.SetGoBtnState(named ? VD_GO_READY : VD_GO_NOT_USABLE, false);
}

bool vdTableView::LoadDroppedTable(int pane, const wxString& path)
{
    vdxTableCompareFrm* side = TablePane(pane);
    if (!Record() || !side || m_frame.IsInProgress() || path.empty())
        return false;
    side->SetFileName(path, false);
    m_frame.m_btComboFocus = pane;
    if (!OnEnterPath(pane, true, false, false) || !Record()->IsFileNameSet(pane) ||
        Record()->SelectFileName(static_cast<unsigned char>(pane), 0) != path.ToStdWstring())
        return false;
    if (!GetTableFile1().empty() && !GetTableFile2().empty())
        m_frame.Compare(0);
    return true;
}

void vdTableView::TakeTypedTableNames()
{
    if (!Record() || !GetTableFrm1() || !GetTableFrm2())
        return;
    const wxString typed[2] = {GetTableFile1(), GetTableFile2()};
    for (int n = 1; n <= 2; ++n)
        if (typed[vd::ZeroBasedOf(n)].ToStdWstring() != Record()->SelectFileName(static_cast<unsigned char>(n), 0))
            Record()->SetFileName(n, typed[vd::ZeroBasedOf(n)].ToStdWstring());
}

void vdTableView::DisplayTableResult()
{
    m_frame.MarkResultShown(!GetTableFile1().empty() && !GetTableFile2().empty());
    for (vdxTableCompareFrm* side : {m_pTableCompareFrm1, m_pTableCompareFrm2})
        if (side)
            side->SetAddressBarState(side->GetFrameNum(), true);
    m_frame.ShowNotice(m_frame.GetErrorNotice());
    m_frame.Layout();
    m_frame.Refresh(true);
    if (vdSessionHost* host = GetSessionHost(); host && !m_frame.m_bCompareAborted)
        host->UpdateStatusBarOnResult(m_frame.GetCompareMode());
    // A finished compare leaves the user in the table to load.
    if (!m_frame.m_bCompareAborted)
        m_frame.PaneJump().JumpToFrame(-1, true, true, false);
    m_frame.UpdateTabCaption(false);
}
