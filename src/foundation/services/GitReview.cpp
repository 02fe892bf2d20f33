#include "foundation/services/GitReview.h"

#include <wx/defs.h>
#include <wx/intl.h>

#include "foundation/compare/GitVersionRecords.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/Prompt.h"

namespace vd {

std::wstring ReviewCaption(const std::wstring& branch)
{
    wxString caption = wxGetTranslation("(%BRANCH_NAME% vs. working version)");
    caption.Replace("%BRANCH_NAME%", wxString(branch));
    return caption.ToStdWstring();
}

bool ShowReviewOnBar(GitReviewBar& bar, const std::wstring& path, bool bUpdateStatic, bool bReviewMode,
                     const std::wstring& branch)
{
    if (bUpdateStatic) {
        bar.SetIndexVsWorkingPath(path);
        return true;
    }
    if (!bReviewMode)
        return false;
    if (const std::wstring caption = ReviewCaption(branch); !caption.empty())
        bar.SetIndexVsWorkingPath(caption);
    bar.SetReviewFile(path);
    return false;
}

void ResetLoadingSession()
{
    if (AppServices* app = GetAppServices())
        app->ResetLoaingSession();
}

void RefuseReview()
{
    ResetLoadingSession();
    GetPrompt().MessageBox(wxGetTranslation("Veldane cannot start review session!").ToStdWstring(),
                           wxGetTranslation("Veldane").ToStdWstring(), wxOK | wxICON_WARNING);
}

bool RefuseReviewWithoutVersions(const stGitSearchData& request)
{
    if (!request.wsCommit1_.empty() && !request.wsCommit2_.empty())
        return false;
    RefuseReview();
    return true;
}

void KeepVersionsForSession(const stGitSearchData& request, int iSessionId)
{
    if (AppServices* app = GetAppServices())
        for (const std::wstring* path : {&request.wsCommit1_, &request.wsCommit2_})
            app->SendFileNameToDelete(path->c_str(), iSessionId);
}

} // namespace vd
