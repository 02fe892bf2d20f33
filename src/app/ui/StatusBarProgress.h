// The application services as the main frame runs them: the progress gauge is hidden on the main thread, and the
// sessions open are the main frame's tabs.
#pragma once

#include "foundation/ui/WindowAppServices.h"

class MainFrameServices : public vd::WindowAppServices {
public:
    // Hides the main frame's gauge on the main thread; nothing while there is no frame or gauge.
    void HideProgressGauge() override;
    int OpenSessionCount() const override;
    // The main frame's stop of its active session, on the main thread; nothing while there is no frame.
    void OnStop() override;
};
