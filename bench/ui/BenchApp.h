// The bench tools' application: the program as `vdx FILE...` starts it, with the session on top and an idle hook
// from which a tool takes its measure.
#pragma once

#include <wx/event.h>

#include "app/ui/VeldaneXApp.h"
#include "app/ui/VeldaneXFrame.h"
#include "session/ui/MDIChildFrame.h"
#include "session/ui/SessionPage.h"

namespace vdbench {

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
