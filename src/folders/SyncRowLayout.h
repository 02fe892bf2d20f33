// Which controls of a folder session's sync row fit beside each other at the session's width.
#pragma once

namespace vd {

// The widths the row's controls have now, shown or not.
struct SyncRowWidths {
    int rulesCombo = 0, customize = 0, progressText = 0, gauge = 0, start = 0, cancel = 0, syncCheck = 0;
};

struct SyncRowVisibility {
    bool changes = false;       // false: every control keeps its visibility
    bool showStart = false;     // "Start Sync", the gauge and the progress text
    bool showCancel = false;
};

// As the session narrows, "Start Sync" with the gauge and its text go first, then "Cancel Sync"; the
// switch, the rule set and "Customize Rules" always stay. Nothing changes below 60 pixels of session.
SyncRowVisibility PlanSyncRowVisibility(int iSessionWidth, const SyncRowWidths& widths);

} // namespace vd
