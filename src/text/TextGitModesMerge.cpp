// CTextGitModes: taking one side of a Git conflict block into the merged text (pane 3) or taking it out again, and
// saving the merged text to the file Git merges into.
#include "text/TextModes.h"

#include <wx/defs.h>
#include <wx/intl.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/files/FileOps.h"
#include "foundation/files/TextFile.h"
#include "config/Config.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/Prompt.h"
#include "foundation/text/Translated.h"
#include "model/ChangeInfo.h"
#include "model/MainTextWrapper.h"
#include "model/Merge3Mode.h"
#include "model/Result.h"
#include "model/TextResultWrapper.h"
#include "model/UndoRedo.h"
#include "session/SessionDetails.h"
#include "textview/GitCheckBox.h"
#include "textview/Navigation.h"

namespace {

using vd::Tr;

// The file the merged text is saved to: the result Git's command line named, else the session's result file.
std::wstring GitSaveTarget(const vdSessionDetails& d)
{
    const std::wstring named = d.Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine);
    return named.empty() ? d.GetFileName(3) : named;
}

// The Git save question's buttons say what each answer does to the conflict. Opened from the program's own Git
// panes or from Git's command line without Git integration, nothing remembers the answer: the do-not-show-again box
// goes and Cancel, which changes nothing, is the default. As Git's merge tool the answer may be remembered.
std::vector<stMessageBoxBtnData> GitSaveQuestionButtons(bool bLoadedFromKorta, bool bGit)
{
    const std::wstring yes = bGit               ? Tr("Yes, mark resolved and stage file")
                             : bLoadedFromKorta ? Tr("Yes, mark resolved")
                                                : Tr("Yes, save and close");
    const std::wstring no = bGit || bLoadedFromKorta ? Tr("No, leave file unresolved") : Tr("   No   ");
    const bool remembered = bGit && !bLoadedFromKorta;
    const int leftAligned = remembered ? 0 : 1;
    std::vector<stMessageBoxBtnData> buttons;
    if (!remembered)
        buttons.emplace_back(kMsgIdDoNotShowAgain, false);
    buttons.emplace_back(kMsgIdYncYes, true, yes.c_str(), leftAligned);
    buttons.emplace_back(kMsgIdYncNo, true, no.c_str(), leftAligned);
    buttons.emplace_back(kMsgIdYncCancel, true, nullptr, -1, leftAligned);
    return buttons;
}

// The question's words: whether conflicts are left, who opened the session, and whether Git integration is on.
std::wstring GitSaveQuestionText(bool bConflicts, bool bLoadedFromKorta, bool bGit)
{
    if (bLoadedFromKorta) {
        std::wstring question =
            bConflicts ? Tr("%FILENAME%\n\nThere are still unresolved conflicts in this file! Would you like "
                            "Veldane to mark\nall conflicts in this file as resolved")
                       : Tr("%FILENAME%\n\nWould you like Veldane to mark all conflicts in this file as resolved");
        return question + (bGit ? (bConflicts ? L" " : L"\n") + Tr("and stage it for commit?") : L"?");
    }
    // Started by Git, a save that leaves conflicts tells Git the merge failed: the user hears so before the answer.
    if (bGit)
        return bConflicts ? Tr("%FILENAME%\n\nThere are still unresolved conflicts in this file!\nThey are saved with "
                               "their markers, and Git is told that the merge is not finished.\nVeldane was "
                               "launched via Git mergetool. Would you like Veldane to save merge changes to the result "
                               "file?")
                          : Tr("%FILENAME%\n\nVeldane was launched via Git mergetool. Would you like Veldane to save "
                               "merge changes to the result file?");
    return bConflicts ? Tr("%FILENAME%\n\nThere are still unresolved conflicts in this file!\nThey are saved with "
                           "their markers, and Git is told that the merge is not finished.\nAre you sure you wish "
                           "to save your merge changes and close the merge?")
                      : Tr("%FILENAME%\n\nAre you sure you wish to save your merge changes and close the merge?");
}

// A conflict neither of whose sides was taken: in a conflicted file every block is one.
bool IsOpenGitConflict(const ChangeInfoInterface& b, bool singleFile)
{
    const stGitChange* git = b.GitChange();
    return git && (singleFile || (git->uiFlags_ & kGitConflictBlock)) &&
           !(git->uiFlags_ & (kGitSideAInResult | kGitSideBInResult));
}

} // namespace

