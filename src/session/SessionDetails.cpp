// vdSessionDetails: file names, aliases and Git paths of one session.
#include "session/SessionDetails.h"

namespace {

const std::wstring kNone;

bool ValidPane(int iPane) { return iPane >= 1 && iPane <= 3; }

} // namespace

void vdSessionDetails::SetFileName(int iPane, const std::wstring& wsName)
{
    if (!ValidPane(iPane))
        return;
    m_pwszFileName[iPane - 1] = wsName.substr(0, kSessionFileNameChars);
    m_bFileNameSet[iPane - 1] = !wsName.empty();
}

const std::wstring& vdSessionDetails::GetFileName(int iPane) const
{
    return ValidPane(iPane) ? m_pwszFileName[iPane - 1] : kNone;
}

bool vdSessionDetails::IsFileNameSet(int iPane) const { return ValidPane(iPane) && m_bFileNameSet[iPane - 1]; }

void vdSessionDetails::SetAlias(int iPane, const std::wstring& wsAlias)
{
    if (!ValidPane(iPane))
        return;
    m_sAliasPath[iPane - 1] = wsAlias;
    m_bAliasPath[iPane - 1] = true;
}

const std::wstring& vdSessionDetails::GetAlias(int iPane) const
{
    return ValidPane(iPane) ? m_sAliasPath[iPane - 1] : kNone;
}

bool vdSessionDetails::IsAliasSet(int iPane) const { return ValidPane(iPane) && m_bAliasPath[iPane - 1]; }

void vdSessionDetails::SetGitFilePath(int iKind, const std::wstring& wsPath)
{
    if (iKind >= 1 && iKind <= kGitFileKinds)
        m_sGitFilePaths[iKind - 1] = wsPath;
}

const std::wstring& vdSessionDetails::GetGitFilePath(int iKind) const
{
    return iKind >= 1 && iKind <= kGitFileKinds ? m_sGitFilePaths[iKind - 1] : kNone;
}

void vdSessionDetails::SwitchToGitMode(unsigned uiGitCreationFlags)
{
    m_bGitMode = true;
    m_uiGitCreationFlags = uiGitCreationFlags;
}
