// CTextSaving: the questions before changes that are not on disk yet could be lost (closing a pane, the
// session or the program): per pane, Yes saves, No drops the pane's merges, Cancel stops the caller.
#include "foundation/compare/PaneNumbers.h"
#include "foundation/text/Translated.h"
#include "text/TextModes.h"

#include <utility>

#include <wx/defs.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include "archives/ArchivePanes.h"
#include "foundation/files/FileTests.h"
#include "foundation/files/ReadOnlyOverwrite.h"
#include "foundation/files/UniqueNames.h"
#include "foundation/services/MessageBoxButtons.h"
#include "foundation/services/Prompt.h"
#include "model/MainTextWrapper.h"
#include "model/UndoRedo.h"
#include "session/SaveNameOffer.h"
#include "session/SessionDetails.h"
#include "textview/Navigation.h"

namespace {

// Outcomes of the restore question besides a failed save (Cancel).
constexpr int kRestoreDeclined = 0, kRestoreNotAsked = 1, kRestored = 2;

using vd::Tr;

} // namespace

bool CTextSaving::PaneNeedsSaveQuestion(int pane, int bEditOnly, int& bEditToFile)
{
    const unsigned char undo = m_tm.m_editUndo.GetUndoFrames();
    bool merged = false, edited = false;
    switch (pane) {
    case 1:
        merged = m_tm.m_nRL_Undo12 > 0;
        edited = (undo & kEditedFile0) != 0;
        break;
    case 2:
        merged = m_tm.m_nLR_Undo12 > 0 || m_tm.m_nRL_Undo23 > 0;
        edited = (undo & (kEditedFile1 | kEditedFile2)) != 0;
        break;
    default:
        merged = m_tm.m_nLR_Undo23 > 0;
        edited = (undo & kEditedFile3) != 0;
        break;
    }
    if (!merged && edited)
        bEditToFile = 1;
    return (!bEditOnly && merged) || edited;
}

int CTextSaving::AskSaveQuestion(int pane, int bExit, int bEditToFile)
{
    vdSessionDetails* d = m_tm.Details();
    const std::wstring name = d->m_wNonTXT[vd::ZeroBasedOf(pane)] ? d->GetNonTXTName(pane) : d->GetFileName(pane);
    const std::wstring question =
        bEditToFile ? Tr("You have unsaved edit changes in file '") + name + Tr("'.\nDo you want to save these changes?")
                    : Tr("File '") + name + Tr("' has been changed. Do you want to save these changes?");
    const long buttons = bExit ? wxYES_NO | wxCANCEL : wxYES_NO;
    return AnswerOfWindowId(vd::GetPrompt().MessageBox(question, Tr("Veldane"), buttons | wxICON_QUESTION));
}

int CTextSaving::ActOnSaveAnswer(int pane, int answer, int bEditOnly, int bEditToFile)
{
    vdSessionDetails* d = m_tm.Details();
    if (answer == kAnswerCancel)
        return kAnswerCancel;
    if (answer == kAnswerYes && IsRemotePane(pane)) {
        // A remote pane goes back to its server; one that does not arrive keeps the session and its merges.
        if (!SaveRemotePane(pane))
            return kAnswerCancel;
    } else if (answer == kAnswerYes) {
        const unsigned short kind = d->m_wNonTXT[vd::ZeroBasedOf(pane)];
        // A save refused (a name not chosen, a read-only file kept, a failed write) keeps the merges and
        // stops the caller as Cancel would: nothing may be lost. Edits go back to the pane's own file unasked;
        // a pane without one is asked a name as merges are.
        const bool editsOwnFile = !kind && (bEditOnly || bEditToFile) && vd::SlotHasFileOfItsOwn(*d, pane);
        std::wstring target = editsOwnFile ? d->GetFileName(pane) : vd::OfferedSaveName(*d, pane, false);
        int declined = 0;
        const bool named = editsOwnFile ||
                           (m_tm.m_pParentSession->ChooseSaveName(pane, target) && MayReplaceChosenFile(pane, target));
        if (!named || !NameBesideAbandonedCopy(pane, target) || SkipReadOnly3Mode(target.c_str(), &declined))
            return kAnswerCancel;
        int result = answer;
        if (!SavePaneTextAs(pane, target, answer, result))
            return kAnswerCancel;
    }
    // Saved, or not wanted: the pane's merge state goes.
    ForgetPaneChanges(pane);
    return answer;
}

