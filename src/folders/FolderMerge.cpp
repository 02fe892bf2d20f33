// The merge run of the folder operation executor: each queued row's direction, the checks before a copy, the
// copy itself, progress and stop, and what is told and refreshed at the end.

#include <wx/intl.h>

#include "folders/FolderOpExecutor.h"
#include "folders/FolderOpRights.h"
#include "folders/FolderOpStage.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderSession.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileOps.h"
#include "foundation/files/ReadOnlyOverwrite.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/paths/NativePath.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/services/Prompt.h"
#include "model/CompareModes.h"

namespace {

// Sync actions that copy (codes of the rule sets).
constexpr unsigned char kActionCopyRight = 1;
constexpr unsigned char kActionCopyLeft = 2;

bool Bit(std::uint64_t status, int bit) { return (status >> bit) & 1; }

wxString WithOneSlash(const wxString& s)
{
    wxString p = s;
    while (p.length() > 1 && p.EndsWith("/"))
        p.RemoveLast();
    return p + "/";
}

wxString NoSlash(wxString s)
{
    while (s.length() > 1 && s.EndsWith("/"))
        s.RemoveLast();
    return s;
}


} // namespace

int CDirMergeD3M::ask_to_replace_newer(unsigned int& uiShowMergeOverNewerAgain)
{
    bool aux = false;
    const int id = vd::GetPrompt().MessageBoxRemembered(
        _("Merge older file/folder over newer one?").ToStdWstring(), _("Veldane").ToStdWstring(),
        wxYES_NO | wxICON_QUESTION, {}, uiShowMergeOverNewerAgain, std::wstring(), aux);
    return id == wxID_YES ? kMsgResultYes : kMsgResultNo;
}

void CDirMergeD3M::MakeFoldersAbove(const wxString& sFrom, const wxString& sTo)
{
    if (PaneOfPath(sFrom) != 0)
        vd::folderop::MakeFoldersLike(korta_util::PathToNative(sFrom), korta_util::PathToNative(sTo));
    else
        korta_util::AddIntermediateFoldersNew(sTo);
}

bool CDirMergeD3M::StageFileCopy(vd::folderop::vdStagedCopies& stage, const wxString& sFrom, const wxString& sTo,
                                 const wxDateTime& dtFrom, std::size_t tag, bool bOverLink)
{
    if (PaneOfPath(sTo) == 0) {
        AddError(wxString::Format(_("Cannot copy %s: %s lies outside the compared folders"), sFrom, sTo));
        return false;
    }
    // Folders come one after the other: a folder made sure of once serves all its files.
    const std::string folder = korta_util::NativeFolderOf(korta_util::PathToNative(sTo));
    if (folder != m_sLastMadeFolder) {
        MakeFoldersAbove(sFrom, sTo);
        m_sLastMadeFolder = folder;
    }
    const std::time_t mtime = vd::folderrow::Seconds(dtFrom);
    return stage.Add(korta_util::PathToNative(sFrom), korta_util::PathToNative(sTo), mtime, false, tag, bOverLink);
}

bool CDirMergeD3M::TakeArchiveSides(int paneFrom, int paneTo, const wxString& fromFolder, const wxString& fromName,
                                    const wxString& toFolder, const wxString& toName, bool bFolder,
                                    wxString& sFileFrom, wxString& sFileTo, wxString& sNewName)
{
    const auto isArchive = [this](int pane) { return korta_util::IsArchive(m_pParentSession->ArchiveType(pane)); };
    wxString error;
    // A member is copied from where it is taken out to.
    if (isArchive(paneFrom) &&
        !m_pParentSession->PrepareArchiveItem(paneFrom, fromFolder, fromName, false, sFileFrom, error)) {
        AddError(wxString::Format(_("Cannot copy %s: %s"), NoSlash(WithOneSlash(fromFolder) + fromName), error));
        return false;
    }
    if (!isArchive(paneTo))
        return true;
    // Into an archive: the copy waits beside it until the session writes the archive anew.
    wxString target;
    if (!m_pParentSession->PrepareArchiveItem(paneTo, toFolder, toName, true, target, error)) {
        AddError(wxString::Format(_("Cannot copy %s to %s: %s"), sFileFrom, NoSlash(WithOneSlash(toFolder) + toName),
                                  error));
        return false;
    }
    // A folder is copied as the item itself, into the folder that is to hold it.
    sFileTo = bFolder ? target.BeforeLast('/') : target;
    sNewName = target;
    return true;
}

