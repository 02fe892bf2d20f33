/*
 * Turns each step of a table's Git review into calls on the session frame and its record, holding
 * nothing but the frame reference. CompareReview passes no file names, so TakeReviewFiles puts
 * them in the record beforehand.
 */
#include "sessionframe/ui/TableReviewSide.h"

#include "session/SessionDetails.h"
#include "session/SessionHost.h"
#include "sessionframe/ui/GitReviewBar.h"
#include "sessionframe/ui/MDIChildFrame.h"

namespace {

constexpr int kGitFileGottenResult = 4;
constexpr int kGitReviewPath = 11;
// The go tool's state before a first compare.
constexpr int kGoNotCompared = 2;

} // namespace

bool vdTableReviewSide::CloseSidesForReview() { return m_frame.CloseTableSession(nullptr, nullptr); }

void vdTableReviewSide::TakeReviewFiles(const std::wstring& one, const std::wstring& two)
{
    vdSessionDetails* d = m_frame.GetSessionDetails();
    // Without a record neither name is kept and the frame's shown names stay as they are.
    if (!d)
        return;
    d->SetGitFileGotten(kGitFileGottenResult, false);
    d->CopyBufferToFileName(1, one.c_str());
    d->CopyBufferToFileName(2, two.c_str());
    // Comes last because the call carries no names: both must already be in the record.
    m_frame.ShowTableNames();
}

void vdTableReviewSide::CompareReview()
{
    m_frame.ShowTableReviewBar();
    m_frame.SetGoBtnState(kGoNotCompared, false);
    m_frame.Compare(0);
}

vd::GitReviewBar* vdTableReviewSide::GetReviewBar() { return m_frame.m_pAddressBarReviewTable; }

void vdTableReviewSide::KeepReviewPath(const std::wstring& path)
{
    // With no record the path is dropped silently.
    if (vdSessionDetails* d = m_frame.GetSessionDetails())
        d->SetGitFilePath(kGitReviewPath, path);
}

bool vdTableReviewSide::IsGitReviewMode() const
{
    const vdSessionDetails* d = m_frame.GetSessionDetails();
    return d && d->GetGitReviewMode();
}

std::wstring vdTableReviewSide::ActiveBranchName() const
{
    // An empty result can also mean that there is no host to ask.
    const vdSessionHost* host = GetSessionHost();
    return host ? host->ActiveBranchName() : std::wstring();
}