bool CTextGitModes::IsGitSideMerged(unsigned int uiResultNum, bool bSideA) const
{
    const ChangeInfoInterface* block =
        m_tm.m_pResult12 ? m_tm.m_pResult12->GetResultByNum(static_cast<int>(uiResultNum)) : nullptr;
    const stGitChange* git = block ? block->GitChange() : nullptr;
    return git && (git->uiFlags_ & (bSideA ? kGitSideAInResult : kGitSideBInResult)) != 0;
}

bool CTextGitModes::TakeGitSideForAllStep(bool bSideA, bool bFirstStep)
{
    const vdSessionDetails* d = m_tm.Details();
    if (!d || !m_tm.m_pResult12 || !m_tm.m_pParentSession->IsGitMode(1) || d->Git().GetGitVersionMode() ||
        d->Git().GetGitReviewMode() || m_tm.m_pParentSession->IsInProgress())
        return false;
    const bool singleFile = d->Git().GetGitSingleFileMode();
    for (const ChangeInfoInterface* b = m_tm.m_pResult12->GetList(); b; b = b->Next()) {
        const stGitChange* git = b->GitChange();
        // Blocks git merged by itself are not conflicts: they keep what git made of them.
        if (!git || !(singleFile || (git->uiFlags_ & kGitConflictBlock)))
            continue;
        const bool wanted = (git->uiFlags_ & (bSideA ? kGitSideAInResult : kGitSideBInResult)) != 0;
        const bool other = (git->uiFlags_ & (bSideA ? kGitSideBInResult : kGitSideAInResult)) != 0;
        if (wanted && !other)
            continue;
        stGitCheckBoxData box;
        box.uiResultNum_ = static_cast<unsigned>(b->ResultNumber());
        box.ullTimeId_ = git->ullTimeId_;
        // The other side goes first, so the merged text never holds both.
        const bool sideA = other ? !bSideA : bSideA;
        box.bMerged_ = other;
        MergeGitSide(sideA, box, 0, bFirstStep ? TakeStep::NewCommand : TakeStep::SameCommand);
        return m_tm.m_pParentSession->IsInProgress();
    }
    return false;
}

void CTextGitModes::MergeLeftToRightGit(stGitCheckBoxData& gitCheckBoxData, int merge_mode)
{
    MergeGitSide(true, gitCheckBoxData, merge_mode);
}

void CTextGitModes::MergeRightToLeftGit(stGitCheckBoxData& gitCheckBoxData, int merge_mode)
{
    MergeGitSide(false, gitCheckBoxData, merge_mode);
}

bool CTextGitModes::CanUndoGitTake() const
{
    // While an update runs, its worker may replace the list and forget the takes.
    return !m_tm.m_pParentSession->IsInProgress() && !m_takes.empty();
}

bool CTextGitModes::UndoLastGitTake()
{
    if (!CanUndoGitTake() || !m_tm.m_pResult12 || !m_undoToggles.empty())
        return false;
    // The newest command's takes, newest first, each toggled back; a side given back from in front of the
    // other side goes back in front of it: the other side is taken out, this one in, then the other again.
    std::vector<GitTake> undone;
    std::vector<GitToggle> toggles;
    while (!m_takes.empty()) {
        const GitTake take = m_takes.back();
        m_takes.pop_back();
        undone.push_back(take);
        if (take.stoodFirst)
            toggles.insert(toggles.end(), {{take.resultNum, !take.sideA},
                                           {take.resultNum, take.sideA},
                                           {take.resultNum, !take.sideA}});
        else
            toggles.push_back({take.resultNum, take.sideA});
        if (!take.sameCommand)
            break;
    }
    m_undoToggles.assign(toggles.rbegin(), toggles.rend());
    if (ContinueGitUndo()) {
        // The first toggle left no records of its own: the newest are the undone takes', no longer to undo.
        DropMergeUndoFrom(undone.back().undoStep);
        return true;
    }
    // The first toggle was refused: nothing changed, so the command is still there to undo.
    m_takes.insert(m_takes.end(), undone.rbegin(), undone.rend());
    return false;
}

void CTextGitModes::ForgetGitTakes()
{
    if (!m_takes.empty())
        DropMergeUndoFrom(m_takes.front().undoStep);
    m_takes.clear();
    m_undoToggles.clear();
}

