// What the Git selectors of a version session ask of Git on the main thread: a repository's branches, a file's
// commits on a branch, the staged files, the tracked files. The application answers through the Git core;
// without it (no application object, or no git) every answer is empty.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/compare/GitVersionRecords.h"

namespace vd {

// The repository bar's side of its workers' reports, called on the main thread.
class GitBarReceiver {
public:
    virtual ~GitBarReceiver() = default;
    // A repository a search reports (record set), or a mark without one: 4 a search starts, 2 it has ended.
    virtual void OnGitAddRepositoryDataToList(int iMark, const stGitListItem* pRecord) = 0;
    // A repository's files: a header whose wsRelativePath_ is the full path of the file to select, then one
    // record per file.
    virtual void OnGitUpdateFileComboWithFiles(const std::vector<stGitListItem>& files) = 0;
};

// The repository bar's workers: the repository search and the listing of one repository's files. Stopping runs
// off the main thread; a listing first stops the bar's running search and waits for it.
class GitBarWorkers {
public:
    virtual ~GitBarWorkers() = default;
    // With Git on: a search with the flags (an address bar's search: 2 added) for the request or, without
    // one, the saved repositories. With Git off: only what still runs is stopped.
    virtual void StartABSearchRepositoriesThread(const stGitSearchData* pRequest, int iScanFlags) = 0;
    // Stops the running search, then lists the repository's files on a worker (the file to select by its full
    // path; in refresh mode no file record is marked as the one compared).
    virtual void StartABGitFileComboRefresh(const std::wstring& repository, const std::wstring& file,
                                            bool bRefreshMode) = 0;
    // The repository's files now, on this thread, as a listing worker would hand them over.
    virtual std::vector<stGitListItem> ListFilesNow(const std::wstring& repository, const std::wstring& file) = 0;
    // True while a worker or a git run of the bar's is going.
    virtual bool IsScanningRunning() const = 0;
    // Every later check of the bar's workers reports a stop (the session closes); nothing starts any more.
    virtual void SetAlwaysAborted(bool bSet) = 0;
    // Workers running for the bar.
    virtual int GetSearchRepositoryThreadCounter() const = 0;
};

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
    virtual std::vector<stGitListItem> KnownRepositoryRecords() { return {}; }
    // The workers of one repository bar, reporting to the receiver (which outlives them or detaches by
    // destroying them); null without Git.
    virtual std::unique_ptr<GitBarWorkers> MakeBarWorkers(GitBarReceiver& /*receiver*/) { return nullptr; }
};

// The installed answerer, or null.
GitVersionQueries* GetGitVersionQueries();
// Installs (or with null removes) the answerer; the caller keeps ownership.
void InstallGitVersionQueries(GitVersionQueries* queries);

} // namespace vd
