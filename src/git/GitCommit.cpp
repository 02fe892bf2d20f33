// Operations that change a repository: commit, mark resolved, housekeeping; and the staged files.
#include <algorithm>
#include <cwctype>
#include <memory>

#include <wx/intl.h>

#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "git/CommitMessageCache.h"
#include "git/GitArguments.h"
#include "git/GitLists.h"
#include "git/GitProcess.h"
#include "git/Ini.h"
#include "git/GitText.h"
#include "git/GitWrapper.h"

namespace {

// What the output pane's Git command output shows (its kind 8).
constexpr std::uint64_t kGitCommandOutput = 8;

void FreeOutputRecord(void* p)
{
    auto* params = static_cast<stPostMessageParams*>(p);
    delete reinterpret_cast<wxString*>(params->lParam);
    delete params;
}

void PostGitOutput(const std::wstring& text)
{
    auto* params = new stPostMessageParams;
    params->wParam = kGitCommandOutput;
    params->lParam = reinterpret_cast<std::uint64_t>(new wxString(text));
    vd::PostToMainFrame(vdxWM_SET_OUTPUT_DATA, vd::PostedRecord::Data(params, &FreeOutputRecord));
}

// The run as a shell command line that names the same arguments.
std::wstring CommandLine(const CStringListW& args)
{
    std::wstring line = L"git";
    for (const std::wstring& a : args)
        line += L" " + vdgit::ShellWord(a);
    return line;
}

// Whether, under the user's case-blind path setting, a commit naming the file would take others too: git matches
// its path against the entries of the index and of HEAD, letters in any case, a folder's name taking the files
// under it. Letters are paired by ASCII alone; git's case-blind match is the C library's, which under some locales
// pairs fewer (Turkish: not I with i), and a pair too many here only keeps the exact-case setting.
bool CaseBlindPathTakesOthers(CGitWrapper& git, const std::wstring& root, const std::wstring& name)
{
    const std::string exact = vdgit::ToBytes(name);
    const std::string lower = vdgit::LowerAscii(exact);
    std::string entries;
    std::wstring unused;
    if (!git.InvokeGit(unused, {L"ls-files", L"-z"}, root, false, nullptr, false, false, nullptr, &entries))
        return true; // not known: the exact-case setting is the one sure to commit this file alone
    std::string committed;
    // None before the first commit.
    if (git.InvokeGit(unused, {L"ls-tree", L"-r", L"-z", L"--name-only", L"HEAD"}, root, false, nullptr, false,
                      false, nullptr, &committed))
        entries += committed;
    const auto takes = [](const std::string& entry, const std::string& path) {
        return entry.compare(0, path.size(), path) == 0 && (entry.size() == path.size() || entry[path.size()] == '/');
    };
    for (std::size_t start = 0; start < entries.size();) {
        std::size_t end = entries.find('\0', start);
        if (end == std::string::npos)
            end = entries.size();
        const std::string entry = entries.substr(start, end - start);
        if (takes(vdgit::LowerAscii(entry), lower) && !takes(entry, exact))
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

namespace vdgit {

// The repository of a path and the path's name inside it, from what the status cache knows.
bool FindRepositoryOf(CGitWrapper& git, const std::wstring& path, std::wstring& root, std::wstring& name)
{
    wxString repository, inside;
    if (!korta_util::GetGitFileRepositoryPathAndFilePath(path, repository, inside))
        return false;
    return git.GitControlled(nullptr, path, nullptr, nullptr, &root, &name, false, true, false, false, true);
}

} // namespace vdgit

bool CGitWrapper::OnGitCommitMessage(const std::wstring& sFilePath, const std::wstring& sMessage, bool bCommitAll,
                                     bool bStageAll, const std::wstring& wsResolvedPath)
{
    std::wstring message = vdgit::SingleLineCommitMessage(sMessage);
    while (!message.empty() && std::iswspace(message.back()))
        message.pop_back();
    if (sFilePath.empty() || !m_bGit || message.empty())
        return false;
    std::wstring root, name;
    if (!vdgit::FindRepositoryOf(*this, sFilePath, root, name))
        return false;
    CStringListW args{L"commit"};
    // Staging everything in a commit of everything: "--all" stages what git tracks; "--include" without
    // paths is refused by git.
    if (bStageAll && !bCommitAll)
        args.push_back(L"--include");
    else if (bCommitAll || bStageAll)
        args.push_back(L"--all");
    args.push_back(L"--message=" + message);
    if (name.empty())
        name = wsResolvedPath;
    if (!bCommitAll && !name.empty()) {
        args.push_back(L"--");
        args.push_back(name);
    }
    // The commit's hooks inherit its environment, so the user's case-blind path setting stays as it is unless it
    // would commit another file with this one. Then no pathspec names this file alone, and the commit (its hooks
    // too) runs with paths matched in their own case.
    vdgit::EnvOverrides env;
    if (!bCommitAll && !name.empty() && vdgit::InheritedCaseBlindPaths() && CaseBlindPathTakesOthers(*this, root, name))
        env = vdgit::CaseExactPaths();
    std::wstring output, errors;
    const bool ok = InvokeGit(output, vdgit::WithLiteralPaths(args), root, false, nullptr, true, false, &errors,
                              nullptr, env) == 1;
    PostGitOutput(L">> " + CommandLine(args) + L"\n" + (ok ? output : errors));
    if (ok) {
        vd::PostToMainFrame(vdxWM_GIT_UPDATE_REP_AFTER_MERGE,
                            vd::PostedRecord::Data(new stPostMessageParams{1, reinterpret_cast<std::uint64_t>(
                                                                                  new wxString(sFilePath))},
                                                   &FreeOutputRecord));
    }
    return ok;
}

bool CGitWrapper::CompleteMerge(const std::wstring& sRepository, std::wstring& sReason)
{
    sReason.clear();
    const std::wstring root = gitpath(sRepository);
    if (root.empty() || !m_bGit)
        return false;
    std::wstring output, errors;
    std::string unmerged;
    if (InvokeGit(output, {L"diff", L"--name-only", L"-z", L"--diff-filter=U"}, root, false, nullptr, false, false,
                  &errors, &unmerged) != 1) {
        sReason = errors;
        return false;
    }
    if (!unmerged.empty()) {
        const auto left = std::count(unmerged.begin(), unmerged.end(), '\0');
        sReason = wxString::Format(wxPLURAL("%d file still has conflicts.", "%d files still have conflicts.",
                                            static_cast<int>(left)),
                                   static_cast<int>(left))
                      .ToStdWstring();
        return false;
    }
    output.clear();
    if (InvokeGit(output, {L"rev-parse", L"-q", L"--verify", L"MERGE_HEAD"}, root, false, nullptr, false, false,
                  nullptr, nullptr) != 1) {
        sReason = wxGetTranslation("No merge is in progress in this repository.").ToStdWstring();
        return false;
    }
    const CStringListW args{L"commit", L"--no-edit"};
    output.clear();
    errors.clear();
    const bool ok = InvokeGit(output, args, root, false, nullptr, true, false, &errors, nullptr) == 1;
    PostGitOutput(L">> " + CommandLine(args) + L"\n" + (ok ? output : errors));
    if (!ok)
        sReason = errors.empty() ? output : errors;
    return ok;
}

bool CGitWrapper::OnGitMarkResolved(const std::wstring& sFilePath)
{
    if (sFilePath.empty() || !m_bGit)
        return false;
    std::wstring root, name;
    if (!vdgit::FindRepositoryOf(*this, sFilePath, root, name) || name.empty())
        return false;
    const CStringListW args{L"add", L"--", name};
    std::wstring output;
    if (!InvokeGit(output, vdgit::WithLiteralPaths(args), root, false, nullptr, true, false, nullptr, nullptr))
        return false;
    if (!output.empty())
        PostGitOutput(L">> " + CommandLine(args) + L"\n" + output);
    return true;
}

int CGitWrapper::GetStagedFiles(CStringListW& files, const std::wstring& sRepPath)
{
    files.clear();
    if (!GitIsWorkTreeTop(sRepPath))
        return 0;
    std::string bytes;
    std::wstring unused;
    if (!InvokeGit(unused, {L"diff", L"--name-only", L"--cached", L"-z"}, gitpath(sRepPath), false, nullptr, false,
                   false, nullptr, &bytes))
        return 0;
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find('\0', start);
        if (end == std::string::npos)
            end = bytes.size();
        files.push_back(vdgit::FromBytes(bytes.substr(start, end - start)));
        start = end + 1;
    }
    files.emplace_back();
    return static_cast<int>(files.size());
}

void CGitWrapper::OnGitGC(const std::wstring& sPath)
{
    wxString repository, inside;
    if (sPath.empty() || !korta_util::GetGitFileRepositoryPathAndFilePath(sPath, repository, inside))
        return;
    std::wstring unused;
    InvokeGit(unused, {L"gc"}, repository.ToStdWstring(), false, nullptr, true, false, nullptr, nullptr);
}