void CTextGitModes::DropMergeUndoFrom(unsigned uiStep)
{
    CUndoRedo* store = m_tm.m_pUndoRedo.get();
    if (!store)
        return;
    stUndoRedoData record;
    while (store->PeekLastElement(record) && record.uiBlockID >= uiStep)
        store->ExtractLastElement(record);
    store->DeleteUndoFileWhenEmpty();
}

bool CTextGitModes::ContinueGitUndo(bool bStopped)
{
    if (bStopped)
        m_undoToggles.clear();
    // A toggle the session refused ends the undo where it stands.
    while (!m_undoToggles.empty()) {
        const GitToggle toggle = m_undoToggles.back();
        m_undoToggles.pop_back();
        if (ToggleForUndo(toggle.resultNum, toggle.sideA))
            return true;
        m_undoToggles.clear();
    }
    return false;
}

bool CTextGitModes::ToggleForUndo(unsigned resultNum, bool sideA)
{
    const ChangeInfoInterface* block = m_tm.m_pResult12->GetResultByNum(static_cast<int>(resultNum));
    const stGitChange* git = block ? block->GitChange() : nullptr;
    if (!git)
        return false;
    stGitCheckBoxData box;
    box.uiResultNum_ = resultNum;
    box.ullTimeId_ = git->ullTimeId_;
    box.bMerged_ = IsGitSideMerged(resultNum, sideA);
    return MergeGitSide(sideA, box, 0, TakeStep::Unrecorded);
}

