// VeldaneXFrame: the folder session's view commands: the columns of the result trees, sorting, opening a pane's
// folder on the desktop, expanding every row, recursion, the compare-method items and ignoring time stamps.
#include "app/ui/VeldaneXFrame.h"

#include <wx/aui/auibook.h>
#include <wx/filefn.h>

#include "app/AppPathRoutines.h"
#include "folders/DirModes.h"
#include "folders/FolderColumns.h"
#include "folders/FolderResult.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/system/ProcessLaunch.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionPage.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace {

// A folder session that is idle enough for its view to change.
vdMDIChildFrame* IdleFolderSession(vdMDIChildFrame* s)
{
    if (!s || !s->GetSessionDetails() || s->m_bSessionClosed || !korta_util::IsDSModes(s->GetCompareMode()))
        return nullptr;
    return s;
}

} // namespace

bool VeldaneXFrame::CanChangeIgnore() const
{
    // The sessions' notebook, not the side panes' one.
    const wxAuiNotebook* sessions = GetNotebook();
    for (std::size_t i = 0; sessions && i < sessions->GetPageCount(); ++i) {
        auto* page = dynamic_cast<vdSessionPage*>(sessions->GetPage(i));
        if (page && page->GetSessionFrame() && page->GetSessionFrame()->m_nFMSThreadsCounter >= 1)
            return false;
    }
    return true;
}

void VeldaneXFrame::ShowFolderColumn(int pane, unsigned int column, bool bShow)
{
    vdMDIChildFrame* s = GetActiveSessionFrame();
    CVDTreeCtrlEx* tree = s ? s->View<vdFolderView>().FolderTree(pane) : nullptr;
    if (!tree)
        return;
    if (column == kColCRC && bShow)
        bShow = s->GetSessionDetails() && s->GetSessionDetails()->GetCRCConfirmed(-1);
    tree->ShowHideColumn(column, bShow);
}

void VeldaneXFrame::OnHideFirstFileName(wxCommandEvent& e) { ShowFolderColumn(1, kColName, e.IsChecked()); }
void VeldaneXFrame::OnHideFirstSize(wxCommandEvent& e) { ShowFolderColumn(1, kColSize, e.IsChecked()); }
void VeldaneXFrame::OnHideFirstDate(wxCommandEvent& e) { ShowFolderColumn(1, kColDate, e.IsChecked()); }
void VeldaneXFrame::OnHideFirstCRC(wxCommandEvent& e) { ShowFolderColumn(1, kColCRC, e.IsChecked()); }
void VeldaneXFrame::OnHideFirstAction(wxCommandEvent& e) { ShowFolderColumn(1, kColAction, e.IsChecked()); }
void VeldaneXFrame::OnHideFirstType(wxCommandEvent& e) { ShowFolderColumn(1, kColType, e.IsChecked()); }
void VeldaneXFrame::OnHideSecondFileName(wxCommandEvent& e) { ShowFolderColumn(2, kColName, e.IsChecked()); }
void VeldaneXFrame::OnHideSecondSize(wxCommandEvent& e) { ShowFolderColumn(2, kColSize, e.IsChecked()); }
void VeldaneXFrame::OnHideSecondDate(wxCommandEvent& e) { ShowFolderColumn(2, kColDate, e.IsChecked()); }
void VeldaneXFrame::OnHideSecondCRC(wxCommandEvent& e) { ShowFolderColumn(2, kColCRC, e.IsChecked()); }
void VeldaneXFrame::OnHideSecondAction(wxCommandEvent& e) { ShowFolderColumn(2, kColAction, e.IsChecked()); }
void VeldaneXFrame::OnHideSecondType(wxCommandEvent& e) { ShowFolderColumn(2, kColType, e.IsChecked()); }
void VeldaneXFrame::OnHideThirdFileName(wxCommandEvent& e) { ShowFolderColumn(3, kColName, e.IsChecked()); }
void VeldaneXFrame::OnHideThirdSize(wxCommandEvent& e) { ShowFolderColumn(3, kColSize, e.IsChecked()); }
void VeldaneXFrame::OnHideThirdDate(wxCommandEvent& e) { ShowFolderColumn(3, kColDate, e.IsChecked()); }
void VeldaneXFrame::OnHideThirdCRC(wxCommandEvent& e) { ShowFolderColumn(3, kColCRC, e.IsChecked()); }
void VeldaneXFrame::OnHideThirdType(wxCommandEvent& e) { ShowFolderColumn(3, kColType, e.IsChecked()); }
void VeldaneXFrame::OnStatus12(wxCommandEvent& e) { ShowFolderColumn(1, kColStatus, e.IsChecked()); }
void VeldaneXFrame::OnStatus23(wxCommandEvent& e) { ShowFolderColumn(2, kColStatus, e.IsChecked()); }

void VeldaneXFrame::SortFolderPane(int pane, unsigned int column)
{
    vdMDIChildFrame* s = IdleFolderSession(GetActiveSessionFrame());
    if (!s)
        return;
    // The name, size, date and type sorts act on the pane clicked last.
    s->View<vdFolderView>().SortFolderRows(pane > 0 ? pane : s->View<vdFolderView>().m_nCurrentFrame, column);
}

void VeldaneXFrame::OnSortByFileName(wxCommandEvent&) { SortFolderPane(0, kColName); }
void VeldaneXFrame::OnSortBySize(wxCommandEvent&) { SortFolderPane(0, kColSize); }
void VeldaneXFrame::OnSortByDate(wxCommandEvent&) { SortFolderPane(0, kColDate); }
void VeldaneXFrame::OnSortByType(wxCommandEvent&) { SortFolderPane(0, kColType); }
void VeldaneXFrame::OnSortByStatus12(wxCommandEvent&) { SortFolderPane(1, kColStatus); }
void VeldaneXFrame::OnSortByStatus23(wxCommandEvent&) { SortFolderPane(2, kColStatus); }

