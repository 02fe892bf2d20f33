// What the Git selectors of a version session ask of Git on the main thread: a repository's branches, a file's
// commits on a branch, the staged files, the tracked files. The application answers through the Git core;
// without it (no application object, or no git) every answer is empty.
#pragma once

#include <string>
#include <vector>

#include "foundation/compare/GitVersionRecords.h"

namespace vd {

class GitVersionQueries {
public:
    virtual ~GitVersionQueries() = default;
    // The top-level folder of the work tree holding the path (a file or a folder), without a trailing '/'; empty
    // outside any work tree.
    virtual std::wstring RepositoryOf(const std::wstring& path) = 0;
    // The branch lines git lists for the repository, local and remote; the current one begins with "* ".
    virtual std::vector<std::wstring> BranchLines(const std::wstring& repository) = 0;
    // The commits of the file (its path inside the repository) on the branch, newest first.
    virtual std::vector<stCommitLogItem> Commits(const std::wstring& repository, const std::wstring& file,
                                                 const std::wstring& branch) = 0;
    // Paths inside the repository of the files staged there.
    virtual std::vector<std::wstring> StagedFiles(const std::wstring& repository) = 0;
    // Paths inside the repository of the files git tracks there, in git's order.
    virtual std::vector<std::wstring> TrackedFiles(const std::wstring& repository) = 0;
    // The repositories the program knows (its searches found or the user added), in the list's order.
    virtual std::vector<std::wstring> KnownRepositories() { return {}; }
};

// The installed answerer, or null.
GitVersionQueries* GetGitVersionQueries();
// Installs (or with null removes) the answerer; the caller keeps ownership.
void InstallGitVersionQueries(GitVersionQueries* queries);

} // namespace vd
