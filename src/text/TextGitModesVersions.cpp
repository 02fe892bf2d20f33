// A Git version session's selectors and its versions: a changed commit asks a worker to write both panes'
// versions to temporary files, which the panes then load and compare; a changed repository or file closes what
// is loaded and sets the panes' selectors up again.
#include "foundation/compare/PaneNumbers.h"
#include "foundation/text/Translated.h"
#include "text/TextModes.h"

#include "session/SessionHost.h"

#include <memory>

#include <wx/defs.h>
#include <wx/intl.h>

#include "foundation/compare/GitVersionRecords.h"
#include "foundation/services/Prompt.h"
#include "foundation/threads/Thread.h"
#include "session/SessionDetails.h"
#include "text/GitVersionSelectors.h"

namespace {

constexpr int kVersionsThreadType = 29;

using vd::Tr;

void Warn(const char* text) { vd::GetPrompt().MessageBox(Tr(text), Tr("Veldane"), wxOK | wxICON_WARNING); }

// A commit the worker can name to git: a whole commit record, or the working tree or staged version.
bool Usable(const stCommitLogItem& c)
{
    return c.bWorkingTree_ ? !c.wsFullHash_.empty()
                           : !c.wsFullHash_.empty() && !c.wsHash_.empty() && !c.wsCommitter_.empty() &&
                                 !c.wsDate_.empty() && !c.wsCommit_.empty() && !c.wsBranchName_.empty();
}

} // namespace

void CTextGitModes::GitComboboxSelChange(unsigned wParam)
{
    vdSessionDetails* d = m_tm.Details();
    vd::GitVersionSelectors* selectors = m_tm.m_pParentSession ? m_tm.m_pParentSession->GetGitSelectors() : nullptr;
    if (!d || !selectors)
        return;
    switch (wParam) {
    case vd::kGitCommitCombo1:
    case vd::kGitCommitCombo2:
        StartTryToLoadCommitFilesThread(wParam == vd::kGitCommitCombo1 ? 1 : 2, wParam);
        break;
    case vd::kGitBranchCombo1:
    case vd::kGitBranchCombo2: {
        const int side = wParam == vd::kGitBranchCombo1 ? 1 : 2;
        d->Git().SetVCBranch(side, selectors->GetVersionComboText(wParam, -1));
        break;
    }
    case vd::kGitFileCombo: {
        TryToCloseCommitFilesOnGitFileComboChange(vd::kGitFileCombo, L"", L"", L"", L"", true, true);
        const std::wstring file = selectors->GetVersionComboText(vd::kGitFileCombo, -1);
        d->Git().SetVCFileName(file);
        // The tab shows the state of the file now compared.
        if (vdSessionHost* host = GetSessionHost(); host && !file.empty())
            host->SetGitSessionIcon(m_tm.m_pParentSession->GetSessionId(), file);
        break;
    }
    case vd::kGitRepositoryCombo:
        TryToCloseCommitFilesOnGitFileComboChange(vd::kGitRepositoryCombo, L"", L"", L"", L"", false, true);
        d->Git().SetVCRepositoryPath(selectors->GetVersionComboText(vd::kGitRepositoryCombo, -1));
        break;
    default:
        break;
    }
}

bool CTextGitModes::MakeGitVersionsRequest(unsigned uiComboId, stGitVersionsRequest& request)
{
    vd::GitVersionSelectors* selectors = m_tm.m_pParentSession ? m_tm.m_pParentSession->GetGitSelectors() : nullptr;
    if (!selectors || !m_tm.m_bVersionModeOnCreate)
        return false;
    stCommitLogItem commits[2];
    if (!selectors->GetSelectedFile(request.wsRepository, request.wsFile) ||
        !selectors->GetSelectedBranchAndCommit(1, commits[0]) ||
        !selectors->GetSelectedBranchAndCommit(2, commits[1]) || !Usable(commits[0]) || !Usable(commits[1]))
        return false;
    request.iSessionId = m_tm.m_pParentSession->GetSessionId();
    request.uiComboId = uiComboId;
    for (int side = 0; side < 2; ++side)
        request.wsCommits[side] = commits[side].wsFullHash_;
    return true;
}

void CTextGitModes::StartTryToLoadCommitFilesThread(int /*iComboNum*/, unsigned int uiId)
{
    // The selections are read here, on the main thread, and handed to the worker, which then only runs git.
    auto request = std::make_unique<stGitVersionsRequest>();
    if (!vd::HasThreadBody(kVersionsThreadType) || !MakeGitVersionsRequest(uiId, *request))
        return;
    auto* thread = new vdxThread(request.get(), kVersionsThreadType);
    const int started = m_tm.StartWorker(*thread);
    if (started == CTextModes::kWorkerRunning) {
        request.release();
        return;
    }
    delete thread;
    Warn(started == CTextModes::kWorkerNotCreated ? "Error in creating TRY_TO_LOAD_COMMIT_FILES_THREAD thread"
                                                  : "Unable to Run TRY_TO_LOAD_COMMIT_FILES_THREAD thread");
}

