// vdFolderView: folder merges, deletes and synchronisations of a folder session, run by the folder executor
// on a worker while the window shows its progress, and the result rows shown again when it ends.
#include "foundation/threads/MainThreadCalls.h"
#include "sessionframe/ui/folder/FolderView.h"

#include "sessionframe/ui/MDIChildFrame.h"

#include <system_error>
#include <utility>

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/stattext.h>

#include "archives/ArchivePanes.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "config/SavedAnswers.h"
#include "folders/DirModes.h"
#include "folders/FolderOpExecutor.h"
#include "folders/FolderOpRun.h"
#include "folders/FolderResult.h"
#include "folders/FolderRowSides.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/CopyQuestion.h"
#include "foundation/services/Prompt.h"
#include "foundation/services/StatusInfo.h"
#include "model/CompareModes.h"
#include "session/SessionDetails.h"
#include "session/SessionHost.h"
#include "sessionframe/ui/folder/FolderOpFrameHost.h"

namespace {

// The run a worker carries out: 0 a merge, 1 a synchronisation, 2 a delete.
constexpr int kRunMerge = 0;
constexpr int kRunSync = 1;
constexpr int kRunDelete = 2;

vd::FolderOpKind KindOfRun(int mode)
{
    return mode == kRunDelete ? vd::FolderOpKind::Delete
           : mode == kRunSync ? vd::FolderOpKind::Synchronise
                              : vd::FolderOpKind::Merge;
}

} // namespace

CDirModes* vdFolderView::FolderModesForOps() const
{
    if (!Record() || m_frame.m_bSessionClosed || !korta_util::IsDSModes(m_frame.GetCompareMode()))
        return nullptr;
    CDirModes* dm = Record()->GetDirModes();
    if (!dm || dm->IsInProgress() || FolderOpRunning() || !dm->GetDirResult() || !dm->GetDirResult()->GetRootItem())
        return nullptr;
    return dm;
}

std::vector<directory_result_file_data*> vdFolderView::SelectedFolderRows() const
{
    std::vector<directory_result_file_data*> rows;
    for (const stTreeSelectedItems& node : m_folderSelection.Items())
        rows.push_back(node.pItem);
    return rows;
}

std::unique_ptr<vdFolderOpFrameHost> vdFolderView::MakeFolderOpHost(CDirModes& dm)
{
    auto host = std::make_unique<vdFolderOpFrameHost>(dm, &m_frame, m_frame.GetCompareMode(), m_nCurrentFrame);
    TakeRemoteSides(*host);
    vdArchivePanes* panes = &ArchivePanes();
    host->m_queueArchiveDelete = [panes](int pane, const wxString& folder, const wxString& name) {
        return panes->QueueArchiveDelete(pane, folder, name);
    };
    host->m_prepareArchiveItem = [panes](int pane, const wxString& folder, const wxString& name, bool forMerge,
                                         wxString& path, wxString& error) {
        wxString found, clean;
        if (!panes->PrepareForChangingArchive(pane, name, found, folder, forMerge ? 1 : 0, &clean)) {
            error = panes->LastError();
            return false;
        }
        path = found;
        return true;
    };
    host->m_archiveMergeFolder = [panes](int pane) { return panes->MergeFolder(pane); };
    return host;
}

bool vdFolderView::MergeFolderRows(int nPair, bool bLeftToRight, bool bWholeTree)
{
    // The rows of a merge that waited for a compare are its own: the compare's fill may change the selection.
    std::optional<MergeAfterCompare> waited = std::exchange(m_mergeAfterCompare, std::nullopt);
    CDirModes* dm = FolderModesForOps();
    if (!dm || nPair < 1)
        return false;
    const std::vector<directory_result_file_data*> rows = waited ? waited->rows : SelectedFolderRows();
    // Rows never compared would queue nothing: the merge asks only once they are.
    if (!bWholeTree && CompareBeforeMerge(*dm, nPair, bLeftToRight, rows))
        return true;
    auto host = MakeFolderOpHost(*dm);
    unsigned saved = static_cast<unsigned>(vdConfig::Instance()->PromptOnMerge());
    const bool newer = Record()->m_bOnReplaceNewerFile;
    bool refusedUnasked = false;
    std::unique_ptr<CDirMergeD3M> merge =
        bLeftToRight ? dm->OnMergeLeftToRight(host.get(), nPair, bWholeTree, rows, saved, newer, &refusedUnasked)
                     : dm->OnMergeRightToLeft(host.get(), nPair, bWholeTree, rows, saved, newer, &refusedUnasked);
    vd::UpdatePromptOnMerge(static_cast<int>(saved));
    // A remembered No shows no question: without a word the command would seem to do nothing.
    if (refusedUnasked)
        ShowFolderRowState(vd::CopyRefusedUnaskedText().ToStdWstring());
    if (!merge)
        return false;
    m_folderOpHost = std::move(host);
    MergeFolders(std::move(merge), false);
    return true;
}

