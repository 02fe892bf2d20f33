// The scope guard that keeps the main frame's activation work off while a modal window or child process runs.
#pragma once

namespace korta_util {

// Holds the main frame's activation level at 1 for its scope (never lowering a higher level that
// another user set). With an unload delay the release arrives as a request on the main thread that
// long after the scope ended, so the focus coming back does not start the file-change check.
class CVDOnActivateDisabler {
public:
    explicit CVDOnActivateDisabler(int iUnloadDelay = 0);
    ~CVDOnActivateDisabler();
    CVDOnActivateDisabler(const CVDOnActivateDisabler&) = delete;
    CVDOnActivateDisabler& operator=(const CVDOnActivateDisabler&) = delete;

    int m_iUnloadDelay = 0; // milliseconds to wait before the activation work is allowed again
};

} // namespace korta_util