bool CTextGitModes::MergeGitSide(bool bLeftToRight, stGitCheckBoxData& box, int merge_mode, TakeStep step)
{
    vdSessionDetails* d = m_tm.Details();
    if (!d || !m_tm.m_pResult12)
        return false;
    vd::stTextFrameState& state = m_tm.m_pParentSession->TextState();
    const bool git = bLeftToRight ? d->GetCompareMode() == VD_MODE_GIT : m_tm.m_pParentSession->IsGitMode(0) != 0;
    // While a compare runs, the update after the merge could not run: the merged text would change under
    // rows and boxes that no longer show it. Nothing is taken until the compare is done.
    if (state.m_bEditing || !git || m_tm.m_pParentSession->IsInProgress())
        return false;
    int missingLeft = 0, missingRight = 0;
    ChangeInfoInterface* found =
        m_tm.m_pResult12->GetResultByNum(static_cast<int>(box.uiResultNum_), &missingLeft, &missingRight);
    if (!found)
        return false;
    stChangeInfoTemp block;
    found->SetDataToChi(block);
    m_tm.SetNavigator(d->GetCompareMode(), m_tm.m_nViewMode);
    m_tm.SetMerge3Mode();
    CMerge3Mode* merge = m_tm.GetMerge3Mode(1);
    if (!merge)
        return false;
    state.m_bSaveFileSecond = 0;
    const std::size_t marks = m_tm.m_editUndo.Items().size();
    // The merge step's records in the merge undo store take the next step number.
    const unsigned undoStep = m_tm.m_pUndoRedo ? m_tm.m_pUndoRedo->GetMergeUndoNextBlockID() : 0;
    const unsigned char side = bLeftToRight ? 0 : 1;
    const bool empty = found->IsBlockEmpty(side);
    const wxInt64 first = bLeftToRight ? block.From0 : block.From1;
    const wxInt64 last = bLeftToRight ? block.To0 : block.To1;
    // The rows just above and below the block on the side.
    int up = 0, down = 0;
    if (d->m_bRelationLinesMode) {
        const int missing = bLeftToRight ? missingLeft : missingRight;
        up = static_cast<int>(first) + missing - 1;
        down = static_cast<int>(last) + missing + (bLeftToRight ? block.iMissingLeftLine : block.iMissingRightLine) + 1;
    } else {
        up = m_tm.m_pMTW->GetVirtualLineNum(side, static_cast<int>(first) - 1, nullptr, 0);
        const int count = static_cast<int>(m_tm.m_pMTW->GetVirtCount(side));
        down =
            count < last + 1 ? count + 1 : m_tm.m_pMTW->GetVirtualLineNum(side, static_cast<int>(last) + 1, nullptr, 0);
    }
    const unsigned offset = bLeftToRight ? block.gitChange.uiRealLineOffsetA_ : block.gitChange.uiRealLineOffsetB_;
    const unsigned added = bLeftToRight ? block.gitChange.uiAddedCountA_ : block.gitChange.uiAddedCountB_;
    // A side taken in goes after the other side: one given back from in front of it is to come back there.
    const unsigned otherOffset = bLeftToRight ? block.gitChange.uiRealLineOffsetB_ : block.gitChange.uiRealLineOffsetA_;
    const bool stoodFirst = box.bMerged_ && IsGitSideMerged(box.uiResultNum_, !bLeftToRight) && offset < otherOffset;
    if (!empty) {
        // Taking the side copies its rows into the merged text; giving it back removes the lines it added there.
        const int rowsFrom = up + 1, rowsTo = down - 1;
        const int takenFrom = static_cast<int>(offset), takenTo = static_cast<int>(offset + added);
        int b = 0, e = 0, f = 0, t = 0;
        if (bLeftToRight) {
            if (box.bMerged_)
                b = takenFrom, e = takenTo;
            else
                f = rowsFrom, t = rowsTo;
        } else {
            if (box.bMerged_)
                f = takenFrom, t = takenTo;
            else
                b = rowsFrom, e = rowsTo;
        }
        merge->AddSourceLines(static_cast<unsigned char>(merge_mode), b, e, f, t, m_tm.m_nBottomLine1,
                              m_tm.m_nBottomLine2, false, std::string(), 0, 0, true, offset, added,
                              static_cast<int>(box.uiResultNum_), box.bMerged_, box.ullTimeId_);
        merge->SetLeftToRight(bLeftToRight);
        if (!merge->ConvertToReal(merge_mode)) {
            merge->reset();
            return false;
        }
        merge->m_iDestFrameNum = 3;
        merge->m_pDestFile = m_tm.m_pF3.get();
        merge->sort();
        m_tm.SetNeedScrollData(true, true);
        if (!merge->MergeFiles(static_cast<unsigned char>(merge_mode))) {
            merge->reset();
            return false;
        }
    } else {
        m_tm.SetNeedScrollData(true, true);
    }
    if (!bLeftToRight)
        m_tm.m_pResult12->Reset();
    merge->SetToOrigin(true);
    merge->reset();
    m_tm.m_stUpdateNavigate.bNeedUpdate = true;
    state.m_bAfterMerge = true;
    state.m_nAfterMergeSourceSide = -1;
    state.m_bNavigateAfterStartOnCompare = 0;
    state.m_bNavigateAfterMergeOnCompare = 1;
    m_tm.m_bConvertorEnabled = 0;
    m_tm.m_bGitResultChanged = true;
    const long count = box.bMerged_ ? static_cast<long>(added) : (last >= first && !empty ? last - first + 1 : 0);
    // Every command's takes stand as one step in the edit steps, so that Undo takes back edits and takes in the
    // order they came; a toggle an undo makes is no step of its own.
    if (step == TakeStep::NewCommand) {
        if (marks == m_tm.m_editUndo.Items().size())
            m_tm.Editing().AddMergeUndoEntry(3);
    } else {
        while (m_tm.m_editUndo.Items().size() > marks && m_tm.m_editUndo.TakeMergeMarker()) {
        }
    }
    if (step == TakeStep::Unrecorded)
        DropMergeUndoFrom(undoStep);
    else
        m_takes.push_back({box.uiResultNum_, bLeftToRight, stoodFirst, step == TakeStep::SameCommand, undoStep});
    // Only the taken block is brought up to date; nothing is compared again.
    m_tm.Compare(0, 0, 0, kCompareGitCheckBox, static_cast<long>(offset), count, 3, box.uiResultNum_, !box.bMerged_,
                 bLeftToRight, true);
    return true;
}