int CDirMergeD3M::merge(unsigned long long ullTotalSize, int& bUpdated, int* pbAborted)
{
    vdFolderSession* session = m_pParentSession ? m_pParentSession->FolderSession() : nullptr;
    if (!session || !m_pMergeList)
        return 0;
    const wxString caption =
        m_bSyncMode ? _("Folder Synchronization merging files ") : _("Folder Mode - merging files ");
    // What a killed run left beside its targets goes before this run writes its own.
    vd::folderop::SweepAfterKilledRuns();
    TakeRemoteContext();
    m_pParentSession->Progress(caption, 0, ullTotalSize);
    bUpdated = 1;
    unsigned long long ullDone = 0;
    int bFileCopied = 0;
    unsigned int uiShowMergeOverNewerAgain = 1;
    unsigned int uiShowReadOnlyAgain = 1;
    bool bSomeWasNotCopied = false;
    bool bToldCopyFailed = false;
    bool bStopping = false;
    FileItemList lists[3];
    bool used[3] = {false, false, false};
    directory_result_file_data* pParentToUpdate = nullptr;

    // A record counts as merged once its copy is in place: the row is refreshed then.
    auto complete = [&](MergeData* rec, int paneFrom, int paneTo) {
        directory_result_file_data* row = rec->pItem_;
        bFileCopied = 1;
        pParentToUpdate = row->pParent;
        // Update mode 1 refreshes the row itself, 2 the folder whose contents were queued (after its last one).
        int changed = 1;
        if (rec->iUpdateResult_ == 1)
            changed = m_pParentSession->RowChanged(0, row, paneFrom, paneTo, wxString());
        else if (rec->iUpdateResult_ == 2 && row->pParent)
            changed = m_pParentSession->FolderMerged(row->pParent, paneFrom, paneTo);
        if (!changed)
            bUpdated = 0;
    };
    // File copies wait in one staging set and arrive a batch at a time, each batch flushed to the disk once.
    struct Staged {
        MergeData* rec;
        int paneFrom, paneTo;
        wxString sFrom, sTo;
    };
    std::vector<Staged> staged;
    vd::folderop::vdStagedCopies stage(vd::folderop::vdStagedCopies::kWorkers);
    stage.OnDone = [&](std::size_t tag, bool arrived) {
        const Staged& s = staged[tag];
        if (bStopping)
            return;
        if (arrived) {
            ++m_stMergeStatInfo.uiFilesCopied;
            ullDone += vd::folderrow::Size(s.rec->pItem_, s.paneFrom);
            complete(s.rec, s.paneFrom, s.paneTo);
            return;
        }
        const wxString reason =
            vd::folderop::CopyFailedText(s.sFrom, s.sTo, stage.LastError(), stage.LastErrorText());
        AddError(reason);
        if (m_bSyncMode) {
            complete(s.rec, s.paneFrom, s.paneTo); // the sync goes on; the target kept its old bytes
        } else if (!bToldCopyFailed) {
            // Once per run: a full disk would otherwise ask for every file left.
            bToldCopyFailed = true;
            vd::GetPrompt().MessageBox(
                (_("Unable to copy file; this file may already exist") + "\n" + reason).ToStdWstring(),
                _("Veldane").ToStdWstring(), wxOK | wxICON_INFORMATION);
        }
    };
    // The end of a run, whole or cut short by the user's answer: what was copied is flushed, listed uploads go
    // out and the rows are refreshed either way.
    auto finish = [&]() {
        stage.Flush();
        TellJournalTrouble();
        m_pParentSession->Progress(caption, ullDone, ullTotalSize);
        if (bSomeWasNotCopied)
            vd::GetPrompt().MessageBox(
                _("VD was not able to copy some files. Please look output window for more details.").ToStdWstring(),
                _("Veldane").ToStdWstring(), wxOK | wxICON_INFORMATION);
        bool uploaded = true;
        const std::size_t errorsBefore = m_sMergeStatErrors.length();
        for (int p = 0; p < 3; ++p)
            uploaded = UploadListToFTP(&lists[p], used[p] ? p + 1 : -1, true) && uploaded;
        // A server that refused what it was sent has not got the copy: that is said where the user copied, with
        // the items it refused, never left to the output alone.
        if (!uploaded)
            vd::GetPrompt().MessageBox((_("Unable to copy file; this file may already exist") + "\n" +
                                        m_sMergeStatErrors.Mid(errorsBefore).Trim(false))
                                           .ToStdWstring(),
                                       _("Veldane").ToStdWstring(), wxOK | wxICON_INFORMATION);
        if (pParentToUpdate) {
            if (uploaded)
                m_pParentSession->ParentChanged(pParentToUpdate);
            else
                m_pParentSession->RequestRefresh(true);
        }
        m_pParentSession->Progress(caption, ullTotalSize, ullTotalSize);
        return bFileCopied;
    };
    auto finishEarly = [&]() {
        if (pbAborted)
            *pbAborted = 1;
        return finish();
    };

    for (MergeData* rec = m_pMergeList; rec; rec = rec->pNext_) {
        bool merged = false;
        int ltr = m_bLeftToRight;
        bool take = true;
        if (m_bSyncMode) {
            if (rec->btActionLeft_ == kActionCopyRight && rec->btActionRight_ != kActionCopyLeft)
                ltr = 1;
            else if (rec->btActionRight_ == kActionCopyLeft && rec->btActionLeft_ != kActionCopyRight)
                ltr = 0;
            else
                take = false;
        }
        const int paneFrom = (ltr ? m_nLeft : m_nRight) + 1;
        const int paneTo = (ltr ? m_nRight : m_nLeft) + 1;
        // The remote context of the record's own direction.
        const wxString& sLocalFrom = ltr ? m_sLocalFTP1 : m_sLocalFTP2;
        const wxString& sLocalTo = ltr ? m_sLocalFTP2 : m_sLocalFTP1;
        const wxString& sAccountFrom = ltr ? m_sFTPAccount1 : m_sFTPAccount2;
        const wxString& sSepFrom = ltr ? m_sFTPSepChar1 : m_sFTPSepChar2;
        const wxString& sSepTo = ltr ? m_sFTPSepChar2 : m_sFTPSepChar1;
        const int iFrameGiven = ltr ? m_iFrameFrom1 : m_iFrameFrom2;
        const int iFrameFrom = iFrameGiven > 0 ? iFrameGiven : paneFrom;
        const int iFTPTo = ltr ? m_iFTP2 : m_iFTP1;
        const std::uint64_t st = rec->dwType_;
        directory_result_file_data* row = rec->pItem_;

        if (take && Bit(st, vd::ZeroBasedOf(paneFrom))) {
            const wxString& fromFolder = ltr ? rec->sLeftPath_ : rec->sRightPath_;
            const wxString& toFolder = ltr ? rec->sRightPath_ : rec->sLeftPath_;
            const wxString& fromName = ltr ? rec->sLeftName_ : rec->sRightName_;
            const wxString& toName = ltr ? rec->sRightName_ : rec->sLeftName_;
            // A pair found identical marks both its sides; in a three-way row one side alone may carry the mark
            // of the other pair, and its files still differ from this pair's source.
            const bool picked = m_bCopyPickedIdentical && !m_bSyncMode && !Bit(st, vd::folderstatus::kFolderBit);
            if (!picked && Bit(st, vd::folderstatus::kIdentical + m_nLeft) &&
                Bit(st, vd::folderstatus::kIdentical + m_nRight)) {
                ullDone += vd::folderrow::Size(row, paneFrom);
                merged = true;
            } else {
                const bool bFolder = Bit(st, vd::folderstatus::kFolderBit);
                wxString sFileFrom = NoSlash(WithOneSlash(fromFolder) + fromName);
                wxString sFileTo = NoSlash(bFolder ? WithOneSlash(toFolder) : WithOneSlash(toFolder) + toName);
                wxString sNewUndoName = NoSlash(WithOneSlash(toFolder) + toName);
                bool go = true;
                if (st == 3 || st == 4) {
                    const wxString msg = _("Cannot copy") + _("Second Only") + (st == 3 ? _("file") : _("folder")) +
                                         sFileTo + _("to") + _("Destination") +
                                         "\nPress OK to ignore, or press Cancel to abort";
                    if (vd::GetPrompt().MessageBox(msg.ToStdWstring(), _("Veldane Warning").ToStdWstring(),
                                                   wxOK | wxCANCEL | wxICON_INFORMATION) == wxID_CANCEL)
                        return finishEarly();
                    go = false;
                }
                if (go && prompt_newer) {
                    const int r = m_nRight, l = m_nLeft;
                    auto differs = [st](int p) {
                        return Bit(st, vd::folderstatus::kSameTimeContentDiff + p) ||
                               Bit(st, vd::folderstatus::kContentDiff + p);
                    };
                    const bool ask = ltr ? Bit(st, r) && Bit(st, vd::folderstatus::kNewer + r) && !differs(r)
                                         : Bit(st, l) && Bit(st, vd::folderstatus::kNewer + l) && !differs(l) &&
                                               !(Bit(st, r) && (Bit(st, vd::folderstatus::kNewer + r) || differs(r)));
                    if (ask && ask_to_replace_newer(uiShowMergeOverNewerAgain) != kMsgResultYes)
                        return finishEarly();
                }
                // A link out of the trees, or one leading nowhere, goes as the link it is: its bytes are not
                // there to be read.
                const bool linkFrom = !bFolder && (vd::folderrow::LinkItself(row, paneFrom) ||
                                                   vd::folderrow::Error(row, paneFrom) ==
                                                       vd::folderstatus::kScanDanglingLink);
                // A link back to a folder it lies in is a folder row never listed: copied as a folder it would
                // bring a copy of the tree it leads back to.
                const bool loopFrom =
                    bFolder && vd::folderrow::Error(row, paneFrom) == vd::folderstatus::kScanLinkLoop;
                if (go && (linkFrom || loopFrom) && korta_util::IsArchive(m_pParentSession->ArchiveType(paneTo))) {
                    AddLinkIntoArchiveError(sFileFrom);
                    go = false;
                }
                // A file nobody may write is asked for, and left as it is on No: the copy's rename would replace
                // it without any right on the file. Cancel stops the run as the newer question's No does.
                if (go && !bFolder) {
                    const korta_util::ReadOnlyReplace answer =
                        korta_util::AskToReplaceReadOnly(sFileTo.ToStdWstring(), uiShowReadOnlyAgain);
                    if (answer != korta_util::ReadOnlyReplace::kReplace) {
                        AddError(wxString::Format(_("Cannot copy file %s: it is read-only and was left as it is"),
                                                  sFileTo));
                        if (answer == korta_util::ReadOnlyReplace::kCancel)
                            return finishEarly();
                        go = false;
                    }
                }
                if (go && IsDirectMergeWithArchive(ltr) != 0)
                    go = TakeArchiveSides(paneFrom, paneTo, fromFolder, fromName, toFolder, toName, bFolder,
                                          sFileFrom, sFileTo, sNewUndoName);
                FileItemList* list = nullptr;
                if (go && iFTPTo >= 1 && iFTPTo <= 3) {
                    list = &lists[iFTPTo - 1];
                    used[iFTPTo - 1] = true;
                }
                const bool remote = go && !bFolder && IsRemoteCopy(iFrameFrom, iFTPTo, sFileFrom, sFileTo);
                if (go && (loopFrom || (!bFolder && (remote || linkFrom)))) {
                    // The remote side may fetch the source or list the copy for upload, and a link goes as the
                    // link it is, never as what it points at: copied one at a time. A looping link's row is a
                    // folder's, whose target is the item itself.
                    wxString& target = bFolder ? sNewUndoName : sFileTo;
                    if (merge_copy(sFileFrom, target, sLocalFrom, sLocalTo, sNewUndoName, sAccountFrom, iFrameFrom,
                                   list, iFTPTo, vd::folderrow::Time(row, paneFrom), sSepFrom, sSepTo)) {
                        ullDone += vd::folderrow::Size(row, paneFrom);
                        merged = true;
                        if (iFTPTo > 0)
                            AddDMSUndoRedoItem(sFileFrom, sNewUndoName, ltr != 0);
                    }
                } else if (go && !bFolder) {
                    staged.push_back({rec, paneFrom, paneTo, sFileFrom, sFileTo});
                    const wxDateTime& dtFrom = vd::folderrow::Time(row, paneFrom);
                    if (!StageFileCopy(stage, sFileFrom, sFileTo, dtFrom, staged.size() - 1,
                                       vd::folderrow::LinkItself(row, paneTo)))
                        stage.OnDone(staged.size() - 1, false);
                } else if (go) {
                    if (merge_copy_dir(sFileFrom, sFileTo, sLocalFrom, sLocalTo, sNewUndoName, sAccountFrom,
                                       iFrameFrom, list, iFTPTo, sSepFrom, sSepTo, bSomeWasNotCopied)) {
                        ullDone += vd::folderrow::Size(row, paneFrom);
                        merged = true;
                        if (iFTPTo > 0)
                            AddDMSUndoRedoItem(sFileFrom, sNewUndoName, ltr != 0);
                    }
                    m_bIsMergeDirFTP = false;
                }
            }
            if (merged)
                complete(rec, paneFrom, paneTo);
        }
        m_pParentSession->Progress(caption, ullDone, ullTotalSize);
        if (session->IsStopped()) {
            // What waits is dropped: its targets keep their old bytes.
            bStopping = true;
            stage.Discard();
            TellJournalTrouble();
            if (pbAborted)
                *pbAborted = 1;
            return 0;
        }
    }
    return finish();
}