void CTextSaving::ForgetPaneChanges(int pane)
{
    if (pane < 1 || pane > 3 || !m_tm.m_pParentSession)
        return;
    // Another pane's merges may still be kept (answered No at an exit that was cancelled): they stay marked.
    m_tm.m_pParentSession->ResetMergedBlocksInto(pane);
    if (m_tm.m_pNavigator)
        m_tm.m_pNavigator->ResetLast();
    switch (pane) {
    case 1:
        m_tm.m_nRL_Undo12 = 0;
        m_tm.Editing().RemoveUndoLines(0);
        break;
    case 2:
        m_tm.m_nLR_Undo12 = m_tm.m_nRL_Undo23 = 0;
        m_tm.Editing().RemoveUndoLines(1);
        m_tm.Editing().RemoveUndoLines(2);
        break;
    default:
        m_tm.m_nLR_Undo23 = 0;
        m_tm.Editing().RemoveUndoLines(3);
        break;
    }
}

bool CTextSaving::MayReplaceChosenFile(int pane, const std::wstring& target)
{
    vdSessionDetails* d = m_tm.Details();
    return !d || korta_util::MayReplaceChosenFile(target, d->GetFileName(pane));
}

bool CTextSaving::NameBesideAbandonedCopy(int pane, std::wstring& target)
{
    if (!vdArchivePanes::IsAbandonedCopy(target))
        return true;
    if (!vdArchivePanes::AskToSaveElsewhere(target))
        return false;
    std::wstring chosen = target;
    if (!m_tm.m_pParentSession->ChooseSaveName(pane, chosen) || vdArchivePanes::IsAbandonedCopy(chosen) ||
        !MayReplaceChosenFile(pane, chosen))
        return false;
    target = chosen;
    return true;
}

int CTextSaving::SaveActivePaneAs()
{
    vdSessionDetails* d = m_tm.Details();
    const int pane = m_tm.m_nActiveView;
    if (!d || pane < 1 || pane > 3 || !m_tm.GetDocument(pane) || m_tm.m_pParentSession->IsInProgress())
        return 0;
    if (IsRemotePane(pane)) {
        // A server's file is saved as another of a server's: the remote dialog sends the local copy, which takes
        // the pane's changes first. It answers later, so nothing is compared here.
        int editToFile = 0;
        if (PaneNeedsSaveQuestion(pane, 0, editToFile) && !WriteRemoteCopy(pane))
            return 0;
        m_remoteCopyStamps[static_cast<std::size_t>(vd::ZeroBasedOf(pane))] = PaneChangeStamp();
        m_tm.m_pParentSession->SaveRemoteFileAs(pane);
        return 0;
    }
    std::wstring target = vd::OfferedSaveName(*d, pane, false);
    if (!m_tm.m_pParentSession->ChooseSaveName(pane, target) || !MayReplaceChosenFile(pane, target))
        return 0;
    int answer = 0, result = 0;
    return SavePaneTextAs(pane, target, answer, result) ? 1 : 0;
}

bool CTextSaving::SavePaneTextAs(int pane, const std::wstring& target, int& answer, int& result)
{
    vdSessionDetails* d = m_tm.Details();
    const unsigned short kind = d->m_wNonTXT[vd::ZeroBasedOf(pane)];
    std::wstring written = d->GetFileName(pane);
    if (!SaveFileAs(written, target, static_cast<unsigned char>(pane), answer, &result, true, false, false))
        return false;
    // The pane now shows the text file it was saved to, no longer the document it was read from.
    if (kind)
        d->ResetNonTXTData(vdSessionDetails::kAllNonTXTKinds, static_cast<unsigned char>(pane), true);
    d->SetFileName(pane, written);
    return true;
}

