// Bringing a window to the front raises it, whatever the stacking flags say; no window is no call.
#include <gtest/gtest.h>

#include <wx/frame.h>

#include "foundation/system/ProcessLaunch.h"

namespace {

class CountingFrame : public wxFrame {
public:
    CountingFrame() : wxFrame(nullptr, wxID_ANY, "stacking") {}
    void Raise() override
    {
        ++raised;
        wxFrame::Raise();
    }
    int raised = 0;
};

} // namespace

TEST(WindowStacking, BringToFrontRaisesTheWindowForEveryFlagSet)
{
    auto* frame = new CountingFrame;
    frame->Show();
    int calls = 0;
    for (int flags = 0; flags < 16; ++flags) {
        korta_util::KORTA_BringToFront(frame, flags & 1, flags & 2, flags & 4, flags & 8);
        EXPECT_EQ(frame->raised, ++calls) << "flags " << flags;
    }
    korta_util::KORTA_BringToFront(nullptr, true, true, true, true);
    EXPECT_EQ(frame->raised, calls);
    frame->Destroy();
}