void CTextGitModes::FinishTryToLoadCommitFiles(const stGitVersionsRequest& answer)
{
    vdSessionDetails* d = m_tm.Details();
    vd::GitVersionSelectors* selectors = m_tm.m_pParentSession ? m_tm.m_pParentSession->GetGitSelectors() : nullptr;
    if (!d || !selectors)
        return;
    if (answer.iResult != 0) {
        Warn("Veldane cannot start a diff versions session!");
    } else if (m_tm.m_iGitDiffLoadingFilesCounter == 0) {
        // The session was made for these versions a moment ago: its own set-up loads them.
        m_tm.m_iGitDiffLoadingFilesCounter = 1;
    } else {
        m_tm.m_iGitDiffLoadingFilesCounter = -1;
        for (unsigned char pane = 1; pane <= 2; ++pane)
            m_tm.Saving().CloseFile(pane, 0, 0, 0, 0, 1);
        d->Git().SetGitFileGotten(vd::GitPathKind::Result, false);
        for (unsigned char pane = 1; pane <= 2; ++pane) {
            d->CopyBufferToFileName(pane, answer.wsPaths[vd::ZeroBasedOf(pane)].c_str());
            std::wstring name = answer.wsPaths[vd::ZeroBasedOf(pane)];
            // Loaded as given, without a compare of its own: both panes are compared once they hold their versions.
            m_tm.LoadFileText(pane, &name, true, false, true, false, false, false, false, true);
        }
        d->Git().SetGitFileGotten(vd::GitPathKind::Result, false);
        d->Git().SetGitIgnoreRefill(true);
        m_tm.m_pParentSession->SetGoBtnState(2);
        // The repository bar's Close comes back once the versions are compared and blamed.
        m_tm.CompareAll();
    }
    // The commits the panes show now, also after a failure, so that blame and a stored session name them.
    if (answer.uiComboId == vd::kGitCommitCombo1 || answer.iResult == 0)
        d->Git().SetVCCommit(1, selectors->GetVersionComboText(vd::kGitCommitCombo1, -1));
    if (answer.uiComboId == vd::kGitCommitCombo2 || answer.iResult == 0)
        d->Git().SetVCCommit(2, selectors->GetVersionComboText(vd::kGitCommitCombo2, -1));
}

void CTextGitModes::TryToCloseCommitFilesOnGitFileComboChange(int /*iComboId*/, const std::wstring& wsBranch1,
                                                              std::wstring wsBranch2, const std::wstring& wsCommit1,
                                                              std::wstring wsCommit2, bool bKeepBranchesAndCommits,
                                                              bool bAllowCloseAll)
{
    vdSessionDetails* d = m_tm.Details();
    vd::GitVersionSelectors* selectors = m_tm.m_pParentSession ? m_tm.m_pParentSession->GetGitSelectors() : nullptr;
    if (!d || !selectors)
        return;
    if (bAllowCloseAll)
        for (unsigned char pane = 1; pane <= 2; ++pane)
            m_tm.Saving().CloseFile(pane, 0, 0, 0, 0, 1);
    selectors->EnableRepositoryClose(false);
    d->Git().SetGitFileGotten(vd::GitPathKind::Result, false);
    m_tm.m_pParentSession->SetGoBtnState(1);
    selectors->UpdateBranchesAndCommits(1, bKeepBranchesAndCommits, wsBranch1, wsCommit1);
    selectors->UpdateBranchesAndCommits(2, bKeepBranchesAndCommits, wsBranch2, wsCommit2);
}

std::wstring CTextGitModes::GetGitDiffInfo(int iFrameNum)
{
    vdSessionDetails* d = m_tm.Details();
    vd::GitVersionSelectors* selectors = m_tm.m_pParentSession ? m_tm.m_pParentSession->GetGitSelectors() : nullptr;
    if (!d)
        return {};
    if (m_tm.m_bVersionModeOnCreate && selectors) {
        const bool first = iFrameNum == 1;
        return d->Git().GetGitFilePath(vd::GitPathKind::Version) + L" (" + Tr("Branch: ") +
               selectors->GetVersionComboText(first ? vd::kGitBranchCombo1 : vd::kGitBranchCombo2, -1) +
               Tr("; Commit: ") +
               selectors->GetVersionComboText(first ? vd::kGitCommitCombo1 : vd::kGitCommitCombo2, 2) + L")";
    }
    return d->GetFileName(iFrameNum);
}
