// The main frame as the sessions' host.
#include "app/ui/MainFrameSessionHost.h"

#include <algorithm>
#include <climits>

#include <wx/thread.h>

#include "app/ui/OutputPane.h"
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/MainFrameToolCommands.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/MainFrameRemote.h"
#include "app/ui/MainFrameStatusBar.h"
#include "app/ui/MainFrameFileLoads.h"
#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/VeldaneXFrame.h"
#include "config/Config.h"
#include "duplicates/ui/FindDuplicatesDlg.h"
#include "foundation/threads/MainThreadCalls.h"
#include "git/ui/GitPanes.h"
#include "session/HistoryParams.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionPage.h"
#include "widgets/ui/PathComboSession.h"
#include "foundation/ui/ShownName.h"

namespace {

// The caret shows and hides every half second.
constexpr int kCaretBlinkMillis = 500;

} // namespace

// The history member is built on the configuration store, then filled, and only then is the host
// installed. Sessions reach the history through the installed host, so installing first would let
// one ask while the lists are still unread.
MainFrameSessionHost::MainFrameSessionHost(VeldaneXFrame* frame)
    : m_frame(frame), m_history(*vdConfig::Instance())
{
    m_history.ReadHistory();
    InstallSessionHost(this);
    InstallDropHost(this);
    // The finder turns a session id into that session's path boxes. It captures the frame rather
    // than this host, and gives null for an unknown id, for a page that is no session page and for
    // a page without a session frame.
    InstallPathComboSessionFinder([frame](int iSessionId) -> vdxPathComboSession* {
        auto* page = dynamic_cast<vdSessionPage*>(frame->GetSessionById(iSessionId));
        vdMDIChildFrame* session = page ? page->GetSessionFrame() : nullptr;
        return session ? &session->PathBoxes() : nullptr;
    });
}

MainFrameSessionHost::~MainFrameSessionHost()
{
    // Each host is withdrawn only if it is still this object, so a host installed later by someone
    // else stays in place. The finder below has no such test and is always cleared.
    if (GetSessionHost() == this)
        InstallSessionHost(nullptr);
    if (GetDropHost() == this)
        InstallDropHost(nullptr);
    InstallPathComboSessionFinder(nullptr);
}

void MainFrameSessionHost::WriteToOutput(const std::wstring& text)
{
    // The pane is a window and may be touched on the main thread only, so a worker hands the write
    // over. The lambda holds its own copy of the text and does not depend on the caller's string
    // staying alive.
    if (!wxThread::IsMain()) {
        VeldaneXFrame* frame = m_frame;
        vd::CallOnMainThread(*frame, [frame, text] { frame->DockedPanes().WriteToOutput(text, nullptr, false); });
        return;
    }
    m_frame->DockedPanes().WriteToOutput(text, nullptr, false);
}

void MainFrameSessionHost::PreviewFile(const std::wstring& path, bool bUserAction)
{
    // An empty path is passed on as a null pointer, which keeps "no file" distinct from a file
    // name.
    m_frame->DockedPanes().SetPreviewText(path.empty() ? nullptr : path.c_str(), bUserAction);
}

bool MainFrameSessionHost::IsVDxClosed() const { return VeldaneXFrame::IsVDxClosed(); }

bool MainFrameSessionHost::LoadDroppedItem(int iPane, int iMode, const std::wstring& path)
{
    return m_frame->FileLoads().LoadDroppedItem(iPane, iMode, path);
}

bool MainFrameSessionHost::LoadDroppedFolderFD(const std::wstring& path)
{
    // There may be no Find Duplicates window; the drop is then reported as not taken instead of
    // opening one.
    vdxFindDuplicatesDlg* window = m_frame->ToolCommands().FindDuplicatesWindow();
    return window && window->LoadDroppedFolderFD(wxString(path));
}

bool MainFrameSessionHost::AcceptsDrops() const { return m_frame->FileLoads().AcceptsDrops(); }

std::wstring MainFrameSessionHost::AskRemoteFileName(long windowId, int pane, int mode)
{
    // Same call as OpenRemoteInput except for the last argument, which selects the modal form
    // whose result is the chosen name. The pane number is narrowed to one byte, so it must lie
    // within 0 to 255.
    return m_frame->Remote()
        .VD_FTPOpenFunc(windowId, static_cast<unsigned char>(pane), mode, 0, true)
        .ToStdWstring();
}

void MainFrameSessionHost::OpenRemoteInput(long windowId, int pane, int mode)
{
    m_frame->Remote().VD_FTPOpenFunc(windowId, static_cast<unsigned char>(pane), mode, 0, false);
}

std::wstring MainFrameSessionHost::ActiveBranchName() const
{
    // Asks only for a pane that already exists, so a query for the branch name never creates the
    // branch browser. Without the pane the answer is an empty string.
    const auto* pane = dynamic_cast<const CVD_BranchBrowserPane*>(m_frame->GitPanes().BranchBrowserPaneIfMade());
    return pane ? pane->GetActiveBranchName() : std::wstring();
}

void MainFrameSessionHost::SetGitSessionIcon(int iSessionId, const std::wstring& path)
{
    m_frame->GitPanes().SetGitSessionIcon(iSessionId, path, true);
}