bool vdFolderView::CompareBeforeMerge(CDirModes& dm, int nPair, bool bLeftToRight,
                                      const std::vector<directory_result_file_data*>& rows)
{
    int left = 0, right = 0;
    if (!CDirModes::PairSides(nPair, left, right))
        return false;
    const int from = bLeftToRight ? left : right, to = bLeftToRight ? right : left;
    for (directory_result_file_data* row : rows) {
        // A folder the target lacks is copied whole; one on both sides needs its rows.
        if (!row || !vd::folderrow::Exists(row, from) || !vd::folderrow::Exists(row, to) ||
            !AwaitsItsCompare(dm, row))
            continue;
        // Opened with its rows, as a click on its button opens it.
        row->btItemState |= vd::folderstatus::kRowExpanded;
        if (!CompareUnderRow(dm, row)) {
            row->btItemState &= static_cast<unsigned char>(~vd::folderstatus::kRowExpanded);
            return false;
        }
        m_mergeAfterCompare = MergeAfterCompare{nPair, bLeftToRight, rows};
        return true;
    }
    return false;
}

void vdFolderView::ResumeMergeAfterCompare()
{
    if (m_mergeAfterCompare)
        MergeFolderRows(m_mergeAfterCompare->nPair, m_mergeAfterCompare->bLeftToRight, false);
}

bool vdFolderView::AcceptAllDM(int iDirection)
{
    // Direction to pair and way: 1 to 2, 1 to 3, 2 to 1, 2 to 3, 3 to 1, 3 to 2.
    static constexpr struct {
        int pair;
        bool leftToRight;
    } kDirections[6] = {{1, true}, {3, true}, {1, false}, {2, true}, {3, false}, {2, false}};
    if (iDirection < 0 || iDirection > 5)
        return false;
    return MergeFolderRows(kDirections[iDirection].pair, kDirections[iDirection].leftToRight, true);
}

bool vdFolderView::DeleteFolderRows()
{
    CDirModes* dm = FolderModesForOps();
    if (!dm)
        return false;
    auto host = MakeFolderOpHost(*dm);
    std::unique_ptr<CDirMergeD3M> del = dm->PrepareDelete(host.get(), SelectedFolderRows(), 0);
    if (!del)
        return false;
    m_folderOpHost = std::move(host);
    MergeFolders(std::move(del), true);
    return true;
}

void vdFolderView::FolderDeleteKey(int /*pane*/)
{
    // Queued, as a menu pick is: the command's own checks decide, and the key's handler is left before any
    // question is asked.
    m_frame.ProcessFrameCommand(ID_EDIT_DELETE_FILE_FOLDER_SELECTED, true);
}

void vdFolderView::MergeFolders(std::unique_ptr<CDirMergeD3M> pMergeData, bool bDelete)
{
    CDirModes* dm = Record() ? Record()->GetDirModes() : nullptr;
    if (!pMergeData || !dm || FolderOpRunning())
        return;
    const int mode = bDelete ? kRunDelete : pMergeData->GetSyncMode() ? kRunSync : kRunMerge;
    m_folderOpData = std::move(pMergeData);
    dm->Session().ClearStop();
    // The go tool keeps its refresh state: the sync row's Cancel stops a synchronisation.
    m_frame.in_progress = true;
    CDirMergeD3M* run = m_folderOpData.get();
    try {
        StartFolderOpThread(run, mode);
    } catch (const std::system_error&) {
        // No worker could be made: nothing runs, the request goes, and the session is idle again, its sync row
        // as after a run's end.
        m_folderOpData.reset();
        m_folderOpHost.reset();
        m_frame.in_progress = false;
        m_bSyncChkBoxEnable = true;
        SettleSyncState();
        vd::GetPrompt().MessageBox(wxGetTranslation(L"Error in creating main compare thread").ToStdWstring(),
                                   wxGetTranslation(L"Veldane").ToStdWstring(), wxOK | wxICON_INFORMATION);
    }
}

void vdFolderView::StartFolderOpThread(CDirMergeD3M* run, int mode)
{
    m_folderOp = std::thread([this, run, mode] {
        vd::FolderOpOutcome outcome = vd::RunFolderOp(*run, KindOfRun(mode), m_sFolderSyncSummary);
        // The window thread takes the outcome; a window gone by then drops the call with its queue.
        vd::CallOnMainThread(m_frame, [this, mode, outcome = std::move(outcome)] {
            FolderOpEnded(mode, outcome.result, outcome.bUpdated, outcome.failure);
        });
    });
}

