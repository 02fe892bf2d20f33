// The repository the program's own environment names (GIT_DIR and the like), as git names it for the tools it
// starts: a work tree whose repository data may lie anywhere, which no ".git" in it leads to.
#pragma once

#include <string>
#include <vector>

#include "git/GitProcess.h"

namespace vdgit {

// The variables that tie git to one repository whatever folder it runs in (git's own list, less the "-c" settings,
// which are the user's for every repository).
const std::vector<std::string>& RepositoryBoundVariables();

// The repository-bound variables a process was started with, and the folder it started in, from which git reads
// the relative ones ("GIT_WORK_TREE=." is what git gives its tools).
struct StartEnvironment {
    EnvOverrides variables;
    std::string folder;

    bool NamesRepository() const;
    // This process's, as it was when first asked.
    static const StartEnvironment& OfThisProcess();
};

// The named repository's work tree as git takes it, and the variables each run in it needs: git's own
// (absolute) answers for the repository data and the work tree, the others as given, a relative path read
// against the work tree's top, as git reads it. An empty `top`: none (no GIT_DIR, a bare repository, or data git
// refuses).
struct NamedRepository {
    std::wstring top;
    EnvOverrides variables;
};

// Asks `git` (run in the start folder with its variables and `runEnvironment`, every other git run's, and no
// others of the kind) where the repository is.
NamedRepository ResolveNamedRepository(const StartEnvironment& start, const std::string& git,
                                       const EnvOverrides& runEnvironment);

// Whether the folder is the named repository's work tree.
bool IsNamedTop(const NamedRepository& named, const std::wstring& folder);

// The variables a run in `folder` takes from the named repository: none outside its work tree, nor in a
// repository of its own inside it (a folder git works in), which git reads from that folder.
EnvOverrides NamedRepositoryVariablesFor(const NamedRepository& named, const std::wstring& folder);

} // namespace vdgit
