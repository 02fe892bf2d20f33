// MainFrameFolderCommands: whether the selected folder rows of the session on top may be merged or deleted now, the merge
// directions of the folder views' right-click menu, and whether a selection may go to the sibling secure-delete
// product. Each answers false without a session.
#include "app/ui/VeldaneXApp.h"
#include "app/ui/MainFrameFolderCommands.h"
#include "app/ui/VeldaneXFrame.h"

#include "folders/DirModes.h"
#include "foundation/compare/CompareMode.h"
#include "model/CompareModes.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/table/TableView.h"
#include "table/TableMode.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace {

// The folder controller of a session that has one, with its record.
CDirModes* FolderModesOf(vdMDIChildFrame* s)
{
    vdSessionDetails* d = s ? s->GetSessionDetails() : nullptr;
    return d ? d->GetDirModes() : nullptr;
}

// The selected row's flags are read again only where a row is selected and a result holds it; otherwise the
// controller keeps those of the row picked last.
void NoteSelection(vdMDIChildFrame& s, CDirModes& dm)
{
    const directory_result_file_data* row = s.View<vdFolderView>().GetLastSelectedItem();
    if (row && dm.GetDirResult())
        dm.NoteSelectedRow(*row);
}

int InputCount(const vdSessionDetails& d)
{
    return (d.IsFileNameSet(1) ? 1 : 0) + (d.IsFileNameSet(2) ? 1 : 0) + (d.IsFileNameSet(3) ? 1 : 0);
}

// The pane the user works in: text and table controllers keep their own, the others the pane clicked last.
int ActivePaneOf(vdMDIChildFrame& s, int mode)
{
    if (korta_util::IsTSModes(mode, 0))
        return s.TextView().GetActiveView();
    if (korta_util::IsTableMode(mode) && s.View<vdTableView>().GetTableGridMode())
        return s.View<vdTableView>().GetTableGridMode()->m_nActiveView;
    return s.View<vdFolderView>().m_nCurrentFrame;
}

} // namespace

bool MainFrameFolderCommands::UpdateMergeCmd(int nStatus, int iDestFrame)
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    CDirModes* dm = FolderModesOf(s);
    // A merge, delete or synchronisation already running keeps the rows as they are until it ends.
    if (!dm || s->View<vdFolderView>().FolderOpRunning())
        return false;
    bool rarTarget = false;
    const int mode = s->GetSessionDetails()->GetCompareMode();
    if (korta_util::IsDSModes(mode) && s->View<vdFolderView>().GetLastSelectedItem() && dm->GetDirResult()) {
        NoteSelection(*s, *dm);
        rarTarget = korta_util::IsRarArchive(dm->GetArchiveType(iDestFrame));
    }
    bool answer = false;
    switch (nStatus) {
    case 0: answer = dm->m_b1 != 0; break;
    case 1: answer = dm->m_b2 != 0; break;
    case 2: answer = dm->m_b3 != 0; break;
    default: return false;
    }
    // A RAR archive cannot take a copy.
    return answer && !rarTarget;
}

bool MainFrameFolderCommands::UpdateDeleteCmd()
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    const CDirModes* dm = FolderModesOf(s);
    if (!dm || s->View<vdFolderView>().FolderOpRunning())
        return false;
    auto rar = [dm](int pane) { return korta_util::IsRarArchive(dm->GetArchiveType(pane)); };
    if (!rar(1) || !rar(2))
        return true;
    // Both two-way sides are RAR archives: only a plain third side is left to delete from.
    return !rar(3) && s->GetSessionDetails()->GetCompareMode() == VD_MODE_FOLDER_3WAY;
}

void MainFrameFolderCommands::UpdateMergeDirection(wxUpdateUIEvent* pCmdUI, bool bLeftToRight)
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    vdSessionDetails* d = s ? s->GetSessionDetails() : nullptr;
    if (!d) {
        if (pCmdUI)
            pCmdUI->Enable(false);
        return;
    }
    CDirModes* dm = d->GetDirModes();
    if (!dm) {
        if (pCmdUI)
            pCmdUI->Enable(false);
        s->EnableSplitButtons(false, bLeftToRight, false);
        return;
    }
    const int mode = d->GetCompareMode();
    if (mode == VD_MODE_FOLDER || mode == VD_MODE_FOLDER_3WAY)
        NoteSelection(*s, *dm);
    // A synchronisation session merges through its rules, never through these directions.
    const bool enabled = (mode == VD_MODE_FOLDER && d->IsFileNameSet(1) && d->IsFileNameSet(2)) ||
                         (mode == VD_MODE_FOLDER_3WAY && InputCount(*d) >= 2);
    (bLeftToRight ? dm->m_bMergeLeftToRightEnabled : dm->m_bMergeRightToLeftEnabled) = enabled;
    if (pCmdUI)
        pCmdUI->Enable(enabled && s->IsToolbarEnabledOnCompare());
}

void MainFrameFolderCommands::UpdateMergeLeftToRight(wxUpdateUIEvent* pCmdUI) { UpdateMergeDirection(pCmdUI, true); }

void MainFrameFolderCommands::UpdateMergeRightToLeft(wxUpdateUIEvent* pCmdUI) { UpdateMergeDirection(pCmdUI, false); }

bool MainFrameFolderCommands::GetUpdateSecureDeleteFOFState(int /*iMode*/)
{
    const auto* app = dynamic_cast<const VeldaneXApp*>(wxTheApp);
    return app && app->m_siblings.m_bMGInstalled && SecureDeleteSelectionState();
}

bool MainFrameFolderCommands::SecureDeleteSelectionState() const
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    vdSessionDetails* d = s ? s->GetSessionDetails() : nullptr;
    if (!d || s->m_bSessionClosed || s->IsInProgress() || !s->IsToolbarEnabledOnCompare())
        return false;
    const int mode = d->GetCompareMode();
    const bool input12 = d->IsFileNameSet(1) || d->IsFileNameSet(2);
    if (korta_util::IsDSModes(mode)) {
        if (!d->GetDirModes() || !s->View<vdFolderView>().FolderTree(s->View<vdFolderView>().m_nCurrentFrame) ||
            !input12)
            return false;
        // The first selected row, when it hangs under a parent row (the result's root is none).
        const std::vector<stTreeSelectedItems>& picked = s->View<vdFolderView>().GetFolderSelection().Items();
        return !picked.empty() && picked.front().pItem && picked.front().pItem->pParent;
    }
    if (korta_util::IsTSModes(mode, 0) || korta_util::IsBSModes(mode) || korta_util::IsTableMode(mode)) {
        const int pane = ActivePaneOf(*s, mode);
        return input12 && !(d->m_btReadOnlyMerge != 0 && d->m_btReadOnlyMerge == pane);
    }
    return false;
}