void VeldaneXFrame::ExploreFolder(int pane)
{
    vdMDIChildFrame* s = GetActiveSessionFrame();
    const vdSessionDetails* d = s ? s->GetSessionDetails() : nullptr;
    if (!d || !d->IsFileNameSet(pane) || d->GetFileName(pane).empty())
        return;
    wxString folder = d->GetFileName(pane);
    wxString bare = folder;
    while (bare.length() > 1 && bare.EndsWith("/"))
        bare.RemoveLast();
    // A folder opens as it is; a file or an archive opens its folder; a path gone from disk opens nothing.
    if (wxDirExists(bare))
        folder = bare;
    else if (!wxFileExists(bare) || !get_folder_path(folder))
        return;
    // The opener gets the folder as its one argument: no character of the name is read as shell syntax.
    korta_util::ShellExecute(this, L"open", folder.wc_str(), nullptr, nullptr, 0);
}

void VeldaneXFrame::OnExpoloreFirstFolder(wxCommandEvent&) { ExploreFolder(1); }
void VeldaneXFrame::OnExpoloreSecondFolder(wxCommandEvent&) { ExploreFolder(2); }
void VeldaneXFrame::OnExpoloreThirdFolder(wxCommandEvent&) { ExploreFolder(3); }

void VeldaneXFrame::OnExpandAllItems(wxCommandEvent&)
{
    vdMDIChildFrame* s = IdleFolderSession(GetActiveSessionFrame());
    if (!s || !s->View<vdFolderView>().FolderTree(1))
        return;
    // No refresh follows: the go tool is the compare's Stop while it runs, so a refresh would stop it; its end
    // fills the panes again.
    s->View<vdFolderView>().ExpandAllItems();
}

void VeldaneXFrame::OnRecursiveFolderCompare(wxCommandEvent& event)
{
    if (vdMDIChildFrame* s = IdleFolderSession(GetActiveSessionFrame()))
        s->View<vdFolderView>().OnRecurse();
    event.Skip();
}

void VeldaneXFrame::OnUpdateFMSRecursive(wxUpdateUIEvent& event)
{
    vdMDIChildFrame* s = GetActiveSessionFrame();
    vdSessionDetails* d = s && !s->m_bSessionClosed ? s->GetSessionDetails() : nullptr;
    const bool folder = d && korta_util::IsDSModes(d->GetCompareMode()) && d->GetDirModes();
    const bool checked = folder && d->GetRecursy(-1) != 0;
    event.Check(checked);
    event.Enable(checked || folder);
}

// The method items only show the session's method; choosing one changes nothing.
void VeldaneXFrame::OnBasicSizeAndDate(wxCommandEvent& event) { event.Skip(); }
void VeldaneXFrame::OnFullFolderCompare(wxCommandEvent& event) { event.Skip(); }
void VeldaneXFrame::OnSmartFolderCompare(wxCommandEvent& event) { event.Skip(); }

void VeldaneXFrame::OnIgnoreTimeStampDifference(wxCommandEvent& event)
{
    vdMDIChildFrame* s = IdleFolderSession(GetActiveSessionFrame());
    vdSessionDetails* d = s ? s->GetSessionDetails() : nullptr;
    if (!d || !d->GetDSModes(d->GetCompareMode()) || s->m_nFMSThreadsCounter > 0 || !CanChangeIgnore())
        return;
    d->SetIgnoreTimestampDifferences(event.IsChecked() ? 1 : 0, -1);
    if (CDirResultNew* result = d->GetDirResult())
        result->SetReCompare(1);
    if (d->IsFileNameSet(1) || d->IsFileNameSet(2))
        s->SetGoBtnState(VD_GO_REFRESH, false);
}

void VeldaneXFrame::ChangeSyncItemAction(unsigned char btAction)
{
    vdMDIChildFrame* s = IdleFolderSession(GetActiveSessionFrame());
    CDirModes* dm = s ? s->GetSessionDetails()->GetDirModes() : nullptr;
    if (!dm || s->View<vdFolderView>().GetFolderSelection().Items().empty())
        return;
    // The action belongs to the side of the pane the row was picked in.
    if (dm->ChangeItemAction(btAction, s->View<vdFolderView>().GetFolderSelection().Items().front().pItem,
                             s->View<vdFolderView>().m_nCurrentFrame))
        for (int pane = 1; pane <= 2; ++pane)
            if (CVDTreeCtrlEx* tree = s->View<vdFolderView>().FolderTree(pane))
                tree->Refresh();
}

void VeldaneXFrame::OnSyncActCopyLR(wxCommandEvent&) { ChangeSyncItemAction(1); }
void VeldaneXFrame::OnSyncActCopyRL(wxCommandEvent&) { ChangeSyncItemAction(2); }
void VeldaneXFrame::OnSyncActDelete(wxCommandEvent&) { ChangeSyncItemAction(3); }
void VeldaneXFrame::OnSyncActNone(wxCommandEvent&) { ChangeSyncItemAction(4); }

void VeldaneXFrame::OnCollapseAllItems(wxCommandEvent&)
{
    if (vdMDIChildFrame* s = IdleFolderSession(GetActiveSessionFrame()))
        s->View<vdFolderView>().SetRecursiveCollapse(false);
}
