// The top-level windows another process shows on the test display, found by the process id the toolkit
// stores on each, and closed the way a window manager asks a window to close.
#pragma once

#include <sys/types.h>

#include <vector>

namespace vdtest {

// Processes other than this one that show a window on the display.
std::vector<pid_t> ProcessesWithWindows();
// Asks every shown window of the process to close; false when it shows none.
bool CloseWindowsOf(pid_t pid);

} // namespace vdtest
