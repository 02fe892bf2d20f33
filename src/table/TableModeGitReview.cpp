// A Git review in a table session: two versions of a file, written to temporary files by the Git core, take the
// sides and are compared; the review bar tells what is reviewed against what.
#include "table/TableMode.h"

#include <wx/defs.h>
#include <wx/intl.h>

#include "foundation/compare/GitVersionRecords.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/GitReviewBar.h"
#include "foundation/services/Prompt.h"
#include "foundation/services/SessionContext.h"
#include "table/TableReviewFrame.h"

namespace {

// Whoever marked a session as loading the review hears that it is over.
void ResetLoadingSession()
{
    if (vd::AppServices* app = vd::GetAppServices())
        app->ResetLoaingSession();
}

} // namespace

void CTableMode::GitInitReviewCompare(const stGitSearchData* pGitVersion, bool bUpdateStatic,
                                      unsigned char /*btFileType*/)
{
    if (!pGitVersion || !m_pReviewFrame) {
        ResetLoadingSession();
        return;
    }
    if (pGitVersion->wsCommit1_.empty() || pGitVersion->wsCommit2_.empty()) {
        ResetLoadingSession();
        vd::GetPrompt().MessageBox(wxGetTranslation("Veldane cannot start review session!").ToStdWstring(),
                                   wxGetTranslation("Veldane").ToStdWstring(), wxOK | wxICON_WARNING);
        return;
    }
    // The versions are the session's: they go when it ends, also when the review stops below.
    if (vd::AppServices* app = vd::GetAppServices())
        for (const std::wstring* path : {&pGitVersion->wsCommit1_, &pGitVersion->wsCommit2_})
            app->SendFileNameToDelete(path->c_str(), m_pFrame ? m_pFrame->GetSessionId() : 0);
    // Changes the user keeps stay on screen rather than being dropped for the review.
    if (!m_pReviewFrame->CloseSidesForReview()) {
        ResetLoadingSession();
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
    if (bUpdateStatic && bar) {
        bar->SetIndexVsWorkingPath(pwcszPath);
        m_pReviewFrame->KeepReviewPath(pwcszPath);
        return;
    }
    if (!m_pReviewFrame->IsGitReviewMode() || !bar)
        return;
    // One pass of replacement: a branch named like the placeholder is put in as it is.
    wxString caption = wxGetTranslation("(%BRANCH_NAME% vs. working version)");
    caption.Replace("%BRANCH_NAME%", wxString(m_pReviewFrame->ActiveBranchName()));
    if (!caption.empty())
        bar->SetIndexVsWorkingPath(caption.ToStdWstring());
    bar->SetReviewFile(pwcszPath);
}

void CTableMode::UpdateGitStatic()
{
    if (m_pReviewFrame)
        if (vd::GitReviewBar* bar = m_pReviewFrame->GetReviewBar())
            bar->RefreshBar();
}
