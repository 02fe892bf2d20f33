// MainFrameGitPanes: a file clicked in the branch browser in review mode. A worker asks git for the file's state and
// writes its version at the branch and its working copy to temporary files; the main frame then hands the two to the
// review session, which is reused from one review to the next and turns into a table, binary or text session as the
// file asks, or opens one when there is none.
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/VeldaneXFrame.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/intl.h>

#include "app/CmdLinePaths.h"
#include "app/ui/ReadyGit.h"
#include "app/ui/ReportedThread.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/GitModeBits.h"
#include "foundation/compare/GitVersionRecords.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/PostedParams.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/Prompt.h"
#include "foundation/threads/Thread.h"
#include "foundation/ui/ApplicationCalls.h"
#include "git/GitLists.h"
#include "git/GitStatusCode.h"
#include "git/GitWrapper.h"
#include "git/ui/GitPanes.h"
#include "git/ui/GitTreeCtrl.h"
#include "session/GitPathKind.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionPage.h"

namespace {

// The click worker of the branch browser.
constexpr int kReviewLoadThreadType = 28;
// The versions' kind as the review load is told it.
constexpr unsigned char kTextVersions = 1;
constexpr unsigned char kBinaryVersions = 2;
// The overlay of a file added to the index and never committed, and of untracked and ignored files.
constexpr int kOverlayAddedOnly = 4;
constexpr int kOverlayUntracked = 2;
constexpr int kOverlayIgnored = 5;
// What GetNonTXTType calls a spreadsheet.
constexpr unsigned short kSpreadsheetKind = 2;
// A review is a diff of the file's versions asked for from a pane: its sessions are captioned "Git review".
constexpr int kReviewSpecialMode = VD_GIT_SPECIAL_DIFF | VD_GIT_SPECIAL_REVIEW | VD_GIT_SPECIAL_FROM_PANE;
constexpr unsigned kReviewCreationFlags = VD_GIT_CREATE_DIFF | VD_GIT_CREATE_REVIEW | VD_GIT_CREATE_FROM_PANE;

std::atomic<int> g_reviewLoads{0};

struct stReviewLoadRequest {
    std::wstring repository, path, branch;
    CFileExtensions* extensions = nullptr;
};

void RemoveVersion(const std::wstring& path)
{
    std::error_code ec;
    if (!path.empty())
        std::filesystem::remove(std::filesystem::path(wxString(path).utf8_string()), ec);
}

int ReviewLoadThread(void* pThreadParams)
{
    const std::unique_ptr<stReviewLoadRequest> request(static_cast<stReviewLoadRequest*>(pThreadParams));
    struct Counted {
        ~Counted() { --g_reviewLoads; }
    } counted;
    if (!request)
        return 0;
    CGitWrapper git;
    if (!ReadyGit(git, nullptr, true))
        return 0;
    git.InvokeGitStatus(CGitWrapper::gitpath(request->repository), nullptr);
    tagStatusCode status{};
    if (!git.GitControlled(nullptr, request->path, &status, nullptr, nullptr, nullptr, false, false, false, false,
                           false))
        return 0;
    int state = -1;
    const int overlay =
        korta_util::GitIconToOvrlIcon(vdgit::GetGitItemIcon(vdgit::GitStatus(status, false), 0, 0), &state);
    if (overlay == kOverlayAddedOnly) {
        vd::CallOnApplication([] {
            vd::GetPrompt().MessageBox(wxGetTranslation("Files must be committed to the repository before "
                                                        "they can be compared in review mode.")
                                           .ToStdWstring(),
                                       wxGetTranslation("Veldane").ToStdWstring(), wxOK | wxICON_INFORMATION);
        });
        return 0;
    }
    if (overlay == kOverlayUntracked || overlay == kOverlayIgnored)
        return 0;
    std::wstring first, second;
    if (git.GetGitDiffForFilesAndCommit(request->repository, request->path, request->branch, GitWorkingTreeRevision(),
                                        first, second, -1, true, false, false) != 0)
        return 0;
    const unsigned char kind = IsTextInput(second, request->extensions) ? kTextVersions : kBinaryVersions;
    auto* strings = new std::vector<std::wstring>{request->repository,   request->path, request->branch, first, second,
                                                  std::to_wstring(state)};
    if (!vd::PostParamsToMainFrame(vdxWM_GIT_LOAD_REVIEW_MODE, kind, strings)) {
        RemoveVersion(first);
        RemoveVersion(second);
    }
    return 0;
}

// The mode a review of the file takes in a session of mode iCurrent: a spreadsheet compares as tables, a binary file as
// bytes, anything else as Git text; a binary session keeps a spreadsheet's bytes.
int ReviewModeFor(int iCurrent, bool bSpreadsheet, bool bBinary)
{
    if (korta_util::IsBSModes(iCurrent) && bBinary)
        return iCurrent;
    if (bSpreadsheet)
        return VD_MODE_TABLE;
    return bBinary ? VD_MODE_BINARY_FAST : VD_MODE_GIT;
}

bool InMode(int iCurrent, int iTarget)
{
    return iCurrent == iTarget || (korta_util::IsBSModes(iCurrent) && korta_util::IsBSModes(iTarget));
}

} // namespace

