// vdSessionDetails: Git file paths by kind, fetched marks, conflict markers and the switch into Git mode.
#include "session/SessionDetails.h"

#include "foundation/compare/CompareMode.h"
#include "session/SessionFrameLink.h"

namespace {

// Kinds of the fetched marks: side A, side B and the merge result.
constexpr int kGottenA = 1;
constexpr int kGottenB = 2;
constexpr int kGottenResult = 4;

} // namespace

template <typename Details>
auto& vdSessionDetails::GitPathOfKind(Details& d, int iKind)
{
    switch (iKind) {
    case 1: return d.m_wsGitFilePathA;
    case 2: return d.m_wsGitFilePathB;
    case 3: return d.m_wsGitFilePathBase;
    case 5: return d.m_wsGitFilePathBaseCmd;
    case 6: return d.m_wsGitFilePathResultCmd;
    case 7: return d.m_wsGitFilePathADiff;
    case 8: return d.m_wsGitFilePathBDiff;
    case 9: return d.m_wsGitFilePathBaseDiff;
    case 10: return d.m_wsGitFilePathResultDiff;
    case 11: return d.m_wsGitFileReviewDiff;
    case 12: return d.m_wsGitFileVersion;
    default: return d.m_wsGitFilePathResult;
    }
}

void vdSessionDetails::SetGitFilePath(int iKind, const std::wstring& path) { GitPathOfKind(*this, iKind) = path; }

const std::wstring& vdSessionDetails::GetGitFilePath(int iKind) const { return GitPathOfKind(*this, iKind); }

void vdSessionDetails::SetGitFileGotten(int iKind, bool b)
{
    if (iKind == kGottenA)
        m_bGITFileGottenA = b;
    else if (iKind == kGottenB)
        m_bGITFileGottenB = b;
    else if (iKind == kGottenResult)
        m_bGITFileGottenResult = b;
}

bool vdSessionDetails::GetGitFileGotten(int iKind) const
{
    if (iKind == kGottenA)
        return m_bGITFileGottenA;
    if (iKind == kGottenB)
        return m_bGITFileGottenB;
    return iKind == kGottenResult && m_bGITFileGottenResult;
}

void vdSessionDetails::SetGitMarker(int iKind, const char* pszText)
{
    if (!pszText)
        return;
    if (iKind == 1)
        m_sGitRemoteMarker = pszText;
    else if (iKind == 2)
        m_sGitLocalMarker = pszText;
    else if (iKind == 3)
        m_sGitDividerMarker = pszText;
}

void vdSessionDetails::GetGitMarker(int iKind, std::string& text) const
{
    if (iKind == 1)
        text = m_sGitRemoteMarker;
    else if (iKind == 2)
        text = m_sGitLocalMarker;
    else if (iKind == 3)
        text = m_sGitDividerMarker;
    else
        text.clear();
}

bool vdSessionDetails::GetGitDiffMode(bool bStartedFromPane) const
{
    return bStartedFromPane ? m_bGitDiffMode && m_bGitStartedFromPane : m_bGitDiffMode;
}

void vdSessionDetails::SwitchToGitMode(bool /*bChangeToolbar*/, unsigned uiGitCreationFlags)
{
    vdSessionFrameLink* frame = m_pParentSession;
    if (!frame || frame->IsInProgress() || !frame->IsToolbarEnabledOnCompare() || m_CompareMode == VD_MODE_GIT)
        return;
    frame->ResetPaneOrder();
    frame->OpenGitMode(uiGitCreationFlags);
}
