#include "app/ui/ReadyGit.h"

#include <wx/intl.h>

#include "config/Config.h"
#include "git/GitWrapper.h"

namespace {

bool Refused(std::wstring* pReason, const wxString& reason)
{
    if (pReason)
        *pReason = reason.ToStdWstring();
    return false;
}

} // namespace

bool ReadyGit(CGitWrapper& git, std::wstring* pReason, bool bQueryOnly)
{
    const vdConfig& store = *vdConfig::Instance();
    if (!store.Git() && !bQueryOnly)
        return Refused(pReason, wxGetTranslation("Git integration is off."));
    git.m_bGit = true;
    git.m_sGitPath = store.GitPath().ToStdWstring();
    // Not found on the search path, git is named alone; no run could start.
    if (git.GetGitFullPath(true, L"git").find(L'/') == std::wstring::npos)
        return Refused(pReason, wxGetTranslation("Git was not found."));
    std::wstring output, error;
    if (git.InvokeGit(output, {L"--version"}, L"", false, &error, false, false, nullptr, nullptr) != 1)
        return Refused(pReason, wxGetTranslation(error));
    return true;
}
