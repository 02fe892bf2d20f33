// A real main frame in a private home, with test sessions, for the main-frame tests.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include <wx/app.h>
#include <wx/utils.h>

#include "app/ui/StatusBarProgress.h"
#include "app/ui/VeldaneXFrame.h"
#include "config/Config.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageSink.h"
#include "foundation/ui/WindowMessageSink.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "support/TempHome.h"
#include "TestSessionFrame.h"

namespace vdtest {

class MainFrameTest : public testing::Test {
protected:
    MainFrameTest();
    ~MainFrameTest() override;

    // Builds the frame as start-up does and shows it.
    VeldaneXFrame* StartFrame();
    // The side panes docked beside the sessions, as a stored layout may have them; a first start keeps them in
    // their side bars.
    void DockSidePanes()
    {
        for (const char* pane : {"Places & Sessions", "Output Window", "Legend & Filters"})
            frame_->GetAuiManager()->SetAutoHide(pane, false);
        Pump();
    }
    void DestroyFrame();
    static void Pump()
    {
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
        wxTheApp->Yield(true);
    }
    // Runs the event loop until the condition holds or a minute passed: the compares the tests wait for take a
    // few seconds of their own on a loaded machine, and a condition that holds returns at once.
    static bool PumpUntil(const std::function<bool()>& done);
    // Runs the event loop until what was queued for the frame before the call has run (a marker queued behind it
    // has run), then once more: for checks that something queued did not happen, which PumpUntil could only
    // wait out. False when the marker never ran (the frame went first).
    bool Settle();
    // A save writes on a worker of its session: its report is in place, or its failure told, once the session
    // on top has ended it.
    bool WaitForReport();
    void Command(int id, int integer = 0)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetInt(integer);
        frame_->GetEventHandler()->ProcessEvent(event);
        Pump();
    }
    // Save As through the file chooser, `typed` into it and the replace question answered with `answer`: the
    // chooser came up once, and the question, asked once before anything was written, ends with `askedEnd`.
    // With `failedEnd`, the write then fails and one more message, which ends with it, tells so.
    void SaveAsAnswering(const wxString& typed, int answer, const std::wstring& askedEnd,
                         const std::wstring& failedEnd = {});
    // A click on the close button of the tab at `page`, as the notebook reports it.
    void PressTabCloseButton(int page);
    TestSessionFrame* Session(int page) const
    {
        return dynamic_cast<TestSessionFrame*>(frame_->GetNotebook()->GetPage(page));
    }
    TestSessionFrame* Open(int mode, const wxString& file1 = {}, const wxString& file2 = {});

    TempHome home_;
    MainFrameServices services_;
    VeldaneXFrame* frame_ = nullptr;
};

} // namespace vdtest
