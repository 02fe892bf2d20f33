// vdTableReviewSide: a table session's Git review as the table controller works it through the table view.
#include "sessionframe/ui/table/TableReviewSide.h"

#include "session/SessionDetails.h"
#include "session/SessionHost.h"
#include "sessionframe/ui/git/GitReviewBar.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/table/TableView.h"

namespace {

// The go tool's state before a first compare.
constexpr int kGoNotCompared = 2;

} // namespace

// Null name outputs: the names the sides showed are not wanted back here. False means the user
// cancelled a save question.
bool vdTableReviewSide::CloseSidesForReview() { return m_view.CloseTableSession(nullptr, nullptr); }

void vdTableReviewSide::TakeReviewFiles(const std::wstring& one, const std::wstring& two)
{
    vdSessionDetails* d = m_frame.GetSessionDetails();
    if (!d)
        return;
    // The mark goes before the new names are stored, so the record does not count a result file as
    // gotten for this pair.
    d->Git().SetGitFileGotten(vd::GitPathKind::Result, false);
    d->CopyBufferToFileName(1, one.c_str());
    d->CopyBufferToFileName(2, two.c_str());
    // Comes after both copies because the path boxes are filled from the record's names.
    m_view.ShowTableNames();
}

void vdTableReviewSide::CompareReview()
{
    m_view.ShowTableReviewBar();
    m_frame.SetGoBtnState(kGoNotCompared, false);
    m_frame.Compare(0);
}

vd::GitReviewBar* vdTableReviewSide::GetReviewBar() { return m_view.GetReviewBar(); }

// Defined where GitReviewBar.h is included: turning a vdGitReviewBar pointer into its base's needs
// the complete class, which TableView.h only declares.
vd::GitReviewBar* vdTableView::GetReviewBar() const { return m_pAddressBarReviewTable; }

// Without a session record the path is dropped silently.
void vdTableReviewSide::KeepReviewPath(const std::wstring& path)
{
    if (vdSessionDetails* d = m_frame.GetSessionDetails())
        d->Git().SetGitFilePath(vd::GitPathKind::Review, path);
}

bool vdTableReviewSide::IsGitReviewMode() const
{
    const vdSessionDetails* d = m_frame.GetSessionDetails();
    return d && d->Git().GetGitReviewMode();
}

std::wstring vdTableReviewSide::ActiveBranchName() const
{
    const vdSessionHost* host = GetSessionHost();
    // An empty name also covers having no session host.
    return host ? host->ActiveBranchName() : std::wstring();
}
