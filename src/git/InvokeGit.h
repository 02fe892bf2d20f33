// Handing one Git command from a worker thread to the main thread, which runs it, and waiting for the result.
#pragma once

#include <atomic>
#include <string>

#include "foundation/text/StringList.h"

class wxProcess;

// One Git invocation; the main frame's handler runs it and then sets bProcessed_.
struct stInvokeGitParams {
    std::atomic<bool> bProcessed_{false};
    // Set when no handler took the request (no main frame): the caller stops waiting.
    std::atomic<bool> bAbandoned_{false};
    bool bAddNL_ = false;
    bool bAsync_ = false;
    bool bFromThread_ = false;
    wxProcess* pProcess_ = nullptr;
    void* pThread_ = nullptr;
    CStringListW awsOut_;
    std::vector<std::string> aasOut_;
    CStringListW awsErrors_;
    long lPid_ = 0;
    std::wstring wsCommand_;
    std::wstring wsDebug_;
    long long llTime_ = 0;     // local time in milliseconds when handed over
    void* pAbortableWnd_ = nullptr;
};

namespace korta_util {

// Queues the request to the main frame and blocks until it is processed; returns at once when no main
// frame takes it. Never call it on the main thread. Always 1.
int UseGitApp(stInvokeGitParams& params);

} // namespace korta_util
