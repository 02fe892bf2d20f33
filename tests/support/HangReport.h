// A test program that runs past its guard prints where each of its threads stands and aborts, so a hang in an
// unattended run leaves its stacks in the test's output rather than only a timeout.
#pragma once

#include <chrono>

namespace vdtest {

// Starts the guard; call once, early in main. The guard is shorter than the test runner's own timeout.
void StartHangReport(std::chrono::seconds guard = std::chrono::seconds(540));

} // namespace vdtest
