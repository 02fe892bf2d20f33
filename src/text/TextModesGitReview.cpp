// A Git review in a text session: two versions of a file, written to temporary files by the Git core, loaded into
// the panes and compared at once.
#include "text/TextModes.h"

#include <wx/defs.h>
#include <wx/intl.h>

#include "foundation/compare/GitVersionRecords.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/GitReviewBar.h"
#include "foundation/services/Prompt.h"
#include "session/SessionDetails.h"
#include "session/SessionHost.h"
#include "text/TextSessionFrame.h"

namespace {

constexpr int kGitFileGottenResult = 4;
constexpr int kGitReviewPath = 11;

void ResetLoadingSession()
{
    if (vd::AppServices* app = vd::GetAppServices())
        app->ResetLoaingSession();
}

} // namespace

void CTextModes::ShowReviewCaption(vdSessionDetails& d, const std::wstring& wsFilePath, bool bUpdateStatic)
{
    vd::GitReviewBar* bar = m_pParentSession ? m_pParentSession->GetReviewBar() : nullptr;
    if (!bar)
        return;
    if (bUpdateStatic) {
        bar->SetReviewFile(wsFilePath);
        d.SetGitFilePath(kGitReviewPath, wsFilePath);
        return;
    }
    if (!d.GetGitReviewMode())
        return;
    // One pass of replacement: a branch named like the placeholder is put in as it is.
    wxString caption = wxGetTranslation("(%BRANCH_NAME% vs. working version)");
    const vdSessionHost* host = GetSessionHost();
    caption.Replace("%BRANCH_NAME%", host ? wxString(host->ActiveBranchName()) : wxString());
    if (!caption.empty())
        bar->SetIndexVsWorkingPath(caption.ToStdWstring());
    if (const std::wstring& reviewed = d.GetGitFilePath(kGitReviewPath); !reviewed.empty())
        bar->SetReviewFile(reviewed);
}

void CTextModes::UpdateGitStatic()
{
    if (vd::GitReviewBar* bar = m_pParentSession ? m_pParentSession->GetReviewBar() : nullptr)
        bar->RefreshBar();
}

void CTextModes::GitInitReviewCompare(const stGitSearchData* pGitVersion, bool bUpdateStatic)
{
    vdSessionDetails* d = Details();
    if (!pGitVersion || !m_pParentSession) {
        ResetLoadingSession();
        return;
    }
    if (pGitVersion->wsCommit1_.empty() || pGitVersion->wsCommit2_.empty() || !d) {
        ResetLoadingSession();
        vd::GetPrompt().MessageBox(wxGetTranslation("Veldane cannot start review session!").ToStdWstring(),
                                   wxGetTranslation("Veldane").ToStdWstring(), wxOK | wxICON_WARNING);
        return;
    }
    // The versions are the session's: they go when it ends.
    if (vd::AppServices* app = vd::GetAppServices())
        for (const std::wstring* path : {&pGitVersion->wsCommit1_, &pGitVersion->wsCommit2_})
            app->SendFileNameToDelete(path->c_str(), d->GetSessionID());
    for (unsigned char pane = 1; pane <= 2; ++pane)
        CloseFile(pane, 0, 0, 0, 0, 1);
    d->SetGitFileGotten(kGitFileGottenResult, false);
    ShowReviewCaption(*d, pGitVersion->wsFilePath_, bUpdateStatic);
    for (unsigned char pane = 1; pane <= 2; ++pane) {
        std::wstring name = pane == 1 ? pGitVersion->wsCommit1_ : pGitVersion->wsCommit2_;
        d->CopyBufferToFileName(pane, name.c_str());
        // Loaded as given, without a compare of its own: the one compare below takes both.
        LoadFileText(pane, &name, true, false, true, false, false, false, false, true);
    }
    m_pParentSession->SetGoBtnState(2);
    d->SetGitIgnoreRefill(true);
    CompareAll();
}
