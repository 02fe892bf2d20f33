// The main frame's services staging a resolved Git conflict and telling the conflicts pane and repository views, and
// telling the conflicts pane which of its files a merge session has open.
#include "app/ui/StatusBarProgress.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/ReadyGit.h"
#include "app/ui/VeldaneXFrame.h"
#include "config/Config.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/threads/MainThreadCalls.h"
#include "git/GitWrapper.h"
#include "git/ResolvedGitFile.h"
#include "git/ui/GitPanes.h"

namespace {

void FreeRefreshRecord(void* p)
{
    auto* params = static_cast<stPostMessageParams*>(p);
    delete reinterpret_cast<wxString*>(params->lParam);
    delete params;
}

// Fills *pReason (when given) and answers false.
bool Refused(std::wstring* pReason, const std::wstring& reason)
{
    if (pReason)
        *pReason = reason;
    return false;
}

} // namespace

bool MainFrameServices::CanStageGitFile(const std::wstring& path, std::wstring* pReason)
{
    // Without the main frame nothing is staged, so nothing stands in the save's way.
    if (!VeldaneXFrame::Existing())
        return true;
    CGitWrapper git;
    if (!ReadyGit(git, pReason))
        return false;
    std::wstring output, error;
    if (git.InvokeGit(output, {L"rev-parse", L"--is-inside-work-tree"}, path, true, &error, false, false, nullptr,
                      nullptr) != 1 ||
        output.rfind(L"true", 0) != 0) {
        wxString message = wxGetTranslation("The file %filename% is not in a Git work tree.");
        message.Replace("%filename%", path);
        return Refused(pReason, message.ToStdWstring());
    }
    return true;
}

void MainFrameServices::SetGitConflictItemMergeOpened(const std::wstring& path, bool bOpened)
{
    if (VeldaneXFrame* main = VeldaneXFrame::Existing())
        if (auto* pane = dynamic_cast<CVD_WS_GitConflictsPane*>(main->GitPanes().ConflictsPaneIfMade()))
            pane->SetGitConflictItemMergeOpened(path, bOpened);
}

void MainFrameServices::ResetLoaingSession()
{
    if (VeldaneXFrame* main = VeldaneXFrame::Existing())
        vd::CallOnMainThread(*main, [] {
            if (VeldaneXFrame* frame = VeldaneXFrame::Existing())
                frame->GitPanes().SetLoadingSession(nullptr);
        });
}

bool MainFrameServices::MarkGitFileResolved(const std::wstring& path, bool bStartedFromPane, std::wstring* pReason)
{
    VeldaneXFrame* main = VeldaneXFrame::Existing();
    CGitWrapper git;
    if (!main)
        return Refused(pReason, L"");
    if (!ReadyGit(git, pReason))
        return false;
    // The core finds the file's repository through its status of that repository, which a fresh core has yet to
    // read.
    std::wstring top;
    // git gives the top with links resolved; the file is looked for below it under the same spelling.
    const std::wstring folder = wxFileName(path).GetPath().ToStdWstring();
    if (!git.GetGitControlledFolder(folder, &top, nullptr) || git.InvokeGitStatus(top, nullptr) != 1 ||
        !git.OnGitMarkResolved(korta_util::InRealFolder(path).ToStdWstring()))
        return Refused(pReason, wxGetTranslation("Git could not stage the file.").ToStdWstring());
    if (bStartedFromPane) {
        if (CVD_GitPane* pane = main->GitPanes().ConflictsPaneIfMade()) {
            auto* record = new stResolvedGitFile;
            record->sPath = path;
            vd::PostToHandler(pane, vdxWM_GIT_CFILE_DELETE_FROM_LIST, 1, vd::PostedRecord::Data(record));
        }
    }
    vd::PostToMainFrame(vdxWM_GIT_UPDATE_REP_AFTER_MERGE,
                        vd::PostedRecord::Data(new stPostMessageParams{0, reinterpret_cast<std::uint64_t>(
                                                                              new wxString(path))},
                                               &FreeRefreshRecord));
    return true;
}

