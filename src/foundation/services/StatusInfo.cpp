// Posting status-bar and sync progress records to the main frame for the session on top.
#include "foundation/services/StatusInfo.h"

#include <atomic>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/SessionContext.h"

namespace {

// The order of the last status-bar message posted.
std::atomic<std::uint64_t> g_lastStatusPost{0};

} // namespace

void vdxPostPrgrsMessage(const STATUSINFO& statusInfo, bool bForceToSendSyncMessage)
{
    vd::AppServices* app = vd::GetAppServices();
    if (!app)
        return;
    // Posted while the session is held on top, so the message never names a closed session.
    app->WithActiveSession([&](vd::SessionContext* session) {
        if (!session || !session->HasSessionDetails())
            return;
        const bool sync = bForceToSendSyncMessage ||
                          (statusInfo.iCompareMode == VD_MODE_FOLDER_SYNC && session->IsFolderSyncRunning());
        auto* copy = new STATUSINFO(statusInfo);
        copy->nSessionID = session->GetSessionId();
        if (!sync)
            copy->nPostOrder = ++g_lastStatusPost;
        vd::PostToMainFrame(sync ? vdxEVT_SYNC_PRGRS_UPDATE : vdxEVT_WM_STATUS_BAR_WRITE,
                            vd::PostedRecord::Object(copy));
    });
}

bool IsSupersededStatusPost(const STATUSINFO& statusInfo)
{
    return statusInfo.nPostOrder != 0 && statusInfo.nPostOrder < g_lastStatusPost.load();
}
