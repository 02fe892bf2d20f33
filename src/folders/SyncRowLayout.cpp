// Which controls of the sync row fit at the session's width.
#include "folders/SyncRowLayout.h"

namespace vd {

namespace {

// The room the session's frame keeps around the row.
constexpr int kFrameMargin = 40;

} // namespace

SyncRowVisibility PlanSyncRowVisibility(int iSessionWidth, const SyncRowWidths& w)
{
    SyncRowVisibility plan;
    const int available = iSessionWidth - kFrameMargin;
    if (available <= 19)
        return plan;
    plan.changes = true;
    const int kept = w.rulesCombo + w.customize + w.start + w.syncCheck;
    plan.showStart = available > kept + w.cancel;
    plan.showCancel = available > kept;
    return plan;
}

} // namespace vd
