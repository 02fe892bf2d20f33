// The main frame opens as a real top-level window and closes cleanly.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>

#include "app/ui/VeldaneXFrame.h"

TEST(MainFrame, OpensShowsAndCloses)
{
    VeldaneXFrame* frame = VeldaneXFrame::GetInstance();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(VeldaneXFrame::GetInstance(), frame); // one frame only
    frame->Show();
    wxTheApp->Yield(true);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_NE(frame->GetStatusBar(), nullptr);
    frame->Destroy();
    wxTheApp->Yield(true);
    wxTheApp->ProcessIdle(); // runs pending deletions
    EXPECT_EQ(VeldaneXFrame::Existing(), nullptr);
}