bool CTextGitModes::SaveGitResult(bool bAsk)
{
    vdSessionDetails* d = m_tm.Details();
    if (!d || !m_tm.m_pParentSession->IsGitMode(1) || !m_tm.m_pF3 || !m_tm.m_pMTW->GetInited())
        return false;
    const std::wstring target = GitSaveTarget(*d);
    if (target.empty())
        return false;
    bool close = false;
    if (bAsk && AskGitSaveQuestion(&close) != wxID_YES) {
        if (close)
            RequestCloseAfterGitMerge(false);
        return false;
    }
    // A Yes that promises a stage writes nothing when git cannot stage the file.
    vd::AppServices* services = vd::GetAppServices();
    std::wstring reason;
    if (WillStageGitResult() && services &&
        !services->CanStageGitFile(d->Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine), &reason)) {
        vd::GetPrompt().MessageBox(reason, Tr("Veldane"), wxOK | wxICON_ERROR);
        return false;
    }
    const auto failed = [](const std::wstring& path) {
        wxString message = wxGetTranslation("Cannot save the file %filename%.");
        message.Replace("%filename%", path);
        vd::GetPrompt().MessageBox(message.ToStdWstring(), Tr("Veldane"), wxOK | wxICON_ERROR);
        return false;
    };
    // Conflicts still without a side stay in the file as Git wrote them, markers and both parts, so that
    // nothing of them is lost and Git still sees them unresolved.
    std::vector<stConflictToResultItem> open;
    GetConflictsToAddToResult(open);
    m_tm.m_pMTW->SaveAndValidateChanges(3);
    // The merged text goes to the session's result file first, then to the file Git merges into.
    const std::wstring own = d->GetFileName(3);
    // The writer tells the user itself why the file could not be written.
    if (!m_tm.Saving().WritePane(3, 3, own, open.empty() ? nullptr : &open))
        return false;
    for (const std::wstring& copy : {target, d->Git().GetGitFilePath(vd::GitPathKind::Result)})
        if (!copy.empty() && copy != own && !korta_util::CopyFileTo(own.c_str(), copy.c_str(), false))
            return failed(copy);
    StageAndCommitGitChanges(true, false);
    m_tm.m_bGitResultChanged = false;
    // A conflict saved back with its markers is no merge: git, trusting the exit status, keeps the file unresolved.
    d->Git().SetGitResultSaved(open.empty());
    m_tm.m_pParentSession->ResetMergedBlocks();
    if (m_tm.m_pNavigator)
        m_tm.m_pNavigator->ResetLast();
    m_tm.Editing().RemoveUndoLines(3);
    if (close)
        RequestCloseAfterGitMerge(false);
    return true;
}

bool CTextGitModes::WillStageGitResult() const
{
    const vdSessionDetails* d = m_tm.Details();
    return d && d->Git().GetGitSingleFileMode() && vdConfig::Instance()->Git();
}

bool CTextGitModes::StageAndCommitGitChanges(bool bCopied, bool bExit)
{
    vd::AppServices* services = vd::GetAppServices();
    vdSessionDetails* d = m_tm.Details();
    if (!bCopied || !d || !services)
        return false;
    if (!WillStageGitResult())
        return bExit;
    const std::wstring path = d->Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine);
    std::wstring reason;
    // Without a main frame there is no reason, and nothing to tell.
    if (!services->MarkGitFileResolved(path, d->Git().GetGitStartedFromPane(), &reason) && !reason.empty()) {
        // Saved but still unmerged in git: the user is to know the Yes did not stage it.
        wxString message = wxGetTranslation("The file %filename% was saved, but Git could not stage it.");
        message.Replace("%filename%", path);
        message += "\n\n" + wxString(reason);
        vd::GetPrompt().MessageBox(message.ToStdWstring(), Tr("Veldane"), wxOK | wxICON_WARNING);
    }
    return bExit;
}

bool CTextGitModes::GetConflictsToAddToResult(std::vector<stConflictToResultItem>& vConflictsToAdd)
{
    vConflictsToAdd.clear();
    const vdSessionDetails* d = m_tm.Details();
    // Only a conflict session has conflicts to resolve: not a diff, a review or a version session.
    if (!m_tm.m_pResult12 || !d || !m_tm.m_pParentSession->IsGitMode(1) || d->Git().GetGitVersionMode() ||
        d->Git().GetGitReviewMode())
        return false;
    // A side's lines run from its first line up to the line after its last; an empty side has none.
    const auto end = [](const ChangeInfoInterface& b, unsigned char side) {
        const wxInt64 from = side == 0 ? b.From0() : b.From1(), to = side == 0 ? b.To0() : b.To1();
        return static_cast<int>(b.IsBlockEmpty(side) ? from : to + 1);
    };
    for (const ChangeInfoInterface* b = m_tm.m_pResult12->GetList(); b; b = b->Next()) {
        if (!IsOpenGitConflict(*b, d->Git().GetGitSingleFileMode()))
            continue;
        const stGitChange* git = b->GitChange();
        stConflictToResultItem item;
        item.iResultLineNum_ = static_cast<int>(git->uiRealLineOffsetA_);
        item.iRemoteFrom_ = static_cast<int>(b->From0());
        item.iRemoteTo_ = end(*b, 0);
        item.iLocalFrom_ = static_cast<int>(b->From1());
        item.iLocalTo_ = end(*b, 1);
        item.ullTimeId_ = git->ullTimeId_;
        vConflictsToAdd.push_back(item);
    }
    return !vConflictsToAdd.empty();
}