void vdFolderView::EndFolderOp()
{
    if (!m_folderOp.joinable())
        return;
    if (CDirModes* dm = Record() ? Record()->GetDirModes() : nullptr)
        dm->Session().RequestStop();
    m_folderOp.join();
    m_folderOpData.reset();
    m_folderOpHost.reset();
    m_frame.in_progress = false;
}

void vdFolderView::FolderOpEnded(int iMode, int iResult, int bUpdated, const std::wstring& failure)
{
    if (!m_folderOp.joinable())
        return; // the session ended the run itself
    m_folderOp.join();
    const bool refreshWanted = m_folderOpHost && m_folderOpHost->m_bRefreshWanted;
    const wxString errors = m_folderOpData ? m_folderOpData->m_sMergeStatErrors : wxString();
    const wxString notices = m_folderOpData ? m_folderOpData->m_sNotices : wxString();
    // The summary lists the errors only when the session shows the sync's log.
    const wxString syncFailures =
        m_folderOpData && iMode == kRunSync && Record()
            ? CDirModes::SyncFailureNote(*m_folderOpData, !Record()->m_bSyncShowLogInOutWnd)
            : wxString();
    m_folderOpData.reset();
    m_folderOpHost.reset();
    m_frame.in_progress = false;
    // The run's gauge goes from the status bar.
    STATUSINFO done;
    done.bForceToHide = 1;
    done.iCompareMode = m_frame.GetCompareMode();
    vdxPostPrgrsMessage(done, false);
    if (!Record() || m_frame.m_bSessionClosed)
        return;
    // Nothing runs any more: the switch and the rule controls come back, Cancel has nothing to stop.
    m_bSyncChkBoxEnable = true;
    SettleSyncState();
    // A run that threw says so once, in the product's box, as a failed compare of the session does.
    if (!failure.empty())
        vd::GetPrompt().MessageBox(vd::FolderOpFailureText(failure).ToStdWstring(), _("Veldane").ToStdWstring(),
                                   wxOK | wxICON_ERROR | wxCENTRE);
    vdSessionDetails& d = *Record();
    vdSessionHost* host = GetSessionHost();
    if (iMode == kRunSync) {
        // A stopped run never sends its last step: the row's text would keep the caption of the step it was in.
        SetSyncCaption(_("Progress"));
        if (host && d.m_bSyncShowLogInOutWnd)
            host->WriteToOutput(m_sFolderSyncSummary.ToStdWstring());
        // Without its log a run that failed on some items would look like one that did them all.
        if (host && !syncFailures.empty())
            host->WriteToOutput(syncFailures.ToStdWstring());
        // Notices are no part of the log: told whether or not it is shown.
        if (host && !notices.empty())
            host->WriteToOutput((notices + "\n").ToStdWstring());
        // A synchronisation always compares again at its end.
        CompareFoldersAfresh();
        return;
    }
    // What could not be copied or deleted, and why, for the user to read.
    if (host && !errors.empty())
        host->WriteToOutput((errors + "\n").ToStdWstring());
    if (host && !notices.empty())
        host->WriteToOutput((notices + "\n").ToStdWstring());
    // Deletions from archive panes were queued, or merges wrote into them: the archives are written and listed
    // again.
    if (m_pArchivePanes && m_pArchivePanes->HasPendingChanges()) {
        CompareFoldersAfresh();
        return;
    }
    // A run that threw did part of its work on disk and skipped its own end (rows, uploads): which rows are
    // still right is not known, so the folders are compared afresh.
    if (!failure.empty()) {
        m_reopenFolders = OpenFolderNames();
        CompareFoldersAfresh();
        return;
    }
    if (!iResult)
        return;
    if (refreshWanted || (!bUpdated && d.m_bRefreshAfterMerge)) {
        // The new compare builds every row afresh: the folders the user had open open again after it.
        m_reopenFolders = OpenFolderNames();
        CompareFoldersAfresh();
        return;
    }
    // The rows were brought up to date while the run went: show them as they are now.
    m_folderSelection.DeleteSelectedList();
    ReNumber(0);
    FillTree(nullptr);
    ShowFolderOutcome();
    SettleSyncState(); // the merge may have made the folders the same
}

void vdFolderView::CompareFoldersAfresh()
{
    // The rows of the last compare are dropped rather than matched again, so that items gone from disk go from
    // the panes too.
    if (CDirModes* dm = Record() ? Record()->GetDirModes() : nullptr; dm && dm->GetDirResult())
        dm->GetDirResult()->SetReCompare(1);
    m_frame.Compare(0);
}