CTextSaving::ChangeStamp CTextSaving::PaneChangeStamp() const
{
    // Counters alone would miss an edit after an edit, or a merge taken back and made again; the undo lists'
    // lengths and newest ids tell those apart.
    const unsigned mergeNext = m_tm.m_pUndoRedo ? m_tm.m_pUndoRedo->GetMergeUndoNextBlockID() : 0;
    const std::size_t mergeRecords = m_tm.m_pUndoRedo ? m_tm.m_pUndoRedo->Records().size() : 0;
    return {m_tm.m_nLR_Undo12,
            m_tm.m_nRL_Undo12,
            m_tm.m_nLR_Undo23,
            m_tm.m_nRL_Undo23,
            static_cast<long long>(m_tm.m_editUndo.Items().size()),
            static_cast<long long>(m_tm.m_editUndo.GetUndoNextBlockID()),
            static_cast<long long>(mergeRecords),
            static_cast<long long>(mergeNext)};
}

bool CTextSaving::TakeRemoteCopyUnchanged(int pane)
{
    if (pane < 1 || pane > 3)
        return false;
    std::optional<ChangeStamp>& stamp = m_remoteCopyStamps[static_cast<std::size_t>(vd::ZeroBasedOf(pane))];
    const bool unchanged = stamp && *stamp == PaneChangeStamp();
    stamp.reset();
    return unchanged;
}

int CTextSaving::SaveMerging(unsigned char ucFrameNum, int bExit, int* nResult, int bEditOnly, int bEditToFile,
                            int, bool, bool)
{
    vdSessionDetails* d = m_tm.Details();
    if (!nResult || !d || ucFrameNum < 1 || ucFrameNum > 3)
        return 0;
    *nResult = kAnswerNo;
    const int pane = ucFrameNum;
    if (!m_tm.m_pParentSession->GetPaneFrame(pane) || !PaneNeedsSaveQuestion(pane, bEditOnly, bEditToFile))
        return 0;
    const int answer = AskSaveQuestion(pane, bExit, bEditToFile);
    *nResult = ActOnSaveAnswer(pane, answer, bEditOnly, bEditToFile);
    return 1;
}

int CTextSaving::AskToRestoreDeleted(int pane)
{
    vdSessionDetails* d = m_tm.Details();
    const std::wstring name = d ? d->GetFileName(pane) : std::wstring();
    if (name.empty() || !d->IsFileNameSet(pane) || korta_util::IsFileExistW(name.c_str(), true))
        return kRestoreNotAsked;
    std::wstring question = Tr("Original file: %filename% was deleted. Do you wish to restore it?");
    const std::wstring shown = d->SelectFileName(static_cast<unsigned char>(pane), 0);
    question.replace(question.find(L"%filename%"), 10, shown);
    if (vd::GetPrompt().MessageBox(question, Tr("Veldane"), wxYES_NO | wxICON_QUESTION) != wxID_YES)
        return kRestoreDeclined;
    std::wstring written = name;
    int answer = 0, result = 0;
    return SaveFileAs(written, name, static_cast<unsigned char>(pane), answer, &result, true, false, false)
               ? kRestored
               : kAnswerCancel;
}

int CTextSaving::NeedToSaveFTPMergedFiles()
{
    if (!m_tm.m_pParentSession || !m_tm.Details())
        return 0;
    int panes = 0;
    for (int pane = 1; pane <= 3; ++pane) {
        int editToFile = 0;
        if (IsRemotePane(pane) && m_tm.m_pParentSession->GetPaneFrame(pane) &&
            PaneNeedsSaveQuestion(pane, 0, editToFile))
            panes |= vd::PaneBitOf(pane);
    }
    return panes;
}

