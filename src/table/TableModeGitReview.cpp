// A Git review in a table session: two versions of a file, written to temporary files by the Git core, take the
// sides and are compared; the review bar tells what is reviewed against what.
#include "table/TableMode.h"

#include "foundation/compare/GitVersionRecords.h"
#include "foundation/services/GitReview.h"
#include "foundation/services/SessionContext.h"
#include "table/TableReviewFrame.h"

void CTableMode::GitInitReviewCompare(const stGitSearchData* pGitVersion, bool bUpdateStatic,
                                      unsigned char /*btFileType*/)
{
    if (!pGitVersion || !m_pReviewFrame) {
        vd::ResetLoadingSession();
        return;
    }
    if (vd::RefuseReviewWithoutVersions(*pGitVersion))
        return;
    // Registered first: the versions go with the session also when the review stops below.
    vd::KeepVersionsForSession(*pGitVersion, m_pFrame ? m_pFrame->GetSessionId() : 0);
    // Changes the user keeps stay on screen rather than being dropped for the review.
    if (!m_pReviewFrame->CloseSidesForReview()) {
        vd::ResetLoadingSession();
        return;
    }
    SetGitStatic(pGitVersion->wsFilePath_.c_str(), bUpdateStatic);
    m_pReviewFrame->TakeReviewFiles(pGitVersion->wsCommit1_, pGitVersion->wsCommit2_);
    m_pReviewFrame->CompareReview();
}

void CTableMode::SetGitStatic(const wchar_t* pwcszPath, bool bUpdateStatic)
{
    if (!pwcszPath || !*pwcszPath || !m_pReviewFrame)
        return;
    vd::GitReviewBar* bar = m_pReviewFrame->GetReviewBar();
    if (bar && vd::ShowReviewOnBar(*bar, pwcszPath, bUpdateStatic, m_pReviewFrame->IsGitReviewMode(),
                                   m_pReviewFrame->ActiveBranchName()))
        m_pReviewFrame->KeepReviewPath(pwcszPath);
}

void CTableMode::UpdateGitStatic()
{
    if (m_pReviewFrame)
        if (vd::GitReviewBar* bar = m_pReviewFrame->GetReviewBar())
            bar->RefreshBar();
}
