// The busy-cursor guard gives the real main window its default cursor back, from the main thread or a worker.
#include <gtest/gtest.h>

#include <thread>

#include <wx/app.h>
#include <wx/cursor.h>
#include <wx/frame.h>

#include "foundation/ui/WindowAppServices.h"
#include "model/WaitCursor.h"

namespace {

class WaitCursorRestore : public testing::Test {
protected:
    WaitCursorRestore()
    {
        vd::InstallAppServices(&services_);
        frame_ = new wxFrame(nullptr, wxID_ANY, "main");
        wxTheApp->SetTopWindow(frame_);
        frame_->Show();
        frame_->SetCursor(wxCursor(wxCURSOR_WAIT));
    }
    ~WaitCursorRestore() override
    {
        frame_->Destroy();
        wxTheApp->Yield(true);
        vd::InstallAppServices(nullptr);
    }

    vd::WindowAppServices services_;
    wxFrame* frame_ = nullptr;
};

TEST_F(WaitCursorRestore, OnTheMainThread)
{
    ASSERT_TRUE(frame_->GetCursor().IsOk());
    korta_util::CWaitCursor guard;
    guard.Restore();
    EXPECT_FALSE(frame_->GetCursor().IsOk()); // the default cursor
}

TEST_F(WaitCursorRestore, FromAWorkerOnceTheMainThreadRuns)
{
    std::thread worker([] {
        korta_util::CWaitCursor guard;
        guard.Restore();
    });
    worker.join();
    EXPECT_TRUE(frame_->GetCursor().IsOk()); // a worker never touches the window itself
    wxTheApp->Yield(true);
    wxTheApp->ProcessPendingEvents();
    EXPECT_FALSE(frame_->GetCursor().IsOk());
}

TEST_F(WaitCursorRestore, NothingWithoutServices)
{
    vd::InstallAppServices(nullptr);
    korta_util::CWaitCursor guard;
    guard.Restore();
    EXPECT_TRUE(frame_->GetCursor().IsOk());
}

} // namespace
