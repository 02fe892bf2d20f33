/*
 * Adapts the address toolbar to the review bar interface. Texts are converted between std::wstring
 * and wxString at this border and otherwise passed straight to the base class, while a Git status
 * is first turned into the number of a picture, and the picture set last is remembered.
 */
#include "sessionframe/ui/git/GitReviewBar.h"

namespace {

// The pictures of the repository states: uncommitted changes, no changes, conflicts.
constexpr int kUncommittedImage = 30867;
constexpr int kNoChangesImage = 30868;
constexpr int kConflictsImage = 30869;
constexpr int kUncommittedStatus = 7;
constexpr int kConflictsStatus = 8;

} // namespace

vdGitReviewBar::vdGitReviewBar(wxWindow* parent, int iControlId)
    : vdxAddressToolBar(0, -1, parent, iControlId, nullptr), m_iStatusImage(kNoChangesImage)
{
    SetName("GitReviewBar");
}

void vdGitReviewBar::SetIndexVsWorkingPath(const std::wstring& text)
{
    vdxAddressToolBar::SetIndexVsWorkingPath(wxString(text));
}

void vdGitReviewBar::SetReviewFile(const std::wstring& text) { vdxAddressToolBar::SetReviewFile(wxString(text)); }

void vdGitReviewBar::RefreshBar() { Refresh(true); }

void vdGitReviewBar::SetGitStatus(int iStatusIcon)
{
    const int image = iStatusIcon == kUncommittedStatus ? kUncommittedImage
                      : iStatusIcon == kConflictsStatus ? kConflictsImage
                                                        : kNoChangesImage;
    // Several statuses share one picture, so pictures are compared rather than statuses: going
    // from 0 to 3 gives 30868 both times and the toolbar is left alone.
    if (image == m_iStatusImage)
        return;
    m_iStatusImage = image;
    SetStatusImage(image);
}

std::wstring vdGitReviewBar::GetReviewFile() const { return vdxAddressToolBar::GetReviewFile().ToStdWstring(); }

std::wstring vdGitReviewBar::GetIndexVsWorkingPath() const
{
    return vdxAddressToolBar::GetIndexVsWorkingPath().ToStdWstring();
}
