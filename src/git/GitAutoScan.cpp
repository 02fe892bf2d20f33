// Starting and stopping the repositories pane's search from the options, and the tool-entry clean-up.
#include "foundation/services/CompareChecks.h"
#include "git/GitScanRepositories.h"
#include "git/GitScanTarget.h"
#include "git/GitWrapper.h"

void CGitWrapper::StartStopGitRepAutoScan(int iStartStopMode, int iScanFlags)
{
    if (iStartStopMode != 0 && iStartStopMode != 1)
        return;
    CGitScanTarget* pane = m_pRepositoriesTarget;
    if (!pane)
        return;
    if (iStartStopMode == 1) {
        auto* block = new stGitSearchThreadParams;
        block->pAbortableWnd_ = pane;
        block->iScanFlags_ = iScanFlags;
        block->pGit_ = this;
        StartGitSearchWorker(kSearchRepositoriesThread, block);
        return;
    }
    if (!korta_util::IsValidGUI(false))
        return;
    // The stop waits for the search's workers to leave; the caller (the main thread) need not, though it may: the
    // repositories pane's workers never wait for it.
    pane->AbortThreadAside();
}

void CGitWrapper::UpdateShellRepositories()
{
    if (korta_util::IsValidGUI(false))
        UpdateRepositories();
}

void CGitWrapper::UpdateRepositories()
{
    // The entries this switch governs are the user's global ones, not those of whatever repository the
    // program happened to start in.
    if (!m_bGitUseGlobalConfig)
        return;
    if (!m_bGitDefMerge && IsGitDiffMergeSet(L"~", true) == 1)
        RemDiffMergeToolVD(L"~", true);
    if (!m_bGitDefDiff && IsGitDiffMergeSet(L"~", false) == 1)
        RemDiffMergeToolVD(L"~", false);
}