void InstallGitReviewLoadWorker() { vd::SetThreadBody(kReviewLoadThreadType, &ReviewLoadThread); }

bool IsGitReviewLoadRunning() { return g_reviewLoads.load() > 0; }

vdMDIChildFrame* MainFrameGitPanes::FindGitReviewSession(bool bGitOnlySession) const
{
    vdMDIChildFrame* found = nullptr;
    m_frame.ForEachSessionFromLast([&](vdMDIChildFrame& s) {
        const vdSessionDetails* d = s.GetSessionDetails();
        if (s.m_bSessionClosed || !d || !d->Git().GetGitReviewMode())
            return;
        if (!bGitOnlySession || s.IsGitMode(0))
            found = &s;
    });
    return found;
}

void MainFrameGitPanes::StartGitReviewLoad(const std::wstring& sRepository, const std::wstring& sPath,
                                           const std::wstring& sBranch)
{
    if (sRepository.empty() || sPath.empty() || sBranch.empty())
        return;
    // A review session showing the file already is the review.
    if (vdMDIChildFrame* shown = FindGitReviewSession(false);
        shown && shown->GetSessionDetails()->Git().GetGitFilePath(vd::GitPathKind::Review) == sPath)
        return;
    auto* request = new stReviewLoadRequest{sRepository, sPath, sBranch, m_frame.m_pExtensions};
    ++g_reviewLoads;
    if (StartReportedThread(request, kReviewLoadThreadType, L"Error in creating GIT_TREE_CTRL_LB_DOWN_THREAD thread",
                            L"Unable to Run GIT_TREE_CTRL_LB_DOWN_THREAD thread"))
        return;
    --g_reviewLoads;
    delete request;
}

void MainFrameGitPanes::SetLoadingSession(const vdMDIChildFrame* session)
{
    if (auto* browser = dynamic_cast<CVD_BranchBrowserPane*>(m_pGitBranchBrowserPane))
        browser->GetBranchTree()->OnGitTreeSetLoadingSession(session ? 1 : 0, reinterpret_cast<std::intptr_t>(session));
}

