// Git commands from worker threads: queued to the main frame, waited for by polling.
#include "git/InvokeGit.h"

#include <wx/datetime.h>

#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/system/ProcessLaunch.h"

namespace korta_util {

namespace {

// The request belongs to the waiting caller: a sink that drops it only marks it abandoned.
void MarkAbandoned(void* record)
{
    static_cast<stInvokeGitParams*>(record)->bAbandoned_ = true;
}

} // namespace

int UseGitApp(stInvokeGitParams& params)
{
    params.bProcessed_ = false;
    params.bAbandoned_ = false;
    params.llTime_ = wxDateTime::UNow().GetValue().GetValue();
    if (!vd::PostToMainFrame(vdxWM_GIT_INVOKE_GIT, vd::PostedRecord::Data(&params, &MarkAbandoned)))
        return 1;
    CVDxPrcessInWhile wait(L"UseGitApp no executed");
    while (!params.bProcessed_ && !params.bAbandoned_)
        wait.ProcessInWhile(true, true, false);
    return 1;
}

} // namespace korta_util
