// The blame workers. For a Git session the Git core blames the session's file for each pane on the worker, and
// the session, when it is still open and a Git session, takes the entries on the main thread (where its compare
// result lives, so the worker never walks a result the main thread may be changing). For a Git pane's request the
// worker reads the file's blame log and posts it to the main frame, which shows it.
#include "app/ui/MainFrameGitBlame.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <wx/app.h>
#include <wx/intl.h>

#include "app/ui/ReadyGit.h"
#include "app/ui/ReportedThread.h"
#include "app/ui/VeldaneXFrame.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/PostedParams.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/threads/Thread.h"
#include "foundation/ui/ApplicationCalls.h"
#include "git/GitBlame.h"
#include "git/GitLists.h"
#include "git/GitWrapper.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionPage.h"
#include "session/SessionDetails.h"
#include "text/GitCommitEntries.h"
#include "text/GitVersionSelectors.h"
#include "text/TextModes.h"

namespace {

constexpr int kBlameThreadType = 21;
constexpr int kBlameLogThreadType = 31;

// The blame of each pane; none where git gave none.
struct PaneBlames {
    std::optional<std::vector<stBlameLogItem>> panes[2];
};

// Subjects of the file's commits by abbreviated hash, for the tool tips to tell what each change was.
std::map<std::wstring, std::wstring> CommitSubjects(CGitWrapper& git, const std::wstring& file,
                                                    const std::wstring& revision)
{
    std::map<std::wstring, std::wstring> subjects;
    wxString repository, inside;
    if (!korta_util::GetGitFileRepositoryPathAndFilePath(file, repository, inside))
        return subjects;
    CStringListW lines;
    git.GetGitCommitsForFileAndBranch(repository.ToStdWstring(), inside.ToStdWstring(),
                                      revision.empty() ? L"HEAD" : revision, lines);
    std::vector<stCommitLogItem> commits;
    CGitWrapper::ParseCommitLog(lines, commits);
    for (const stCommitLogItem& commit : commits)
        subjects[commit.wsFullHash_] = commit.wsCommit_;
    return subjects;
}

// The blame of one pane's revision with each entry's commit subject; nothing when git gives no blame.
std::optional<std::vector<stBlameLogItem>> BlameOf(CGitWrapper& git, const std::wstring& file,
                                                   const std::wstring& revision)
{
    CStringListW lines;
    if (!git.GetGitBlameLog(file, lines, revision))
        return std::nullopt;
    std::vector<stBlameLogItem> entries;
    vdgit::ParseGitBlameLog(&lines, entries);
    const std::map<std::wstring, std::wstring> subjects = CommitSubjects(git, file, revision);
    for (stBlameLogItem& entry : entries) {
        // A boundary commit is shown as '^' and one character less of its hash.
        const std::wstring hash = !entry.wsHash_.empty() && entry.wsHash_[0] == L'^' ? entry.wsHash_.substr(1)
                                                                                      : entry.wsHash_;
        const auto found = hash.empty() ? subjects.end() : subjects.lower_bound(hash);
        if (found != subjects.end() && found->first.compare(0, hash.size(), hash) == 0)
            entry.wsCommitMessage_ = found->second;
    }
    return entries;
}

// Main thread: the entries go to the session that asked, if it is still an open Git session.
void HandBlameToSession(int iSessionId, const std::wstring& file, const PaneBlames& blames)
{
    VeldaneXFrame* frame = VeldaneXFrame::Existing();
    auto* page = frame ? dynamic_cast<vdSessionPage*>(frame->GetSessionById(iSessionId)) : nullptr;
    vdMDIChildFrame* session = page ? page->GetSessionFrame() : nullptr;
    if (!session || session->m_bSessionClosed || !session->IsGitMode(0) || !session->GetSessionDetails())
        return;
    CTextModes* modes = session->GetTextModes();
    if (!modes)
        return;
    // A pane git gave no blame for keeps what it had.
    for (unsigned char pane = 0; pane < 2; ++pane)
        if (blames.panes[pane])
            modes->Git().InitGitBlameWrapper(pane, file.c_str(), *blames.panes[pane]);
    // With its result file produced, a version session holds versions its repository bar can close again.
    vd::GitVersionSelectors* selectors = session->GetGitSelectors();
    if (selectors && session->GetSessionDetails()->Git().GetGitFileGotten(vd::GitPathKind::Result))
        selectors->EnableRepositoryClose(true);
}

int GitInitBlameWrapperThread(void* pThreadParams)
{
    std::unique_ptr<stGitBlameRequest> request(static_cast<stGitBlameRequest*>(pThreadParams));
    if (!request || request->wsFile.empty())
        return 0;
    CGitWrapper git;
    wxString repository, inside;
    if (!ReadyGit(git, nullptr, true) ||
        !korta_util::GetGitFileRepositoryPathAndFilePath(request->wsFile, repository, inside))
        return 0;
    // The core learns the file's repository from its status before it blames the file.
    git.InvokeGitStatus(CGitWrapper::gitpath(repository.ToStdWstring()), nullptr);
    auto blames = std::make_shared<PaneBlames>();
    for (int pane = 0; pane < 2; ++pane)
        blames->panes[pane] = BlameOf(git, request->wsFile, request->wsCommits[pane]);
    const int id = request->iSessionId;
    const std::wstring file = request->wsFile;
    vd::CallOnApplication([id, file, blames] { HandBlameToSession(id, file, *blames); });
    return 0;
}

// The record of a blame log request: the file in sAux1, the branch (none: the working tree) in sAux2. Posted on
// with the log's lines in vwsList_, as the frame's blame dialog reads it.
int GitBlameLogThread(void* pThreadParams)
{
    std::unique_ptr<stSendMessageParams> request(static_cast<stSendMessageParams*>(pThreadParams));
    if (!request || request->sAux1.empty())
        return 0;
    CGitWrapper git;
    const std::wstring file = request->sAux1.ToStdWstring();
    wxString repository, inside;
    if (!ReadyGit(git, nullptr, true) || !korta_util::GetGitFileRepositoryPathAndFilePath(file, repository, inside))
        return 0;
    git.InvokeGitStatus(CGitWrapper::gitpath(repository.ToStdWstring()), nullptr);
    auto log = std::make_unique<stSendMessageParams>();
    if (!git.GetGitBlameLog(file, log->vwsList_, request->sAux2.ToStdWstring()))
        return 0;
    log->sAux1 = request->sAux1;
    vd::PostParamsToMainFrame(vdxID_GIT_BLAME_LOG_FINISH, 0, log.release());
    return 0;
}

} // namespace

void InstallGitBlameWorker()
{
    vd::SetThreadBody(kBlameThreadType, &GitInitBlameWrapperThread);
    vd::SetThreadBody(kBlameLogThreadType, &GitBlameLogThread);
}

void StartGitBlameLogThread(const std::wstring& path, const std::wstring& branch)
{
    auto* request = new stSendMessageParams;
    request->sAux1 = path;
    // The panes show the branch as git lists it: a detached HEAD or a rebase under way is a description there,
    // "(HEAD detached at 1a2b3c4)", that git takes as no revision; it stands for HEAD.
    request->sAux2 = vd::RevisionOfCheckedOutBranch(branch);
    if (!StartReportedThread(request, kBlameLogThreadType, L"Error in creating GIT_BLAME_LOG_THREAD thread",
                             L"Unable to Run GIT_BLAME_LOG_THREAD thread"))
        delete request;
}
