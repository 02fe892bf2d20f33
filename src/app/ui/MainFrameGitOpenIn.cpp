// MainFrameGitPanes: a file of the branch browser opened in the desktop's file manager or the sibling editor. A
// worker finds what to open: the working tree's file itself, or for a branch not checked out (or a file no longer
// in the working tree) its version at the branch's newest commit of it, written out by git.
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/VeldaneXFrame.h"

#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/filename.h>

#include "app/SiblingHandOff.h"
#include "app/ui/ReadyGit.h"
#include "app/ui/ReportedThread.h"
#include "foundation/compare/GitVersionRecords.h"
#include "foundation/files/FileTests.h"
#include "foundation/services/MessageParams.h"
#include "foundation/system/ProcessLaunch.h"
#include "foundation/threads/Thread.h"
#include "foundation/ui/ApplicationCalls.h"
#include "git/GitLists.h"
#include "git/GitWrapper.h"
#include "git/ui/GitTreeCtrl.h"

namespace {

constexpr int kOpenInThreadType = 30;

bool IsFile(const std::wstring& path) { return !path.empty() && wxFileName::FileExists(path); }

// The version of the file at the branch's newest commit that touched it; empty when there is none or git failed.
std::wstring ExtractNewestVersion(CGitWrapper& git, const std::wstring& repository, const std::wstring& path,
                                  const std::wstring& branch)
{
    CStringListW lines;
    if (git.GetGitCommitsForFileAndBranch(repository, path, branch, lines) <= 0)
        return {};
    std::vector<stCommitLogItem> commits;
    CGitWrapper::ParseCommitLog(lines, commits);
    for (const stCommitLogItem& commit : commits) {
        if (commit.bWorkingTree_ || commit.wsFullHash_.empty())
            continue;
        std::wstring version;
        return git.GetGitFileAtCommit(repository, path, commit.wsFullHash_, version) == 0 ? version : std::wstring();
    }
    return {};
}

int GitOpenInHVsExplorerThread(void* pParams)
{
    const std::unique_ptr<stSendMessageParams> request(static_cast<stSendMessageParams*>(pParams));
    if (!request || request->vwsList_.size() < 3 || VeldaneXFrame::IsVDxClosed())
        return 0;
    const std::wstring repository = request->vwsList_[0], path = request->vwsList_[1], branch = request->vwsList_[2];
    const int flags = request->iAux1;
    const bool fileManager = (flags & CVD_GitTreeCtrl::kOpenInFileManager) != 0;
    std::wstring target;
    if ((fileManager || !(flags & CVD_GitTreeCtrl::kOpenFromTempRepository)) && request->bAux1 && IsFile(path)) {
        target = path;
    } else {
        CGitWrapper git;
        if (ReadyGit(git, nullptr, true))
            target = ExtractNewestVersion(git, repository, path, branch);
    }
    if (target.empty())
        return 0;
    vd::CallOnApplication([target, fileManager] {
        if (VeldaneXFrame* frame = OpenGitFrame())
            frame->GitPanes().OpenInHVsExplorer(target, fileManager);
    });
    return 0;
}

} // namespace

void MainFrameGitPanes::StartGitOpenIn(const std::wstring& sRepository, const std::wstring& sPath,
                                       const std::wstring& sBranch, int iFlags, bool bWorkingTree)
{
    vd::SetThreadBody(kOpenInThreadType, &GitOpenInHVsExplorerThread);
    auto* request = new stSendMessageParams;
    request->vwsList_ = {sRepository, sPath, sBranch};
    request->iAux1 = iFlags;
    request->bAux1 = bWorkingTree;
    if (!StartReportedThread(request, kOpenInThreadType, L"Error in creating GIT_OPEN_IN_HVs_EXPLORER_THREAD thread",
                             L"Unable to Run GIT_OPEN_IN_HVs_EXPLORER_THREAD thread"))
        delete request;
}

void MainFrameGitPanes::OpenInHVsExplorer(const std::wstring& sTarget, bool bFileManager)
{
    if (bFileManager) {
        // The folder goes to the file manager as its one argument, never through a shell.
        if (!IsFile(sTarget))
            return;
        const wxString folder = wxFileName(sTarget).GetPath();
        korta_util::ShellExecute(&m_frame, L"explore", folder.wc_str(), nullptr, folder.wc_str(), 1);
        return;
    }
    wxArrayString files;
    files.Add(sTarget);
    // Not installed: the sibling-product notice instead.
    CVDx_KortaIntegration::OpenInHarvik(files);
}
