// The layout of a table session: the two table sides side by side, each a path box above its grid, with the go
// tool and the line that tells what went wrong with the last compare; a path typed into a side's box taken as its
// input; and the grids' set-up after a compare.
#include "session/ui/MDIChildFrame.h"

#include <set>
#include <utility>

#include <wx/aui/auibar.h>
#include <wx/filefn.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/files/FileTests.h"
#include "foundation/paths/PathHelpers.h"
#include "model/Result.h"
#include "session/SessionHost.h"
#include "session/ui/GoButton.h"
#include "table/TableMode.h"
#include "table/ui/TableCompareFrm.h"
#include "table/ui/TableCtrl.h"

namespace {

// Space around the go tool and the notice line.
constexpr int kTableBorder = 2;

// The rows of one side that lie in difference blocks of the row list (side 0 or 1).
std::set<std::size_t> ChangedRows(CResult* rows, int side)
{
    std::set<std::size_t> out;
    for (const ChangeInfoInterface* p = rows ? rows->GetList() : nullptr; p; p = p->Next()) {
        const wxInt64 from = side == 0 ? p->From0() : p->From1();
        const wxInt64 to = side == 0 ? p->To0() : p->To1();
        for (wxInt64 r = from; r > 0 && r <= to; ++r)
            out.insert(static_cast<std::size_t>(r));
    }
    return out;
}

} // namespace

void vdMDIChildFrame::CreateTableCompareFrm(int /*iNewMode*/, int iProp1, int iProp2, int /*iPrevMode*/)
{
    if (m_pTableSizer) {
        SetSizer(m_pTableSizer, false);
        m_pTableSizer->ShowItems(true);
        ShowNotice(GetErrorNotice());
        Layout();
        return;
    }
    m_pTableSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(m_pTableSizer, false);
    m_toolbarGoButtonTable = CreateGoToolBar(this);
    m_pTableSizer->Add(m_toolbarGoButtonTable, 0, wxALL, kTableBorder);
    auto* sides = new wxBoxSizer(wxHORIZONTAL);
    m_pTableCompareFrm1 = new vdxTableCompareFrm(this, 1, GetSessionId());
    m_pTableCompareFrm2 = new vdxTableCompareFrm(this, 2, GetSessionId());
    m_pTable1 = m_pTableCompareFrm1->GetTable();
    m_pTable2 = m_pTableCompareFrm2->GetTable();
    sides->Add(m_pTableCompareFrm1, iProp1 > 0 ? iProp1 : 1, wxEXPAND);
    sides->Add(m_pTableCompareFrm2, iProp2 > 0 ? iProp2 : 1, wxEXPAND);
    m_pTableSizer->Add(sides, 1, wxEXPAND);
    // The notice line is the session's one; a table session's frame is built for tables from the start.
    if (!m_pErrorNotice) {
        m_pErrorNotice = new wxStaticText(this, wxID_ANY, wxString());
        m_pErrorNotice->SetForegroundColour(*wxRED);
        m_pErrorNotice->Hide();
        m_pTableSizer->Add(m_pErrorNotice, 0, wxEXPAND | wxALL, kTableBorder);
    }
    Layout();
}

vdxTableCompareFrm* vdMDIChildFrame::TablePane(int pane) const
{
    return pane == 1 ? GetTableFrm1() : pane == 2 ? GetTableFrm2() : nullptr;
}

vdxTableCompareFrm* vdMDIChildFrame::GetTableFrm1() const
{
    return korta_util::IsTableMode(GetCompareMode()) ? m_pTableCompareFrm1 : nullptr;
}

vdxTableCompareFrm* vdMDIChildFrame::GetTableFrm2() const
{
    return korta_util::IsTableMode(GetCompareMode()) ? m_pTableCompareFrm2 : nullptr;
}

wxString vdMDIChildFrame::GetTableFile1() const
{
    return m_pTableCompareFrm1 ? m_pTableCompareFrm1->GetFileName() : wxString();
}

wxString vdMDIChildFrame::GetTableFile2() const
{
    return m_pTableCompareFrm2 ? m_pTableCompareFrm2->GetFileName() : wxString();
}

void vdMDIChildFrame::ShowTableResult()
{
    CTableMode* tm = m_pSessionDetails ? m_pSessionDetails->GetTableMode() : nullptr;
    if (!tm || !m_pTable1 || !m_pTable2)
        return;
    const CTableWrapper& wrapper = tm->m_TableWrapper;
    std::set<std::pair<std::size_t, std::size_t>> cells[2];
    for (const stTableCellDiff& c : wrapper.GetChangedCells()) {
        cells[0].insert({c.row0, c.column});
        cells[1].insert({c.row1, c.column});
    }
    m_pTable1->ShowTable(wrapper.GetTable(0), ChangedRows(tm->m_pResultRow.get(), 0), cells[0]);
    m_pTable2->ShowTable(wrapper.GetTable(1), ChangedRows(tm->m_pResultRow.get(), 1), cells[1]);
    m_pTableCompareFrm1->m_bFileLoaded = tm->m_pF1 != nullptr;
    m_pTableCompareFrm2->m_bFileLoaded = tm->m_pF2 != nullptr;
    Layout();
}

void vdMDIChildFrame::ShowTableNames()
{
    if (!m_pSessionDetails || !m_pTableCompareFrm1 || !m_pTableCompareFrm2)
        return;
    vdxTableCompareFrm* sides[2] = {m_pTableCompareFrm1, m_pTableCompareFrm2};
    for (int n = 1; n <= 2; ++n)
        if (m_pSessionDetails->IsFileNameSet(n))
            sides[n - 1]->SetFileName(m_pSessionDetails->SelectFileName(static_cast<unsigned char>(n), 0), false);
    // A name typed later readies the go tool through the boxes' text handling.
    const bool named = !GetTableFile1().empty() && !GetTableFile2().empty();
    SetGoBtnState(named ? VD_GO_READY : VD_GO_NOT_USABLE, false);
}

void vdMDIChildFrame::TakeTypedTableNames()
{
    if (!m_pSessionDetails || !GetTableFrm1() || !GetTableFrm2())
        return;
    const wxString typed[2] = {GetTableFile1(), GetTableFile2()};
    for (int n = 1; n <= 2; ++n)
        if (typed[n - 1].ToStdWstring() != m_pSessionDetails->SelectFileName(static_cast<unsigned char>(n), 0))
            m_pSessionDetails->SetFileName(n, typed[n - 1].ToStdWstring());
}

void vdMDIChildFrame::DisplayTableResult()
{
    MarkResultShown(!GetTableFile1().empty() && !GetTableFile2().empty());
    for (vdxTableCompareFrm* side : {m_pTableCompareFrm1, m_pTableCompareFrm2})
        if (side)
            side->SetAddressBarState(side->GetFrameNum(), true);
    ShowNotice(GetErrorNotice());
    Layout();
    Refresh(true);
    if (vdSessionHost* host = GetSessionHost(); host && !m_bCompareAborted)
        host->UpdateStatusBarOnResult(GetCompareMode());
    // A finished compare leaves the user in the table to load.
    if (!m_bCompareAborted)
        JumpToFrame(-1, true, true, false);
    UpdateTabCaption(false);
}