void MainFrameSessionHost::ResetLoaingSession()
{
    // Compares end on workers too; the branch browser hears it on the main thread.
    VeldaneXFrame* frame = m_frame;
    vd::CallOnMainThread(*frame, [frame] { frame->GitPanes().SetLoadingSession(nullptr); });
}

// Starting a wxTimer that already runs restarts it, so the caret gets a full 500 ms before its
// next change.
void MainFrameSessionHost::RestartCaretTimer() { m_frame->m_CursorTimer.Start(kCaretBlinkMillis); }

void MainFrameSessionHost::ShowSelectedText(const std::wstring& text) { m_frame->StatusBar().ShowSelectedText(text); }

void MainFrameSessionHost::UpdateStatusBarOnResult(int iMode)
{
    // The widths were last set while the compare ran, for empty fields.
    m_frame->StatusBar().UpdateStatusBar(0, false);
    // The widths are set after the fields are updated, so that they are set for the finished
    // result.
    m_frame->StatusBar().SetStatusWidthOnMode(iMode, false);
}

void MainFrameSessionHost::SetStatusPaneText(int field, const std::wstring& text)
{
    // A folder session's fields tell rows by their names: shown as the rows show them.
    m_frame->StatusBar().SetPaneText(field, vd::ShownName(text), 0);
}

void MainFrameSessionHost::CallHVWithFiles(const std::vector<std::wstring>& paths)
{
    wxArrayString files;
    for (const std::wstring& path : paths)
        files.Add(path);
    m_frame->ToolCommands().CallHVWithFiles(files);
}

void MainFrameSessionHost::LoadMergeMenu() { m_frame->Menus().LoadMergeMenu(); }

void MainFrameSessionHost::UpdateSessionsWithGlobalRules(int iSessionIDToIgnore)
{
    m_frame->UpdateSessionsWithGlobalRules(iSessionIDToIgnore);
}

bool MainFrameSessionHost::ShowInconsistentLineEndingsDialog(const std::wstring& path, int& mode, std::uint64_t crlf,
                                                             std::uint64_t cr, std::uint64_t lf)
{
    // The frame's dialog takes int counts, so larger ones are held at INT_MAX: 3000000000 arrives
    // as 2147483647, where a plain cast would typically give -1294967296.
    auto count = [](std::uint64_t n) { return static_cast<int>(std::min<std::uint64_t>(n, INT_MAX)); };
    // The mode is filled in whatever the answer; the return value tells only whether it was Yes.
    // The call can block a worker until the user has answered.
    return m_frame->ShowInconsistentLineEndingsDialog(path, mode, count(crlf), count(cr), count(lf)) == wxID_YES;
}

void MainFrameSessionHost::DropFromHistory(const std::vector<std::wstring>& paths)
{
    // The history and the configuration store belong to the window thread: a windowless session closing on its
    // worker has its paths dropped there, so that two such workers never write the store at once.
    if (!wxThread::IsMain()) {
        // The method queues itself with its own copy of the paths; on the second pass IsMain is
        // true and the work below runs.
        m_frame->CallAfter([this, paths] { DropFromHistory(paths); });
        return;
    }
    // The paths are marked first and the store written second, because the write is what leaves
    // them out.
    m_history.AddFilesToRomveFromHistoryList(paths);
    m_history.WriteHistory(false);
}

void MainFrameSessionHost::OnUseHistoryData(stHystoryParams& params)
{
    // The operation type selects the direction: 0 merges the session's list into the history, 1
    // serves the session from it, 2 removes one path or, with bClearAll, more. Other values do
    // nothing.
    switch (params.btOperationType) {
    case 0:
        m_history.SetHistoryDataFromSession(params.btFrameNum, params.bDir, params.pListToUse, params.bResetCombo,
                                            params.sArcFiles);
        // Stored whole at once: the merge alone leaves the store holding only this session's paths.
        m_history.WriteHistory(false);
        break;
    case 1: m_history.GetHistoryDataToSession(params.btFrameNum, params.bDir, params.pListToUse); break;
    case 2: m_history.RemoveFromHistory(params.btFrameNum, params.bDir, params.sPathToDelete, params.bClearAll); break;
    default: break;
    }
}

void MainFrameSessionHost::RefreshCompareFromThread(std::unique_ptr<stRCFromThread> request)
{
    if (!request)
        return;
    VeldaneXFrame* frame = m_frame;
    // A lambda that owns a unique_ptr cannot be copied, and a queued call may need to be. Shared
    // ownership keeps the lambda copyable, and the request is freed with its last copy.
    std::shared_ptr<const stRCFromThread> queued(std::move(request));
    vd::CallOnMainThread(*frame, [frame, queued] {
        wxAuiNotebook* book = frame->GetNotebook();
        // The session pointer in the request is only compared with those of the open pages, never
        // followed, so a request for a session that has left the notebook finds no match and is
        // dropped. The cast compares both sides as the same base type.
        for (size_t i = 0; book && i < book->GetPageCount(); ++i)
            if (auto* page = dynamic_cast<vdSessionPage*>(book->GetPage(i)))
                if (vdMDIChildFrame* session = page->GetSessionFrame();
                    session && static_cast<vdCompareSession*>(session) == queued->pSession) {
                    // Run through the page's own frame pointer, and at most once: the search ends
                    // with the first match.
                    session->RunRefreshRequest(*queued);
                    return;
                }
    });
}
