// The top-level windows another process shows on the test display, found by the process id the toolkit
// stores on each, closed the way a window manager asks a window to close, and their stacking order; a window
// of the test's own to cover them.
#pragma once

#include <sys/types.h>

#include <vector>

namespace vdtest {

// Processes other than this one that show a window on the display.
std::vector<pid_t> ProcessesWithWindows();
// Asks every shown window of the process to close; false when it shows none.
bool CloseWindowsOf(pid_t pid);
// The owners of the shown top-level windows that carry one, from the bottom of the stack to its top.
std::vector<pid_t> StackingOrder();

// A plain window over the whole screen, raised above every other when made; it carries this process's id.
class CoverWindow {
public:
    CoverWindow();
    ~CoverWindow();
    CoverWindow(const CoverWindow&) = delete;
    CoverWindow& operator=(const CoverWindow&) = delete;

private:
    void* display_ = nullptr;
    unsigned long window_ = 0;
};

} // namespace vdtest
