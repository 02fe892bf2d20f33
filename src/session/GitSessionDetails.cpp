// vdGitSessionDetails: Git file paths by kind, fetched marks and conflict markers.
#include "session/GitSessionDetails.h"

// Reads and writes of a path go through one switch from kind to member, so both always reach the
// same string. Paths, fetched marks and markers are separate state: storing a path leaves its
// fetched mark as it was. A mark or marker request outside the kept kinds does not fail: the
// setter drops it and the getter answers false or empty text.
template <typename Details>
auto& vdGitSessionDetails::GitPathOfKind(Details& d, vd::GitPathKind kind)
{
    using K = vd::GitPathKind;
    switch (kind) {
    case K::A: return d.m_wsGitFilePathA;
    case K::B: return d.m_wsGitFilePathB;
    case K::Base: return d.m_wsGitFilePathBase;
    case K::BaseCommandLine: return d.m_wsGitFilePathBaseCmd;
    case K::ResultCommandLine: return d.m_wsGitFilePathResultCmd;
    case K::ADiff: return d.m_wsGitFilePathADiff;
    case K::BDiff: return d.m_wsGitFilePathBDiff;
    case K::BaseDiff: return d.m_wsGitFilePathBaseDiff;
    case K::ResultDiff: return d.m_wsGitFilePathResultDiff;
    case K::Review: return d.m_wsGitFileReviewDiff;
    case K::Version: return d.m_wsGitFileVersion;
    // Leaves the switch for the return below, shared with numbers that name no kind: a value of 13
    // cast to the enum reads and writes the merge result's path.
    case K::Result: break;
    }
    return d.m_wsGitFilePathResult;
}

void vdGitSessionDetails::SetGitFilePath(vd::GitPathKind kind, const std::wstring& path)
{
    GitPathOfKind(*this, kind) = path;
}

// The reference is to the member itself, so a later SetGitFilePath of the same kind changes what
// the caller holds.
const std::wstring& vdGitSessionDetails::GetGitFilePath(vd::GitPathKind kind) const { return GitPathOfKind(*this, kind); }

// Only the sides and the merge result are ever fetched; other kinds keep no mark.
void vdGitSessionDetails::SetGitFileGotten(vd::GitPathKind kind, bool b)
{
    if (kind == vd::GitPathKind::A)
        m_bGITFileGottenA = b;
    else if (kind == vd::GitPathKind::B)
        m_bGITFileGottenB = b;
    else if (kind == vd::GitPathKind::Result)
        m_bGITFileGottenResult = b;
}

bool vdGitSessionDetails::GetGitFileGotten(vd::GitPathKind kind) const
{
    if (kind == vd::GitPathKind::A)
        return m_bGITFileGottenA;
    if (kind == vd::GitPathKind::B)
        return m_bGITFileGottenB;
    return kind == vd::GitPathKind::Result && m_bGITFileGottenResult;
}

// Kinds 1 remote, 2 local, 3 divider; no other kind keeps a marker.
void vdGitSessionDetails::SetGitMarker(int iKind, const char* pszText)
{
    std::string* const markers[] = {&m_sGitRemoteMarker, &m_sGitLocalMarker, &m_sGitDividerMarker};
    // Null text keeps the marker as it was, while an empty string clears it.
    if (pszText && iKind >= 1 && iKind <= 3)
        *markers[iKind - 1] = pszText;
}

void vdGitSessionDetails::GetGitMarker(int iKind, std::string& text) const
{
    const std::string* const markers[] = {&m_sGitRemoteMarker, &m_sGitLocalMarker, &m_sGitDividerMarker};
    // An unknown kind empties the caller's text, so nothing from an earlier call stays in it.
    text = iKind >= 1 && iKind <= 3 ? *markers[iKind - 1] : std::string();
}

bool vdGitSessionDetails::GetGitDiffMode(bool bStartedFromPane) const
{
    return bStartedFromPane ? m_bGitDiffMode && m_bGitStartedFromPane : m_bGitDiffMode;
}