void MainFrameGitPanes::OnGitLoadReviewMode(wxCommandEvent& event)
{
    const std::unique_ptr<stPostMessageParams> posted(static_cast<stPostMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!posted)
        return;
    const std::unique_ptr<std::vector<std::wstring>> strings(
        reinterpret_cast<std::vector<std::wstring>*>(static_cast<std::uintptr_t>(posted->lParam)));
    if (!strings)
        return;
    const auto at = [&](std::size_t i) { return i < strings->size() ? (*strings)[i] : std::wstring(); };
    stGitSearchData record;
    record.wsRepostiory_ = at(0);
    record.wsFilePath_ = at(1);
    record.wsBranch1_ = at(2);
    record.wsCommit1_ = at(3);
    record.wsCommit2_ = at(4);
    record.iStatusIcon_ = at(5).empty() ? -1 : static_cast<int>(wcstol(at(5).c_str(), nullptr, 10));
    record.iSessionIdToUse_ = -1;
    record.bRefreshMode_ = true;
    const auto type = static_cast<unsigned char>(posted->wParam & 0xFF);
    if (record.wsRepostiory_.empty() || m_frame.IsVDxClosed()) {
        RemoveVersion(record.wsCommit1_);
        RemoveVersion(record.wsCommit2_);
        return;
    }
    vdMDIChildFrame* session = FindGitReviewSession(true);
    if (!session)
        session = FindGitReviewSession(false);
    if (!session || !session->GetSessionDetails()) {
        StartGitReviewCompare(record, type);
        return;
    }
    SetLoadingSession(session);
    const bool spreadsheet = vdSessionDetails::GetNonTXTType(record.wsFilePath_) == kSpreadsheetKind;
    const int current = session->GetCompareMode();
    const int target = ReviewModeFor(current, spreadsheet, type == kBinaryVersions);
    if (!InMode(current, target) && !SwitchReviewSession(*session, target)) {
        // The session would not turn (a compare runs, or the user kept its changes): the review opens anew.
        StartGitReviewCompare(record, type);
        return;
    }
    record.iSessionIdToUse_ = session->GetSessionId();
    if (record.iStatusIcon_ >= 0)
        session->View<vdGitView>().ShowReviewFileStatus(record.iStatusIcon_);
    HandReviewToSession(*session, record, type);
    SetGitSessionIcon(session->GetSessionId(), record.wsFilePath_, true);
}

bool MainFrameGitPanes::SwitchReviewSession(vdMDIChildFrame& session, int iMode)
{
    if (!session.TryToReOpenSession(iMode, session.GetCompareMode(), kReviewCreationFlags))
        return false;
    vdSessionDetails* d = session.GetSessionDetails();
    if (!d)
        return false;
    d->Git().SetGitReviewMode(true);
    if (wxWindow* page = session.GetParent())
        m_frame.SessionNotebook().SetSessionTabImage(page, iMode);
    session.UpdateTabCaption(false);
    session.Layout();
    if (m_frame.GetActiveSessionFrame() == &session)
        m_frame.Menus().UpdateActiveSessionMenus();
    return true;
}

void MainFrameGitPanes::StartGitReviewCompare(const stGitSearchData& gitSearchData, unsigned char btFileType)
{
    if (gitSearchData.wsRepostiory_.empty() || gitSearchData.wsFilePath_.empty() || gitSearchData.wsBranch1_.empty())
        return;
    const bool spreadsheet = vdSessionDetails::GetNonTXTType(gitSearchData.wsFilePath_) == kSpreadsheetKind;
    const int mode = ReviewModeFor(VD_MODE_NONE, spreadsheet, btFileType == kBinaryVersions);
    vdOpenSession* opened = nullptr;
    // The file's state (changed, clean, conflicted) is the picture on the review bar.
    m_frame.NewSessionMode(mode, -1, kReviewCreationFlags, &opened, gitSearchData.iStatusIcon_);
    auto* page = dynamic_cast<vdSessionPage*>(opened);
    vdMDIChildFrame* session = page ? page->GetSessionFrame() : nullptr;
    if (!session) {
        RemoveVersion(gitSearchData.wsCommit1_);
        RemoveVersion(gitSearchData.wsCommit2_);
        return;
    }
    SetLoadingSession(session);
    session->InitSession(true, kReviewSpecialMode, gitSearchData.wsFilePath_.c_str(), false, false);
    // Handed once the session has finished its set-up, as its own review request would be.
    auto* request = new stGitSearchData(gitSearchData);
    request->iSessionIdToUse_ = session->GetSessionId();
    wxCommandEvent review(vdxWM_GIT_REVIEW_COMPARE);
    review.SetInt(btFileType);
    review.SetClientData(request);
    m_frame.GetEventHandler()->AddPendingEvent(review);
    SetGitSessionIcon(session->GetSessionId(), gitSearchData.wsFilePath_, true);
}
