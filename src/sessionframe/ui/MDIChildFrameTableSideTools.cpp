// The tools of a table side's address bar: Open, Close and Toggle browser view, and where a pane's Open dialog
// starts.
#include "sessionframe/ui/MDIChildFrame.h"

#include <vector>

#include <wx/utils.h>

#include "config/Config.h"
#include "foundation/files/UserFolders.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/services/CPData.h"
#include "foundation/ui/FileDialogs.h"
#include "session/OpenStartFolder.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/GoButton.h"
#include "table/TableMode.h"
#include "table/ui/TableCompareFrm.h"
#include "table/ui/TableCtrl.h"
#include "table/ui/TableMapCtrl.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

using namespace vd::addressbar;

// The file names of a session record are kept in fields of this many characters.
constexpr std::size_t kNameChars = 4096;
// CTableMode::CloseTable's answers that leave the side as it was: nothing closed, the save cancelled.
constexpr int kCloseNothing = 0;
constexpr int kCloseCancelled = 16;

} // namespace

wxString vdMDIChildFrame::PaneOpenStartFolder(int pane, const wxString& shown)
{
    vdSessionDetails& d = *m_pSessionDetails;
    const vdConfig* config = vdConfig::Instance();
    // The very first run starts at the toolkit's home folder, later runs at the one HOME names.
    const wxString home = korta_util::AddRemoveSlashes(
        config->IsVDXRunningVeryFirstTime() ? wxGetHomeDir() : korta_util::GetHomeDirectory(-1), 1, 0);
    wxString lastUsed[3];
    GetLastUsedPaths(lastUsed[0], lastUsed[1], lastUsed[2], GetCompareMode());
    // With nothing else to go on, the file is looked for beside the one another pane holds on this machine.
    std::wstring beside;
    for (int other = 1; other <= 3 && beside.empty(); ++other)
        if (other != pane && d.IsFileNameSet(other) && !korta_util::IsFTPFile(d.GetFileName(other).c_str(), nullptr))
            beside = d.GetFileName(other);
    const std::wstring start = vd::OpenStartFolder(
        pane, config->BrowseFolderPathToUse() != 0, shown.ToStdWstring(), d.m_sInitDir[0],
        pane >= 1 && pane <= 3 ? lastUsed[pane - 1].ToStdWstring() : std::wstring(), home.ToStdWstring(), beside);
    if (pane >= 1 && pane <= 3)
        d.m_sInitDir[static_cast<std::size_t>(pane - 1)] = start;
    return start;
}

void vdMDIChildFrame::OnTableSideTool(int side, int toolId)
{
    vdxTableCompareFrm* pane = TablePane(side);
    if (!pane || !IsTableSideToolEnabled(side, toolId))
        return;
    if (toolId == kBrowserTool) {
        ToggleTextBrowserView(side);
        return;
    }
    if (toolId == kEncodingTool) {
        ShowTableEncodingsMenu(side);
        return;
    }
    if (toolId == kOpenTool) {
        wxString start = PaneOpenStartFolder(side, pane->GetFileName());
        std::vector<wxChar> chosen(kNameChars + 1, 0);
        bool cancelled = false;
        if (!korta_util::KORTA_GetOpenFileNameW(static_cast<unsigned char>(side), start, chosen.data(), &cancelled) ||
            cancelled || !chosen[0])
            return;
        // As if dropped: the side takes the file, and the sides are compared once both have one.
        if (LoadDroppedTable(side, wxString(chosen.data())))
            SaveLastUsedFileOrFolder();
        return;
    }
    if (toolId != kCloseTool)
        return;
    CTableMode* tm = GetTableGridMode();
    if (!tm)
        return;
    const int closed = tm->CloseTable(static_cast<unsigned char>(side), true, false, false, false, true);
    if (closed == kCloseNothing || closed == kCloseCancelled)
        return; // the save question was cancelled, or a compare runs: the side keeps its file
    m_pSessionDetails->SetFileName(side, std::wstring());
    m_pSessionDetails->SetFileNameSet(side, false);
    if (vdxComboBox* box = pane->GetFileCombo()) {
        box->ChangeValue(wxString());
        box->SetWindowText(wxString(), wxString(), false);
    }
    pane->m_bFileLoaded = false;
    pane->ShowSheets({}, std::wstring());
    pane->SetCodePage(korta_util::CVD_CPData());
    UpdateTabCaption(false);
    if (m_pSessionDetails->IsFileNameSet(side == 1 ? 2 : 1)) {
        // The other side is shown alone, against the empty one.
        Compare(0);
    } else {
        // Nothing is left to compare: the grids must not show rows of the tables gone.
        tm->m_shown = vd::TableShownItems();
        tm->m_iActiveRow = tm->m_iActiveCol = -1;
        CTableCtrl::TakeResult(m_pTable1, m_pTable2, m_pSessionDetails->m_bTableAutoResize);
        if (m_pTableMap)
            m_pTableMap->Refresh(false);
        SetGoBtnState(VD_GO_NOT_USABLE, false);
    }
    Layout();
}

bool vdMDIChildFrame::IsTableSideToolEnabled(int side, int toolId)
{
    vdxTableCompareFrm* pane = TablePane(side);
    if (!pane || !m_pSessionDetails || m_bSessionClosed || IsInProgress())
        return false;
    switch (toolId) {
    case kOpenTool: return true;
    case kEncodingTool: return m_pSessionDetails->IsFileNameSet(side) && GetTableGridMode();
    case kCloseTool: return m_pSessionDetails->IsFileNameSet(side) || !pane->GetFileName().empty();
    case kBrowserTool: {
        bool shown = false;
        return TextBrowserViewState(side, shown);
    }
    default: return false;
    }
}
