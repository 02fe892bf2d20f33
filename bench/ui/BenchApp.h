// The bench tools' application: the program as `vdx FILE...` starts it, with the session on top and an idle hook
// from which a tool takes its measure.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

#include <wx/event.h>

#include "app/ui/VeldaneXApp.h"
#include "app/ui/VeldaneXFrame.h"
#include "session/ui/MDIChildFrame.h"
#include "session/ui/SessionPage.h"

namespace vdbench {

// Wall clock seconds since the epoch: a tool's first paint is compared with its starting script's own clock.
inline double EpochSeconds()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The median of timed samples in seconds, in milliseconds.
inline double MedianMs(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2] * 1000.0;
}

class BenchApp : public VeldaneXApp {
public:
    bool OnInit() override
    {
        if (!VeldaneXApp::OnInit())
            return false;
        Bind(wxEVT_IDLE, &BenchApp::OnIdle, this);
        return true;
    }

protected:
    virtual void OnIdle(wxIdleEvent& event) = 0;
    // The text session on top, once its window is there.
    vdMDIChildFrame* Session() const
    {
        VeldaneXFrame* main = GetMainWindow();
        vdOpenSession* open = main ? main->GetActiveSession() : nullptr;
        auto* page = open ? dynamic_cast<vdSessionPage*>(main->GetSessionWindow(open)) : nullptr;
        return page ? page->GetSessionFrame() : nullptr;
    }
};

} // namespace vdbench
