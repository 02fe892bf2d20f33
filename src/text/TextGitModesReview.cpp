// A Git review in a text session: two versions of a file, written to temporary files by the Git core, loaded into
// the panes and compared at once.
#include "text/TextModes.h"

#include "foundation/compare/GitVersionRecords.h"
#include "foundation/services/GitReview.h"
#include "session/SessionDetails.h"
#include "session/SessionHost.h"
#include "text/TextSessionFrame.h"

// With bUpdateStatic set, the given path goes to the bar and into the session details, and the
// caption stays as it is. Without it, wsFilePath is ignored: the bar is refreshed from the path
// stored before, and only in review mode.
void CTextGitModes::ShowReviewCaption(vdSessionDetails& d, const std::wstring& wsFilePath, bool bUpdateStatic)
{
    vd::GitReviewBar* bar = m_tm.m_pParentSession ? m_tm.m_pParentSession->GetReviewBar() : nullptr;
    if (!bar)
        return;
    if (bUpdateStatic) {
        bar->SetReviewFile(wsFilePath);
        d.Git().SetGitFilePath(vd::GitPathKind::Review, wsFilePath);
        return;
    }
    if (!d.Git().GetGitReviewMode())
        return;
    const vdSessionHost* host = GetSessionHost();
    // Without a host the branch name is passed on empty. An empty caption or stored path leaves
    // the bar's present text standing.
    if (const std::wstring caption = vd::ReviewCaption(host ? host->ActiveBranchName() : std::wstring());
        !caption.empty())
        bar->SetIndexVsWorkingPath(caption);
    if (const std::wstring& reviewed = d.Git().GetGitFilePath(vd::GitPathKind::Review); !reviewed.empty())
        bar->SetReviewFile(reviewed);
}

void CTextGitModes::UpdateGitStatic()
{
    if (vd::GitReviewBar* bar = m_tm.m_pParentSession ? m_tm.m_pParentSession->GetReviewBar() : nullptr)
        bar->RefreshBar();
}

void CTextGitModes::GitInitReviewCompare(const stGitSearchData* pGitVersion, bool bUpdateStatic)
{
    vdSessionDetails* d = m_tm.Details();
    if (!pGitVersion || !m_tm.m_pParentSession) {
        vd::ResetLoadingSession();
        return;
    }
    if (!d) {
        vd::RefuseReview();
        return;
    }
    // Every refusal comes before the first CloseFile, so a refused review leaves the panes' files
    // loaded.
    if (vd::RefuseReviewWithoutVersions(*pGitVersion))
        return;
    vd::KeepVersionsForSession(*pGitVersion, d->GetSessionID());
    // Both panes are closed before either is loaded, so a new version never stands beside a file
    // of the previous comparison.
    for (unsigned char pane = 1; pane <= 2; ++pane)
        m_tm.Saving().CloseFile(pane, 0, 0, 0, 0, 1);
    d->Git().SetGitFileGotten(vd::GitPathKind::Result, false);
    ShowReviewCaption(*d, pGitVersion->wsFilePath_, bUpdateStatic);
    for (unsigned char pane = 1; pane <= 2; ++pane) {
        // A local copy, because LoadFileText takes a pointer to a string it may change and the
        // request is const.
        std::wstring name = pane == 1 ? pGitVersion->wsCommit1_ : pGitVersion->wsCommit2_;
        d->CopyBufferToFileName(pane, name.c_str());
        // Loaded as given, without a compare of its own: the one compare below takes both.
        m_tm.LoadFileText(pane, &name, true, false, true, false, false, false, false, true);
    }
    m_tm.m_pParentSession->SetGoBtnState(2);
    d->Git().SetGitIgnoreRefill(true);
    m_tm.CompareAll();
}
