// vdTableView: the tools of a table side's address bar (Open, Close and Toggle browser view), and the File menu's
// Close and Close All Files, which empty the sides the same way.
#include "sessionframe/ui/table/TableView.h"

#include <vector>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/CPData.h"
#include "foundation/ui/FileDialogs.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/GoButton.h"
#include "table/TableMode.h"
#include "table/ui/TableCompareFrm.h"
#include "table/ui/TableCtrl.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

using namespace vd::addressbar;

// The file names of a session record are kept in fields of this many characters.
constexpr std::size_t kNameChars = 4096;
// CTableMode::CloseTable's answers that leave the side as it was: nothing closed, the save cancelled.
constexpr int kCloseNothing = 0;
constexpr int kCloseCancelled = 16;

} // namespace

void vdTableView::OnTableSideTool(int side, int toolId)
{
    vdxTableCompareFrm* pane = TablePane(side);
    if (!pane || !IsTableSideToolEnabled(side, toolId))
        return;
    if (toolId == kBrowserTool) {
        m_frame.TextView().WebViews().ToggleTextBrowserView(side);
        return;
    }
    if (toolId == kEncodingTool) {
        ShowTableEncodingsMenu(side);
        return;
    }
    if (toolId == kRemoteOpenTool) {
        m_frame.Inputs().OpenRemoteInput(side, VD_MODE_TABLE);
        return;
    }
    if (toolId == kOpenTool) {
        wxString start = m_frame.PathBoxes().PaneOpenStartFolder(side, pane->GetFileName());
        std::vector<wxChar> chosen(kNameChars + 1, 0);
        bool cancelled = false;
        if (!korta_util::KORTA_GetOpenFileNameW(static_cast<unsigned char>(side), start, chosen.data(), &cancelled) ||
            cancelled || !chosen[0])
            return;
        // As if dropped: the side takes the file, and the sides are compared once both have one.
        if (LoadDroppedTable(side, wxString(chosen.data())))
            m_frame.PathBoxes().SaveLastUsedFileOrFolder();
        return;
    }
    if (toolId == kCloseTool && CloseTableSide(side))
        ShowSidesLeft();
}

bool vdTableView::CloseTableSide(int side)
{
    CTableMode* tm = GetTableGridMode();
    vdxTableCompareFrm* pane = TablePane(side);
    if (!tm || !pane)
        return false;
    const int closed = tm->CloseTable(static_cast<unsigned char>(side), true, false, false, false, true);
    if (closed == kCloseNothing || closed == kCloseCancelled)
        return false; // the save question was cancelled, or a compare runs: the side keeps its file
    Record()->SetFileName(side, std::wstring());
    Record()->SetFileNameSet(side, false);
    if (vdxComboBox* box = pane->GetFileCombo()) {
        box->ChangeValue(wxString());
        box->SetWindowText(wxString(), wxString(), false);
    }
    pane->m_bFileLoaded = false;
    ShowHideMaps();
    pane->ShowSheets({}, std::wstring());
    pane->SetCodePage(korta_util::CVD_CPData());
    m_frame.UpdateTabCaption(false);
    return true;
}

void vdTableView::ShowSidesLeft()
{
    CTableMode* tm = GetTableGridMode();
    if (!tm)
        return;
    if (Record()->IsFileNameSet(1) || Record()->IsFileNameSet(2)) {
        // The side left is shown alone, against the empty one.
        m_frame.Compare(0);
    } else {
        // Nothing is left to compare: the grids must not show rows of the tables gone.
        tm->m_shown = vd::TableShownItems();
        tm->ResetActiveCells();
        CTableCtrl::TakeResult(m_pTable1, m_pTable2, Record()->m_bTableAutoResize);
        ShowHideHeaders(true);
        m_frame.SetGoBtnState(VD_GO_NOT_USABLE, false);
    }
    m_frame.Layout();
}

bool vdTableView::CanCloseFiles()
{
    return GetTableGridMode() && m_frame.HasInputsToClose();
}

void vdTableView::CloseActiveFile()
{
    const int side = ActivePane();
    if (CanCloseFiles() && (side == 1 || side == 2) && Record()->IsFileNameSet(side))
        ClosePane(side);
}

bool vdTableView::CloseAllFiles()
{
    // Every changed side is asked about before any closes: a Cancel keeps both.
    if (!CanCloseFiles() || !GetTableGridMode()->TryToSaveTables(false))
        return false;
    m_frame.WriteHistory();
    bool closed = false;
    for (int side = 1; side <= 2; ++side)
        if (Record()->IsFileNameSet(side))
            closed = CloseTableSide(side) || closed;
    if (closed)
        ShowSidesLeft();
    return closed;
}

int vdTableView::ActivePane()
{
    const CTableMode* tm = GetTableGridMode();
    return tm ? tm->m_nActiveView : 0;
}

void vdTableView::ClosePane(int side)
{
    // As the side's Close tool does: a changed side is offered for saving first.
    OnTableSideTool(side, kCloseTool);
}

bool vdTableView::IsTableSideToolEnabled(int side, int toolId)
{
    vdxTableCompareFrm* pane = TablePane(side);
    if (!pane || !Record() || m_frame.m_bSessionClosed || m_frame.IsInProgress())
        return false;
    switch (toolId) {
    case kOpenTool:
    case kRemoteOpenTool: return true;
    case kEncodingTool: return Record()->IsFileNameSet(side) && GetTableGridMode();
    case kCloseTool: return Record()->IsFileNameSet(side) || !pane->GetFileName().empty();
    case kBrowserTool: {
        bool shown = false;
        return m_frame.TextView().WebViews().TextBrowserViewState(side, shown);
    }
    default: return false;
    }
}
