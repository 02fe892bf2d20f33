// The repository the program's environment names: captured at start, resolved by git itself, and handed to the
// runs in its work tree alone.
#include "git/GitNamedRepository.h"

#include <cstdlib>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "git/GitText.h"
#include "git/GitWorkTreeData.h"

namespace fs = std::filesystem;

namespace vdgit {

namespace {

constexpr const char* kGitDir = "GIT_DIR";
constexpr const char* kWorkTree = "GIT_WORK_TREE";

// Which folder of a work tree a run is in, and git's own marks of how it reached it: what git works out anew for
// each run, never part of the repository.
bool IsPerRunVariable(const std::string& name)
{
    return name == "GIT_PREFIX" || name == "GIT_INTERNAL_SUPER_PREFIX" || name == "GIT_IMPLICIT_WORK_TREE";
}

// The variables that name a file or folder, which git reads against its working folder.
bool IsPathVariable(const std::string& name)
{
    return name == "GIT_INDEX_FILE" || name == "GIT_OBJECT_DIRECTORY" || name == "GIT_COMMON_DIR" ||
           name == "GIT_GRAFT_FILE" || name == "GIT_SHALLOW_FILE" || name == "GIT_CONFIG";
}

std::string CurrentFolder()
{
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    return ec ? std::string() : here.string();
}

} // namespace

const std::vector<std::string>& RepositoryBoundVariables()
{
    static const std::vector<std::string> names = {
        "GIT_ALTERNATE_OBJECT_DIRECTORIES", "GIT_CONFIG", "GIT_OBJECT_DIRECTORY", kGitDir, kWorkTree,
        "GIT_IMPLICIT_WORK_TREE", "GIT_GRAFT_FILE", "GIT_INDEX_FILE", "GIT_NO_REPLACE_OBJECTS", "GIT_REPLACE_REF_BASE",
        "GIT_PREFIX", "GIT_INTERNAL_SUPER_PREFIX", "GIT_SHALLOW_FILE", "GIT_COMMON_DIR"};
    return names;
}

bool StartEnvironment::NamesRepository() const
{
    return std::any_of(variables.begin(), variables.end(),
                       [](const auto& v) { return v.first == kGitDir && !v.second.empty(); });
}

const StartEnvironment& StartEnvironment::OfThisProcess()
{
    static const StartEnvironment start = [] {
        StartEnvironment s;
        for (const std::string& name : RepositoryBoundVariables())
            if (const char* value = ::getenv(name.c_str()))
                s.variables.emplace_back(name, value);
        s.folder = CurrentFolder();
        return s;
    }();
    return start;
}

NamedRepository ResolveNamedRepository(const StartEnvironment& start, const std::string& git,
                                       const EnvOverrides& runEnvironment)
{
    NamedRepository named;
    if (!start.NamesRepository() || git.empty())
        return named;
    EnvOverrides env = runEnvironment;
    env.insert(env.end(), start.variables.begin(), start.variables.end());
    const ProcessResult run = RunProcess({git, "rev-parse", "--absolute-git-dir", "--show-toplevel"}, start.folder,
                                         env, RepositoryBoundVariables());
    const std::vector<std::string> lines = SplitLines(run.out);
    if (run.exitCode != 0 || lines.size() != 2 || lines[0].empty() || lines[1].empty())
        return named;
    named.top = FromBytes(lines[1]);
    named.variables = {{kGitDir, lines[0]}, {kWorkTree, lines[1]}};
    for (const auto& [name, value] : start.variables) {
        if (name == kGitDir || name == kWorkTree || IsPerRunVariable(name))
            continue;
        // git reads a relative one against the work tree's top, not the folder it was started in.
        const bool relative = IsPathVariable(name) && !value.empty() && fs::path(value).is_relative();
        named.variables.emplace_back(name, relative ? (fs::path(lines[1]) / value).lexically_normal().string()
                                                    : value);
    }
    return named;
}

bool IsNamedTop(const NamedRepository& named, const std::wstring& folder)
{
    std::error_code ec;
    // By the folders themselves, not their names: git gives the top with its links resolved.
    return !named.top.empty() && !folder.empty() && fs::equivalent(ToBytes(folder), ToBytes(named.top), ec);
}

EnvOverrides NamedRepositoryVariablesFor(const NamedRepository& named, const std::wstring& folder)
{
    if (named.top.empty() || folder.empty())
        return {};
    // Up the folder itself, its links resolved, as git walks: a link in the named tree to another repository's
    // folder is in that repository. A ".git" git would pass over does not end the walk.
    std::error_code ec;
    const fs::path canonical = fs::weakly_canonical(fs::path(ToBytes(folder)), ec);
    if (ec)
        return {};
    for (fs::path up = canonical; !up.empty(); up = up.parent_path()) {
        if (IsNamedTop(named, FromBytes(up.string())))
            return named.variables;
        if (IsFolderGitWorksIn(up))
            return {};
        if (up == up.parent_path())
            break;
    }
    return {};
}

} // namespace vdgit
