// The toolbars hidden at a settled start are made after the first paint: whatever the user does first after it
// (show one, show all, close and so store the layout) finds them made, docked where the saved layout had them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>

#include "app/ui/MainFrameStartPage.h"
#include "app/ui/MainFrameMenus.h"
#include "MainFrameFixture.h"
#include "app/ui/ToolbarManager.h"
#include "commands/CommandIds.h"
#include "config/Config.h"

namespace vdtest {
namespace {

class WaitingToolbars : public MainFrameTest {
protected:
    wxAuiPaneInfo& Pane(const char* name) const { return frame_->GetAuiManager()->GetPane(name); }
    size_t ToolCount(const char* name) const
    {
        auto* bar = dynamic_cast<wxAuiToolBar*>(Pane(name).window);
        return bar ? bar->GetToolCount() : 0;
    }

    // A first start, the Display bar docked left in a layer of its own yet hidden, closed: the layout it stored.
    wxString StoreLayoutWithDisplayAside()
    {
        StartFrame();
        Pane("Display").Left().Layer(3).Row(1).Hide();
        frame_->GetAuiManager()->Update();
        frame_->Close(true);
        Pump();
        frame_ = nullptr;
        return vdConfig::Instance()->framesPerNew();
    }

    // A settled start that runs `first` as the first event after the main toolbar's first paint, then pumps until
    // `done`.
    void StartAndRunFirst(const std::function<void()>& first, const std::function<bool()>& done)
    {
        frame_ = VeldaneXFrame::GetInstance();
        ASSERT_TRUE(frame_->GetToolbarManager()->HasWaitingToolbars()) << "nothing waits: the case tests nothing";
        ASSERT_FALSE(Pane("Display").IsOk());
        wxWindow* main = Pane("Main").window;
        ASSERT_NE(main, nullptr);
        // Outlives this call: the bar keeps the handler.
        auto posted = std::make_shared<bool>(false);
        VeldaneXFrame* frame = frame_;
        main->Bind(wxEVT_PAINT, [posted, frame, first](wxPaintEvent& event) {
            event.Skip();
            if (!std::exchange(*posted, true))
                frame->CallAfter(first);
        });
        frame_->Show();
        frame_->SetAppStarted();
        frame_->StartPage().CheckNewSessionOption();
        ASSERT_TRUE(PumpUntil([&] { return *posted && done(); }));
    }
};

TEST_F(WaitingToolbars, TheFirstShowAfterThePaintFindsTheBarMadeWhereTheSavedLayoutDocksIt)
{
    StoreLayoutWithDisplayAside();
    struct Case {
        const char* name;
        int command;
        bool mergeShown;
    };
    const Case cases[] = {
        {"the View menu's item", MainFrameMenus::kFirstToolbarId + 2, false},
        {"show all", ID_CFGMENU_SHOWALL, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool ran = false;
        bool shownAtOnce = false;
        StartAndRunFirst(
            [&] {
                // Handled without any idle time after it, which would make the bars anyway.
                wxCommandEvent event(wxEVT_MENU, c.command);
                frame_->GetEventHandler()->ProcessEvent(event);
                shownAtOnce = Pane("Display").IsOk() && Pane("Display").IsShown();
                ran = true;
            },
            [&] { return ran; });
        EXPECT_TRUE(shownAtOnce);
        ASSERT_TRUE(Pane("Display").IsOk());
        EXPECT_TRUE(Pane("Display").IsShown());
        EXPECT_EQ(Pane("Display").dock_direction, wxAUI_DOCK_LEFT) << "the saved layout's place";
        EXPECT_EQ(Pane("Display").dock_layer, 3);
        EXPECT_EQ(Pane("Display").dock_row, 1);
        EXPECT_EQ(ToolCount("Display"), 12u);
        EXPECT_TRUE(Pane("Display").window->IsShown());
        ASSERT_TRUE(Pane("Merge").IsOk());
        EXPECT_EQ(Pane("Merge").IsShown(), c.mergeShown);
        EXPECT_EQ(Pane("Merge").dock_direction, wxAUI_DOCK_BOTTOM);
        // Put back hidden for the next case's start.
        frame_->GetToolbarManager()->ShowAllToolbars(false);
        frame_->GetToolbarManager()->ShowToolbar("Main", true);
        frame_->Close(true);
        Pump();
        frame_ = nullptr;
    }
}

// Made when the window is idle, the bars are hidden at once, without a layout of the frame that would hide them;
// shown later from the View menu, one shows docked as the layout has it.
TEST_F(WaitingToolbars, BarsMadeWhenIdleAreHiddenAndShowLater)
{
    // A first start stores the layout: the start after it is a settled one, its bars where they always are.
    StartFrame();
    frame_->Close(true);
    Pump();
    frame_ = nullptr;
    StartFrame();
    ASSERT_TRUE(frame_->GetToolbarManager()->HasWaitingToolbars()) << "made already: the case tests nothing";
    // As the idle time does, with no event between it and the look that follows.
    frame_->GetToolbarManager()->MakeWaitingToolbars();
    int made = 0;
    for (const auto& [index, bar] : frame_->GetToolbarManager()->GetMadeToolbarWindows())
        if (bar->GetName() == "Merge" || bar->GetName() == "Display") {
            ++made;
            EXPECT_FALSE(bar->IsShown()) << bar->GetName() << " made hidden";
        }
    EXPECT_EQ(made, 2);
    wxCommandEvent event(wxEVT_MENU, MainFrameMenus::kFirstToolbarId + 2);
    frame_->GetEventHandler()->ProcessEvent(event);
    Pump();
    ASSERT_TRUE(Pane("Display").IsOk());
    EXPECT_TRUE(Pane("Display").IsShown());
    EXPECT_TRUE(Pane("Display").window->IsShownOnScreen());
    EXPECT_EQ(Pane("Display").dock_direction, wxAUI_DOCK_BOTTOM);
    EXPECT_EQ(ToolCount("Display"), 12u);
}

TEST_F(WaitingToolbars, AClosePromptlyAfterThePaintStoresTheLayoutAStartWithEveryBarMadeStores)
{
    StoreLayoutWithDisplayAside();
    // A settled start whose bars were all made before it closed.
    StartFrame();
    ASSERT_TRUE(PumpUntil([&] { return !frame_->GetToolbarManager()->HasWaitingToolbars(); }));
    frame_->Close(true);
    Pump();
    frame_ = nullptr;
    const wxString settled = vdConfig::Instance()->framesPerNew();
    ASSERT_NE(settled.Find("name=Display;"), wxNOT_FOUND);
    bool closed = false;
    StartAndRunFirst(
        [&] {
            frame_->Close(true);
            closed = true;
        },
        [&] { return closed; });
    Pump();
    frame_ = nullptr;
    EXPECT_EQ(vdConfig::Instance()->framesPerNew().ToStdString(), settled.ToStdString());
}

} // namespace
} // namespace vdtest
