// The application services as the windowed program runs them: level requests arrive on the main thread.
#pragma once

#include <memory>

#include "foundation/services/AppServices.h"

class wxEvtHandler;
class wxTimer;

namespace vd {

class WindowAppServices : public AppServices {
public:
    WindowAppServices();
    ~WindowAppServices() override;
    // Queues the main frame's activation-level request to the main thread, as the frame's own
    // handler would receive it, after a delay on a timer there; without a running application it is
    // applied at once.
    void PostSetDisableOnActivate(int level, int limit, int delayMs = 0) override;
    // Sets the top window's cursor to the default one; from a worker it is done on the main thread.
    void RestoreMainWindowCursor() override;

private:
    // Starts (or starts again) the timer of a delayed request; on the main thread.
    void DelayRequest(int level, int limit, int delayMs);

    // Carries the requests queued to the main thread; its pending calls go with it, so none runs on services
    // already gone.
    std::unique_ptr<wxEvtHandler> queue_;
    std::unique_ptr<wxTimer> delayTimer_; // made on the main thread at the first delayed request
    int delayedLevel_ = 0, delayedLimit_ = 0;
};

} // namespace vd
