// The main window's placement: the user's size and position come back at the next start, and a stored
// placement that no longer fits the screen is brought back onto it.
#include "MainFrameFixture.h"

#include <wx/display.h>

#include "config/Config.h"

namespace vdtest {
namespace {

class MainFramePlacementTest : public MainFrameTest {
protected:
    bool CloseFrame()
    {
        frame_->Close(false);
        const bool gone = PumpUntil([] { return VeldaneXFrame::Existing() == nullptr; });
        if (gone)
            frame_ = nullptr;
        return gone;
    }
    static wxRect WorkArea() { return wxDisplay(0u).GetClientArea(); }
};

TEST_F(MainFramePlacementTest, ExitAndRestartKeepTheSizeAndPosition)
{
    StartFrame();
    const wxRect chosen(40, 30, 1100, 760);
    frame_->SetSize(chosen);
    ASSERT_TRUE(PumpUntil([&] { return frame_->GetSize() == chosen.GetSize(); }));
    // Followed while the window is used, not only at exit.
    EXPECT_EQ(vdConfig::Instance()->winRc().GetSize(), chosen.GetSize());
    ASSERT_TRUE(CloseFrame());

    // A fresh store reads the placement from disk and the next start opens the window with it.
    vdConfig::Cleanup();
    StartFrame();
    PumpUntil([&] { return frame_->GetSize() == chosen.GetSize(); });
    EXPECT_EQ(frame_->GetSize(), chosen.GetSize());
    EXPECT_EQ(frame_->GetPosition(), chosen.GetPosition());
}

TEST_F(MainFramePlacementTest, APlacementOffTheScreenOrTooLargeIsBroughtOntoIt)
{
    const wxRect area = WorkArea();
    struct Row {
        const char* name;
        wxRect stored;
    };
    const Row rows[] = {
        {"nothing stored yet", wxRect(-1, -1, -1, -1)},
        {"on a display that is gone", wxRect(area.GetRight() + 2000, 100, 1100, 760)},
        {"larger than the screen", wxRect(0, 0, area.width + 600, area.height + 400)},
    };
    for (const Row& row : rows) {
        vdConfig::Instance()->SetwinRc(row.stored);
        StartFrame();
        const wxRect placed = frame_->GetScreenRect();
        EXPECT_TRUE(area.Contains(placed)) << row.name;
        EXPECT_GE(placed.width, std::min(1000, area.width)) << row.name;
        EXPECT_GE(placed.height, std::min(700, area.height)) << row.name;
        // The corrected placement is what is stored from now on.
        EXPECT_EQ(vdConfig::Instance()->winRc(), placed) << row.name;
        DestroyFrame();
    }
}

TEST_F(MainFramePlacementTest, TheFirstStartTakesThreeQuartersOfTheScreenCentred)
{
    // Nothing stored: an eighth of the work area off its top left corner, six eighths of it in size, no
    // narrower than the least width.
    const wxRect area = WorkArea();
    vdConfig::Instance()->SetwinRc(wxRect(-1, -1, -1, -1));
    StartFrame();
    const wxRect expected(area.width / 8, area.height / 8, std::max(6 * area.width / 8, std::min(1000, area.width)),
                          6 * area.height / 8);
    EXPECT_EQ(frame_->GetScreenRect(), expected);
}

} // namespace
} // namespace vdtest
