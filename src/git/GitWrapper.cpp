// Finding git and running it: the prepared environment, the run folder, the host-key question before a
// clone, and the output handed back as lines or bytes.
#include "git/GitWrapper.h"

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/arrstr.h>

#include "foundation/files/UserFolders.h"
#include "foundation/paths/NativePath.h"
#include "foundation/system/SiblingPrograms.h"
#include "git/GitArguments.h"
#include "git/GitNamedRepository.h"
#include "git/GitProcess.h"
#include "git/GitText.h"
#include "git/SshHosts.h"

namespace fs = std::filesystem;

namespace {

using vdgit::FromBytes;
using vdgit::ToBytes;
using korta_util::IsRegularFileAt;

bool IsFolder(const std::wstring& path)
{
    std::error_code ec;
    return fs::is_directory(fs::path(ToBytes(path)), ec);
}

std::wstring TrimSeparators(std::wstring path)
{
    while (!path.empty() && (path.back() == L'/' || path.back() == L'\\'))
        path.pop_back();
    return path;
}

// The folder a run happens in: a file's own folder, and the folder above a ".git".
std::wstring RunFolder(std::wstring path, bool bCorrectPath)
{
    if (!bCorrectPath || path.empty())
        return path;
    if (IsRegularFileAt(path))
        path = FromBytes(fs::path(ToBytes(path)).parent_path().string());
    const std::wstring trimmed = TrimSeparators(path);
    const std::size_t slash = trimmed.find_last_of(L'/');
    const std::wstring last = slash == std::wstring::npos ? trimmed : trimmed.substr(slash + 1);
    if (vdgit::LowerCase(last) == L".git")
        path = slash == std::wstring::npos ? std::wstring() : trimmed.substr(0, slash == 0 ? 1 : slash);
    return path;
}

void AppendLines(std::wstring& target, const std::string& bytes, bool bAddNL)
{
    for (const std::string& line : vdgit::SplitLines(bytes)) {
        target += FromBytes(line);
        if (bAddNL)
            target += L'\n';
    }
}

} // namespace

std::wstring CGitWrapper::GetGitFullPath(bool bSetIfEmpty, const std::wstring& toolName)
{
    std::wstring gitPath;
    {
        // A conflict scan reads a repository's status on a thread of its own while its walk runs git too: the
        // first of them looks git up, the other waits for its answer.
        const std::lock_guard<std::mutex> lock(m_gitPathLookUp);
        if (m_sGitPath.empty() && bSetIfEmpty) {
            wxArrayString found;
            const wxString folder = korta_util::FindExePath(L"git", 1, &found);
            m_sGitPath = TrimSeparators(folder.ToStdWstring());
            m_vwsFoundGitPaths.clear();
            for (const wxString& f : found)
                m_vwsFoundGitPaths.push_back(f.ToStdWstring());
        }
        gitPath = m_sGitPath;
    }
    std::wstring result;
    if (!gitPath.empty())
        result = TrimSeparators(gitPath) + L"/";
    if (toolName == L"git")
        return result + toolName;
    if (IsRegularFileAt(result + toolName))
        return result + toolName;
    if (!gitPath.empty() && IsRegularFileAt(result + L"../bin/" + toolName)) {
        const std::wstring parent = FromBytes(fs::path(ToBytes(TrimSeparators(gitPath))).parent_path().string());
        return parent + L"/bin/" + toolName;
    }
    return result;
}

void CGitWrapper::SetGitFolder(const std::wstring& folder, const std::vector<std::wstring>* found)
{
    {
        const std::lock_guard<std::mutex> lock(m_gitPathLookUp);
        m_sGitPath = folder;
        if (found)
            m_vwsFoundGitPaths = *found;
    }
    // Another git may find the repository an earlier one could not, or find it otherwise.
    const std::lock_guard<std::mutex> lock(m_namedLookUp);
    m_namedResolved = false;
    m_named = {};
}

std::wstring CGitWrapper::GitFolder()
{
    const std::lock_guard<std::mutex> lock(m_gitPathLookUp);
    return m_sGitPath;
}

std::vector<std::wstring> CGitWrapper::FoundGitFolders()
{
    const std::lock_guard<std::mutex> lock(m_gitPathLookUp);
    return m_vwsFoundGitPaths;
}

std::wstring CGitWrapper::GetSSHPath() const
{
    if (!m_sGitSSHPath.empty())
        return m_sGitSSHPath;
    std::wstring home = korta_util::GetHomeDirectory(-1).ToStdWstring();
    if (!home.empty() && home.back() != L'/')
        home += L'/';
    return home;
}

namespace {

// The environment every git run gets: the home that holds ".ssh", a title naming the run, no terminal
// prompt (a run has no terminal; a question would hang it), and no optional locks: the program's status
// runs only read, and an index refreshed behind the user's back would hold the lock their own git
// commands need.
vdgit::EnvOverrides GitEnvironment(const std::wstring& home)
{
    wchar_t id[16];
    std::swprintf(id, 16, L"[%08X]", static_cast<unsigned>(std::clock()));
    return {{"HOME", ToBytes(home)},
            {"#GITID#", ToBytes(L"Veldane's Git " + std::wstring(id))},
            {"GIT_TERMINAL_PROMPT", "0"},
            {"GIT_OPTIONAL_LOCKS", "0"}};
}

} // namespace

