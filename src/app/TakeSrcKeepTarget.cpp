// The take-one-side worker: a windowless Git session per request, compared and resolved on the worker.
#include "app/TakeSrcKeepTarget.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "app/CmdLineProcessor.h"
#include "app/StartupSession.h"
#include "app/WindowlessSession.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/GitModeBits.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/threads/Thread.h"
#include "session/CompareJob.h"
#include "session/GitPathKind.h"

namespace {

constexpr int kTakeSrcKeepTargetThreadType = 16;
// Started workers whose body has not returned; the main frame's close waits for them, since each may still tell
// the conflicts pane about its file.
std::atomic<int> g_runningWorkers{0};
} // namespace

stTakeSrcKeepTargetThreadData::stTakeSrcKeepTargetThreadData(std::vector<wxString> commandLine,
                                                             int iGitSpecialCompareMode, std::wstring wsGUID,
                                                             bool tellPane)
    : sCommandLine_(std::move(commandLine)),
      iGitSpecialCompareMode_(iGitSpecialCompareMode),
      wsGUID_(std::move(wsGUID)),
      bTellPane_(tellPane)
{
}

namespace {

// Sets the session up from the words and resolves its conflicted file; the file's name when its kept side was
// written, else empty. The session is gone when this returns.
wxString ResolveConflictedFile(const stTakeSrcKeepTargetThreadData& data, int side)
{
    // A processor of its own: the one of the application serves the window thread's command lines.
    vdCmdLineAppState state;
    CCmdLineProcessor processor(&state);
    processor.ResetCmdLineOptions();
    if (ParseCommandLine(processor, data.sCommandLine_, wxString()) != 0)
        return wxString();
    vdWindowlessOpener opener;
    InitStartupSession(processor, opener, false);
    vdWindowlessSession* session = opener.Session();
    // Only a single-file Git session has a conflicted file to resolve.
    if (!session || session->GetCompareMode() != VD_MODE_GIT || !session->Details()->Git().GetGitSingleFileMode())
        return wxString();
    vdSessionDetails& d = *session->GetSessionDetails();
    d.m_iOutput = 1;
    d.m_bOutResultAppendMode = 1;
    d.m_nOutPutAppendShowModes = 0;
    d.m_nOutPutShowModes = 0;
    session->m_bForbidAnyProgresses = true;
    session->DateFilesOnRefresh(0, 0, 0, 1);
    const int result = session->CompareHere(kNoUserInterface | kOutputModeKept | kFolderDriven,
                                            static_cast<unsigned char>(side));
    if (result != VD_COMPARE_DONE || !session->m_bKeptSideSaved)
        return wxString();
    return d.Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine);
}

} // namespace

int TakeSrcKeepTargetThread(void* pThreadParams)
{
    std::unique_ptr<stTakeSrcKeepTargetThreadData> data(static_cast<stTakeSrcKeepTargetThreadData*>(pThreadParams));
    const int side = data ? data->iGitSpecialCompareMode_ & (VD_GIT_PANE_KEEP_LOCAL | VD_GIT_PANE_KEEP_REMOTE) : 0;
    if (!data || data->sCommandLine_.empty() || side == 0)
        return 0;
    const wxString resolved = ResolveConflictedFile(*data, side);
    if (!resolved.empty() && data->bTellPane_) {
        auto* record = new stResolvedGitFile;
        record->sPath = resolved;
        record->bStaged = false; // the pane stages it, on the window thread
        vd::PostToMainFrame(vdxWM_GIT_CFILE_DELETE_FROM_LIST, vd::PostedRecord::Data(record));
    }
    return 0;
}

bool StartTakeSrcKeepTarget(stTakeSrcKeepTargetThreadData* pData)
{
    std::unique_ptr<stTakeSrcKeepTargetThreadData> data(pData);
    if (!data || (data->iGitSpecialCompareMode_ & (VD_GIT_PANE_KEEP_LOCAL | VD_GIT_PANE_KEEP_REMOTE)) == 0)
        return false;
    static std::once_flag once;
    std::call_once(once, [] {
        vd::SetThreadBody(kTakeSrcKeepTargetThreadType, [](void* p) {
            const int result = TakeSrcKeepTargetThread(p);
            --g_runningWorkers;
            return result;
        });
    });
    // Detached: the worker frees itself and its block when the body ends.
    auto* thread = new vdxThread(data.get(), kTakeSrcKeepTargetThreadType);
    ++g_runningWorkers;
    if (thread->Create() != wxTHREAD_NO_ERROR || thread->Run() != wxTHREAD_NO_ERROR) {
        --g_runningWorkers;
        delete thread;
        return false;
    }
    data.release();
    return true;
}

bool IsTakeSrcKeepTargetRunning() { return g_runningWorkers.load() > 0; }
