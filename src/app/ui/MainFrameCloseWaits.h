// What the main frame waits for while closing: sessions whose worker still runs, and the exit itself.
#pragma once

#include <vector>

#include <wx/timer.h>
#include <wx/weakref.h>

#include "app/ui/VeldaneXFrame.h"

// Polls on the main thread, so that nothing blocks while workers and scans stop.
class VeldaneXFrame::CloseWaits : public wxTimer {
public:
    // How often the frame looks whether what it waits for has stopped.
    static constexpr int kPollMs = 20;

    explicit CloseWaits(VeldaneXFrame* frame) : frame_(frame) {}

    // A closed session kept with its window while its worker may still report to it.
    struct PendingRelease {
        vdOpenSession* session;
        wxWeakRef<wxWindow> window;
    };
    std::vector<PendingRelease> releases;
    // The application closes once no session is busy and no Git scan runs.
    bool closeAppWhenIdle = false;

    void Arm()
    {
        if (!IsRunning())
            Start(kPollMs);
    }
    void Notify() override { frame_->OnCloseWaitTick(); }

private:
    VeldaneXFrame* frame_;
};