int CGitWrapper::InvokeGit(std::wstring& sOutput, const std::vector<std::wstring>& args, const std::wstring& sPath,
                           bool bCorrectPath, std::wstring* pError, bool bAddNL, bool bAllowErrors,
                           std::wstring* pwsErrorOut, std::string* pasBuffer, const vdgit::EnvOverrides& extraEnv)
{
    if (args.empty())
        return 0;
    const std::wstring folder = RunFolder(sPath, bCorrectPath);
    if (!folder.empty() && !IsFolder(folder)) {
        if (pError)
            *pError = L"The folder cannot be entered: " + folder;
        return 0;
    }
    const std::wstring git = GetGitFullPath(true, L"git");
    if (git.empty() || (git.find(L'/') != std::wstring::npos && !IsRegularFileAt(git))) {
        if (pError)
            *pError = L"Git was not found.";
        return 0;
    }
    const std::optional<std::vector<std::string>> encoded = vdgit::EncodeArguments(args);
    if (!encoded) {
        if (pError)
            *pError = L"An argument cannot be given to git.";
        return 0;
    }
    if (!vdgit::ConfirmCloneHost(*this, args))
        return 1; // the user cancelled: nothing runs

    std::vector<std::string> argv{ToBytes(git)};
    argv.insert(argv.end(), encoded->begin(), encoded->end());
    vdgit::EnvOverrides env = GitEnvironment(GetSSHPath());
    for (auto& setting : vdgit::PathspecOverrides(args))
        env.push_back(std::move(setting));
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    // Git sets GIT_DIR for the tools it starts, and the program tells each repository by its own folder: a run
    // that kept such variables would answer for that one repository in every folder, as git itself avoids when it
    // enters a submodule. Only the work tree they name takes them: no ".git" in it need lead to its data.
    for (auto& setting : vdgit::NamedRepositoryVariablesFor(EnvironmentRepository(), folder))
        env.push_back(std::move(setting));
    vdgit::ProcessResult run = vdgit::RunProcess(argv, ToBytes(folder), env, vdgit::RepositoryBoundVariables());
    if (!run.started) {
        if (pError)
            *pError = L"Git could not be started.";
        return 0;
    }
    if (run.exitCode != 0) {
        if (bAllowErrors && run.out.empty()) {
            AppendLines(sOutput, run.err, bAddNL);
            if (pError)
                pError->clear();
            return 1;
        }
        if (pError)
            *pError = FromBytes(run.err);
        if (pwsErrorOut)
            AppendLines(*pwsErrorOut, run.err, bAddNL);
        return 0;
    }
    if (pasBuffer)
        *pasBuffer = std::move(run.out);
    else
        AppendLines(sOutput, run.out, bAddNL);
    if (pError)
        pError->clear();
    return 1;
}

int CGitWrapper::InvokeGitTool(std::wstring& sOutput, const std::wstring& toolFileName,
                               const std::vector<std::wstring>& args, const std::wstring& sPath, std::wstring* pError)
{
    if (toolFileName.empty())
        return 0;
    if (toolFileName == L"git")
        return InvokeGit(sOutput, args, sPath, false, pError, true, false, nullptr, nullptr);
    const std::wstring tool = GetGitFullPath(true, toolFileName);
    const std::optional<std::vector<std::string>> encoded = vdgit::EncodeArguments(args);
    if (tool.empty() || !IsRegularFileAt(tool) || !encoded)
        return 0;
    std::vector<std::string> argv{ToBytes(tool)};
    argv.insert(argv.end(), encoded->begin(), encoded->end());
    vdgit::EnvOverrides env = GitEnvironment(GetSSHPath());
    for (auto& setting : vdgit::NamedRepositoryVariablesFor(EnvironmentRepository(), sPath))
        env.push_back(std::move(setting));
    const vdgit::ProcessResult run = vdgit::RunProcess(argv, ToBytes(sPath), env, vdgit::RepositoryBoundVariables());
    if (!run.started || run.exitCode != 0) {
        if (pError)
            *pError = FromBytes(run.err);
        return 0;
    }
    if (pError)
        pError->clear();
    AppendLines(sOutput, run.out, true);
    return 1;
}

void CGitWrapper::SetStartEnvironment(vdgit::StartEnvironment start)
{
    const std::lock_guard<std::mutex> lock(m_namedLookUp);
    m_start = std::move(start);
    m_namedResolved = false;
    m_named = {};
}

vdgit::NamedRepository CGitWrapper::EnvironmentRepository(bool bResolve)
{
    const std::lock_guard<std::mutex> lock(m_namedLookUp);
    if (!m_start.NamesRepository())
        return {};
    if (!m_namedResolved && bResolve) {
        m_named = vdgit::ResolveNamedRepository(m_start, ToBytes(GetGitFullPath(true, L"git")),
                                                GitEnvironment(GetSSHPath()));
        m_namedResolved = true;
    }
    return m_named;
}
