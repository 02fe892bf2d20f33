// The application services as the windowed program runs them: level requests arrive on the main thread.
#pragma once

#include "foundation/services/AppServices.h"

namespace vd {

class WindowAppServices : public AppServices {
public:
    // Queues the main frame's activation-level request to the main thread, as the frame's own
    // handler would receive it; without a running application it is applied at once.
    void PostSetDisableOnActivate(int level, int limit) override;
    // Sets the top window's cursor to the default one; from a worker it is done on the main thread.
    void RestoreMainWindowCursor() override;
};

} // namespace vd
