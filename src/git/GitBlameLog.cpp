// Running blame for a file of a repository at a revision.
#include "git/GitArguments.h"
#include "git/GitBlame.h"
#include "git/GitLists.h"
#include "git/GitText.h"
#include "git/GitWrapper.h"

// Clears the result first, so each failure leaves it empty. An empty wsHash blames the work tree's
// file; any other must pass as a revision before git runs. A run that yields no lines also counts
// as failure.
bool CGitWrapper::GetGitBlameLog(const std::wstring& sFilePath, CStringListW& vwsBlameLog, const std::wstring& wsHash)
{
    vwsBlameLog.clear();
    if (sFilePath.empty() || (!wsHash.empty() && !vdgit::IsSafeRevision(wsHash)))
        return false;
    wxString repository, inside;
    if (!korta_util::GetGitFileRepositoryPathAndFilePath(sFilePath, repository, inside))
        return false;
    std::wstring root, relative;
    if (!GitControlled(nullptr, sFilePath, nullptr, nullptr, &root, &relative, false, true, false, false, false))
        return false;
    const std::wstring name = inside.empty() ? relative : inside.ToStdWstring();
    std::string bytes;
    std::wstring unused;
    // The raw bytes are asked for because BlameLinesFromPorcelain splits first and decodes line by
    // line.
    if (!InvokeGit(unused, vdgit::BlameArguments(wsHash, name), root.empty() ? repository.ToStdWstring() : root,
                   false, nullptr, false, false, nullptr, &bytes))
        return false;
    vwsBlameLog = vdgit::BlameLinesFromPorcelain(bytes);
    return !vwsBlameLog.empty();
}