int CTextGitModes::GetGitConflitsCount() const
{
    const vdSessionDetails* d = m_tm.Details();
    if (!m_tm.m_pResult12 || !d || !m_tm.m_pParentSession->IsGitMode(1) || d->Git().GetGitVersionMode() ||
        d->Git().GetGitReviewMode())
        return 0;
    int count = 0;
    for (const ChangeInfoInterface* b = m_tm.m_pResult12->GetList(); b; b = b->Next())
        count += IsOpenGitConflict(*b, d->Git().GetGitSingleFileMode()) ? 1 : 0;
    return count;
}

std::wstring CTextGitModes::GetGitConflictsSummary() const
{
    const vdSessionDetails* d = m_tm.Details();
    if (!d || !m_tm.m_pParentSession->IsGitMode(0))
        return {};
    // A diff or version session has no conflicts to resolve: its differences are the blocks the line counts
    // already, and calling them conflicts would tell the user there is something to resolve.
    if (d->Git().GetGitDiffMode(false) || d->Git().GetGitVersionMode())
        return {};
    const int count = GetGitConflitsCount();
    return count < 0 ? std::wstring() : L"; " + std::to_wstring(count) + Tr(" Git Conflict(s)");
}

int CTextGitModes::AskGitSaveQuestion(bool* pbCloseRequested)
{
    if (pbCloseRequested)
        *pbCloseRequested = false;
    vdSessionDetails* d = m_tm.Details();
    if (!d)
        return wxID_CANCEL;
    bool open = false;
    const bool singleFile = d->Git().GetGitSingleFileMode();
    for (const ChangeInfoInterface* b = m_tm.m_pResult12 ? m_tm.m_pResult12->GetList() : nullptr; b && !open;
         b = b->Next())
        open = IsOpenGitConflict(*b, singleFile);
    vdConfig* config = vdConfig::Instance();
    const bool loaded = d->GetLoadedFromKorta();
    const bool git = config->Git();
    std::wstring question = GitSaveQuestionText(open, loaded, git);
    question.replace(question.find(L"%FILENAME%"), 10, GitSaveTarget(*d));
    unsigned saved = git && !loaded ? static_cast<unsigned>(config->ShowGitStageConfirmDlg()) : 1u;
    // Started by Git for this one merge, the program closes once the merge is saved; with other sessions open
    // the user says whether it should.
    const vd::AppServices* services = vd::GetAppServices();
    const int sessions = services ? services->OpenSessionCount() : 0;
    // No sessions counted: there is no main frame to close.
    const bool mayClose = !loaded && sessions > 0;
    const bool othersOpen = mayClose && sessions > 1;
    bool close = mayClose && !othersOpen;
    const int answer = vd::GetPrompt().MessageBoxRemembered(
        question, Tr("Veldane"), wxYES_NO | wxCANCEL | (open ? wxICON_WARNING : wxICON_QUESTION),
        GitSaveQuestionButtons(loaded, git), saved, othersOpen ? Tr("Close Veldane to complete merge") : L"", close);
    if (answer == wxID_CANCEL || loaded)
        return answer;
    config->SetShowGitStageConfirmDlg(static_cast<int>(saved));
    if (pbCloseRequested)
        *pbCloseRequested = mayClose && close;
    return answer;
}

void CTextGitModes::RequestCloseAfterGitMerge(bool bOnAppClosing)
{
    auto* params = new stPostMessageParams;
    params->lParam = bOnAppClosing ? 0 : 1;
    vd::PostToMainFrame(vdxWM_CLOSE_ON_GIT_ACCEPT, vd::PostedRecord::Data(params));
}
