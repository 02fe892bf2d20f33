#include "app/ui/ReadyGit.h"

#include <wx/intl.h>

#include "config/Config.h"
#include "foundation/ui/ShownName.h"
#include "git/GitWrapper.h"

namespace {

// How much of a strange answer to --version the reason quotes.
constexpr std::size_t kShownAnswer = 80;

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
    git.SetGitFolder(store.GitPath().ToStdWstring(), nullptr);
    // Not found on the search path, git is named alone; no run could start.
    if (git.GetGitFullPath(true, L"git").find(L'/') == std::wstring::npos)
        return Refused(pReason, wxGetTranslation("Git was not found."));
    std::wstring output, error;
    if (git.InvokeGit(output, {L"--version"}, L"", false, &error, false, false, nullptr, nullptr) != 1)
        return Refused(pReason, wxGetTranslation(error));
    // Another program under git's name (a wrapper gone wrong, a stray script) would take every command the
    // program gives git and answer nonsense: it is refused while it does not say it is git.
    if (output.rfind(L"git version ", 0) != 0) {
        // Both are shown escaped: a path or an answer may hold control characters or bytes that are not UTF-8.
        const wxString said = wxString(output.substr(0, output.find(L'\n'))).Left(kShownAnswer);
        return Refused(pReason, wxString::Format(wxGetTranslation("%s does not answer as git does: \"%s\""),
                                                 vd::ShownName(git.GetGitFullPath(true, L"git")),
                                                 vd::ShownName(said)));
    }
    return true;
}
