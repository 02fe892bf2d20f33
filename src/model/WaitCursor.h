// A scope guard that asks the main frame for the busy cursor while it lives.
#pragma once

namespace korta_util {

// Posts the busy-cursor message with wParam 1 on construction and 0 on destruction. Nesting and
// the cursor itself are the main frame's business; without a main frame the posts go nowhere.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    // Gives the main window its default cursor back at once, busy or not; nothing without windows.
    void Restore();
};

} // namespace korta_util
