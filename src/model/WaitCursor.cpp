// A scope guard that asks the main frame for the busy cursor while it lives.
#include "model/WaitCursor.h"

#include "foundation/services/AppServices.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"

namespace korta_util {

namespace {

void PostBusy(std::uint64_t wParam)
{
    auto* params = new stPostMessageParams;
    params->wParam = wParam;
    params->lParam = 0;
    vd::PostToMainFrame(vdxWM_SET_BUSY_CURSOR, vd::PostedRecord::Data(params));
}

} // namespace

CWaitCursor::CWaitCursor() { PostBusy(1); }

CWaitCursor::~CWaitCursor() { PostBusy(0); }

void CWaitCursor::Restore()
{
    if (vd::AppServices* app = vd::GetAppServices())
        app->RestoreMainWindowCursor();
}

} // namespace korta_util