int CTextSaving::TryToSaveMergedFTPFiles(unsigned char btFrameNum, bool& bCancelled)
{
    const int pane = btFrameNum;
    if (pane < 1 || pane > 3 || !(NeedToSaveFTPMergedFiles() & vd::PaneBitOf(pane)))
        return 0;
    int editToFile = 0;
    PaneNeedsSaveQuestion(pane, 0, editToFile);
    const int answer = AskSaveQuestion(pane, 1, editToFile);
    if (answer == kAnswerNo) {
        m_remoteHeldNo |= vd::PaneBitOf(pane);
        return 0;
    }
    // Cancel, or Yes with an upload that failed (the pane's merges then stay): the close stops here, and the
    // servers' files answered No before keep theirs.
    if (answer == kAnswerCancel || ActOnSaveAnswer(pane, answer, 0, editToFile) == kAnswerCancel) {
        m_remoteHeldNo = 0;
        bCancelled = true;
        return 0;
    }
    return 1;
}

int CTextSaving::TryToSaveFiles(bool bTestAbsent, bool bCompareAfterSave, bool, int, bool bOnAppClosing)
{
    // The servers' files answered No just before, in this round of questions.
    const int heldNo = std::exchange(m_remoteHeldNo, 0);
    if (!m_tm.m_pParentSession || !m_tm.Details())
        return 0;
    if (m_tm.m_pParentSession->IsGitMode(0) &&
        (m_tm.m_pParentSession->GetTextContext()->IsGitVersionMode() || !m_tm.m_pParentSession->IsGitMode(1)))
        return 1;
    // A Git conflict session has one thing to save: the merged text, once a side was taken into it.
    if (m_tm.m_pParentSession->IsGitMode(1)) {
        if (!m_tm.m_bGitResultChanged)
            return 1;
        bool close = false;
        const int answer = m_tm.Git().AskGitSaveQuestion(&close);
        const int result = answer == wxID_NO || (answer == wxID_YES && m_tm.Git().SaveGitResult(false)) ? 1 : 0;
        // A merge that could not be written keeps the program open, so that it is not lost. At the exit the
        // close is under way already: a request of its own would start it again after a later Cancel.
        if (close && result && !bOnAppClosing)
            m_tm.Git().RequestCloseAfterGitMerge(false);
        return result;
    }
    const int viewMode = m_tm.m_nViewMode;
    bool handled = false;
    auto end = [&](int result) {
        if (!result)
            m_tm.m_nViewMode = viewMode;
        if (handled && bCompareAfterSave)
            m_tm.CompareAll();
        return result;
    };
    // Every question is answered before anything is saved or dropped, so that a Cancel on a later pane
    // leaves the earlier ones exactly as they were.
    int answers[3] = {0, 0, 0};
    int editToFile[3] = {0, 0, 0};
    for (int pane = 1; pane <= 3; ++pane) {
        if (m_tm.m_pParentSession->GetPaneFrame(pane) &&
            PaneNeedsSaveQuestion(pane, 0, editToFile[vd::ZeroBasedOf(pane)])) {
            // The servers' files were asked about first: one still changed was answered No.
            if (heldNo & vd::PaneBitOf(pane)) {
                answers[vd::ZeroBasedOf(pane)] = kAnswerNo;
                continue;
            }
            answers[vd::ZeroBasedOf(pane)] = AskSaveQuestion(pane, 1, editToFile[vd::ZeroBasedOf(pane)]);
            if (answers[vd::ZeroBasedOf(pane)] == kAnswerCancel)
                return end(0);
        } else if (bTestAbsent) {
            const int restored = AskToRestoreDeleted(pane);
            if (restored == kRestoreDeclined || restored == kAnswerCancel)
                return end(0);
            handled = handled || restored == kRestored;
        }
    }
    // The saves first: one that fails stops here, before any pane's merges are dropped.
    for (int wanted : {kAnswerYes, kAnswerNo})
        for (int pane = 1; pane <= 3; ++pane) {
            if (answers[vd::ZeroBasedOf(pane)] != wanted)
                continue;
            handled = true;
            // At the program's exit a No drops nothing: the session goes with the program, and a Cancel in a
            // later session keeps this one as it was.
            if (wanted == kAnswerNo && bOnAppClosing)
                continue;
            if (ActOnSaveAnswer(pane, wanted, 0, editToFile[vd::ZeroBasedOf(pane)]) == kAnswerCancel)
                return end(0);
        }
    return end(1);
}
