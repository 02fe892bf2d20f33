// A version session's selectors ask the Git core on the main thread (each question readies a core of its own, as
// the settings have git now); the version worker writes the two chosen versions to temporary files of the session
// and hands the paths back to the session, when it is still open, on the main thread.
#include "app/ui/MainFrameGitVersions.h"

#include <memory>

#include <wx/app.h>
#include <wx/filename.h>

#include "app/ui/MainFrameGitBarWorkers.h"
#include "app/ui/ProgramGit.h"
#include "app/ui/ReadyGit.h"
#include "app/ui/VeldaneXFrame.h"
#include "foundation/services/GitVersionQueries.h"
#include "foundation/threads/Thread.h"
#include "foundation/ui/ApplicationCalls.h"
#include "git/GitWrapper.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionPage.h"
#include "text/TextModes.h"

namespace {

constexpr int kVersionsThreadType = 29;

// Blank entries are dropped and the order of the rest is kept, so a list of "main", "" and "dev"
// comes back as "main" and "dev".
std::vector<std::wstring> NonEmpty(const CStringListW& lines)
{
    std::vector<std::wstring> out;
    for (const std::wstring& line : lines)
        if (!line.empty())
            out.push_back(line);
    return out;
}

// Holds no state of its own, so one instance can serve every session. Failure is never reported
// apart: a core that can't be readied gives the same empty answer as a repository with nothing to
// list.
class GitCoreVersionQueries : public vd::GitVersionQueries {
public:
    std::vector<stGitListItem> KnownRepositoryRecords() override
    {
        // The shared core's list is copied into a local map first, and the loop walks only that
        // copy. This question alone readies no core, as it reads what the program's core already
        // holds.
        mapRepositories known;
        ProgramGit().m_gitRepositories.CopyList(known);
        std::vector<stGitListItem> records;
        for (const auto& [key, item] : known)
            if (!item.wsFullPath_.empty())
                records.push_back(item);
        return records;
    }
    std::unique_ptr<vd::GitBarWorkers> MakeBarWorkers(vd::GitBarReceiver& receiver) override
    {
        return MakeGitBarWorkers(receiver);
    }
    std::wstring RepositoryOf(const std::wstring& path) override
    {
        CGitWrapper git;
        if (path.empty() || !ReadyGit(git, nullptr, true))
            return {};
        const wxFileName name(path);
        // The path may name a folder or a file. An existing folder is asked about as it is;
        // anything else, a deleted file included, is asked about through its parent, so
        // /repo/src/a.cpp becomes /repo/src.
        const std::wstring folder = name.DirExists(path) ? path : name.GetPath().ToStdWstring();
        std::wstring top;
        if (!git.GetGitControlledFolder(folder, &top, nullptr))
            return {};
        return CGitWrapper::gitpath(top);
    }
    std::vector<std::wstring> BranchLines(const std::wstring& repository) override
    {
        CGitWrapper git;
        CStringListW lines;
        if (ReadyGit(git, nullptr, true))
            git.GitGetBranches(lines, repository, false, false, true);
        return NonEmpty(lines);
    }
    std::vector<stCommitLogItem> Commits(const std::wstring& repository, const std::wstring& file,
                                         const std::wstring& branch) override
    {
        CGitWrapper git;
        CStringListW lines;
        std::vector<stCommitLogItem> commits;
        // The order matters: the core must be ready before the log is read, and the log is parsed
        // only when the call reports more than zero commits. Otherwise the list stays empty.
        if (ReadyGit(git, nullptr, true) && git.GetGitCommitsForFileAndBranch(repository, file, branch, lines) > 0)
            CGitWrapper::ParseCommitLog(lines, commits);
        return commits;
    }
    std::vector<std::wstring> StagedFiles(const std::wstring& repository) override
    {
        CGitWrapper git;
        CStringListW files;
        if (ReadyGit(git, nullptr, true))
            git.GetStagedFiles(files, repository);
        return NonEmpty(files);
    }
    std::vector<std::wstring> TrackedFiles(const std::wstring& repository) override
    {
        CGitWrapper git;
        CStringListW files;
        // HEAD names the commit checked out now, so the answer follows the current branch and not
        // the one chosen in a selector.
        if (ReadyGit(git, nullptr, true))
            git.GitGetBranchesFiles(files, repository, L"HEAD");
        return NonEmpty(files);
    }
};

// Main thread: the answer goes to the session that asked, if it is still an open version session.
void HandVersionsToSession(const stGitVersionsRequest& answer)
{
    // The session is looked up by its id and not kept as a pointer, because it can close while the
    // worker runs. The frame, page and session may each be missing by then, and the answer is
    // dropped.
    VeldaneXFrame* frame = VeldaneXFrame::Existing();
    auto* page = frame ? dynamic_cast<vdSessionPage*>(frame->GetSessionById(answer.iSessionId)) : nullptr;
    vdMDIChildFrame* session = page ? page->GetSessionFrame() : nullptr;
    if (!session || session->m_bSessionClosed || !session->IsGitVersionMode() || !session->GetSessionDetails())
        return;
    if (CTextModes* modes = session->GetTextModes())
        modes->Git().FinishTryToLoadCommitFiles(answer);
}

// Takes ownership of the request, so the starter must not touch or delete it once the thread runs.
int TryToLoadCommitFilesThread(void* pThreadParams)
{
    std::shared_ptr<stGitVersionsRequest> request(static_cast<stGitVersionsRequest*>(pThreadParams));
    if (!request)
        return 0;
    CGitWrapper git;
    // Set before the core is readied, so that a core that fails to ready still sends back an
    // answer marked as failed.
    request->iResult = -1;
    if (ReadyGit(git, nullptr, true)) {
        // The core learns the file's repository from its status before it reads the file's history.
        git.InvokeGitStatus(CGitWrapper::gitpath(request->wsRepository), nullptr);
        // The two commits go in and the two paths are filled in by the call; zero means success.
        request->iResult = git.GetGitDiffForFilesAndCommit(request->wsRepository, request->wsFile,
                                                           request->wsCommits[0], request->wsCommits[1],
                                                           request->wsPaths[0], request->wsPaths[1],
                                                           request->iSessionId, false, false, false);
    }
    // The lambda holds its own share of the request, which therefore outlives this function until
    // the main thread has used it. It is queued after a failure too, so the session hears of
    // either outcome.
    vd::CallOnApplication([request] { HandVersionsToSession(*request); });
    return 0;
}

} // namespace

void InstallGitVersionWorkers()
{
    // Static because only its address is handed over: the object must outlive this call, and a
    // second call would install the same one again.
    static GitCoreVersionQueries queries;
    vd::InstallGitVersionQueries(&queries);
    vd::SetThreadBody(kVersionsThreadType, &TryToLoadCommitFilesThread);
}
