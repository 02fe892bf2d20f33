// Auto-hidden docked panes: the pin hides a pane into the side bar of its edge, the mouse on its tab slides it out
// over the frame and away from it slides it back, and a prolonged show keeps it out whatever the mouse does.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <map>
#include <vector>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/panel.h>
#include <wx/regex.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "foundation/services/ProgramEvents.h"
#include "support/PumpUntil.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/KortaDockArt.h"
#include "widgets/ui/AutoHideBar.h"
#include "widgets/ui/VdxAuiManager.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

using vdtest::PumpFor;

std::size_t ThreadsOfThisProcess()
{
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

long Elapsed(Clock::time_point since)
{
    return static_cast<long>(std::chrono::duration_cast<milliseconds>(Clock::now() - since).count());
}

class AutoHidePanes : public testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "docking", wxPoint(40, 40), wxSize(800, 600));
        manager = new vdxAuiManager;
        manager->SetManagedWindow(frame);
        centre = new wxPanel(frame);
        legend = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxSize(200, 300));
        manager->AddPane(centre, wxAuiPaneInfo().Name("Centre").CenterPane());
        manager->AddPane(legend, wxAuiPaneInfo()
                                     .Name("Legend")
                                     .Caption("Legend & Filters")
                                     .Right()
                                     .PinButton(true)
                                     .BestSize(200, 300));
        manager->Update();
        frame->Bind(wxEventTypeTag<wxCommandEvent>(vdEVT_PROLONG_AUTO_HIDE), [this](wxCommandEvent&) {
            ++prolongEvents;
            if (manager)
                manager->ProlongShowAutoHidePane(true);
        });
        frame->Show();
        vdtest::PumpUntil([&] { return legend->IsShownOnScreen(); }, std::chrono::seconds(5));
        PumpFor(milliseconds(100));
    }
    void TearDown() override
    {
        if (manager) {
            manager->UnInit();
            delete manager;
        }
        frame->Destroy();
        PumpFor(milliseconds(20));
    }
    // Presses the pane's pin as its caption button does.
    void Pin(const char* name)
    {
        wxAuiManagerEvent event(wxEVT_AUI_PANE_BUTTON);
        event.SetManager(manager);
        event.SetPane(&manager->GetPane(name));
        event.SetButton(wxAUI_BUTTON_PIN);
        manager->ProcessEvent(event);
    }
    wxPoint TabCentre(const char* name)
    {
        wxAutoHideBar* bar = manager->GetAutoHideBar(wxAUI_DOCK_RIGHT);
        const wxRect tab = bar->GetTabRect(name);
        return bar->ClientToScreen(tab.GetPosition() + wxSize(tab.width / 2, tab.height / 2));
    }
    wxPoint CentreOf(wxWindow* window)
    {
        const wxRect r = window->GetScreenRect();
        return {r.x + r.width / 4, r.y + r.height / 2};
    }
    bool Out() { return vdxAuiManager::IsAutoHideVisible(manager->GetPane("Legend")) && legend->IsShownOnScreen(); }

    wxFrame* frame = nullptr;
    vdxAuiManager* manager = nullptr;
    wxPanel* centre = nullptr;
    wxPanel* legend = nullptr;
    int prolongEvents = 0;
};

TEST(AutoHideProlong, AShowLastsWholePeriodsUpToTwelve)
{
    struct Case {
        int ms;
        int cycles;
    } cases[] = {{2500, 5}, {595, 1}, {596, 2}, {1190, 2}, {1191, 3}, {7140, 12}, {10000, 12}, {0, 0}, {-40, 0}, {1, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(vdxAuiManager::ProlongCycleCount(c.ms), c.cycles) << c.ms;
}

TEST_F(AutoHidePanes, ThePinHidesAPaneIntoItsEdgeAndDockingItAgainGivesItsRoomBack)
{
    const int centreWidth = centre->GetSize().x;
    Pin("Legend");
    PumpFor(milliseconds(100));
    const wxAuiPaneInfo& pane = manager->GetPane("Legend");
    EXPECT_TRUE(vdxAuiManager::IsAutoHide(pane));
    EXPECT_FALSE(pane.IsShown()) << "out of the docked layout";
    EXPECT_FALSE(legend->IsShown());
    wxAutoHideBar* bar = manager->GetAutoHideBar(wxAUI_DOCK_RIGHT);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(manager->GetAutoHideBar(wxAUI_DOCK_LEFT), nullptr);
    EXPECT_EQ(bar->GetPaneNames(), std::vector<wxString>{"Legend"});
    EXPECT_TRUE(bar->IsShownOnScreen());
    EXPECT_GT(centre->GetSize().x, centreWidth + 100) << "the centre takes the pane's room";
    EXPECT_EQ(bar->GetRect().GetRight(), frame->GetClientSize().x - 1) << "at the frame's right edge";

    // Not for the centre or an unknown pane; a second time changes nothing.
    EXPECT_FALSE(manager->SetAutoHide("Centre", true));
    EXPECT_TRUE(manager->SetAutoHide("Legend", true));
    EXPECT_FALSE(manager->SetAutoHide("No such pane", true));
    EXPECT_FALSE(manager->ShowAutoHidePane("Centre"));

    ASSERT_TRUE(manager->SetAutoHide("Legend", false));
    EXPECT_FALSE(manager->SetAutoHide("Legend", false)) << "docked already";
    PumpFor(milliseconds(100));
    EXPECT_TRUE(manager->GetPane("Legend").IsShown());
    EXPECT_TRUE(legend->IsShownOnScreen());
    EXPECT_EQ(legend->GetSize().x, 200) << "docked at the width it had";
    EXPECT_EQ(manager->GetAutoHideBar(wxAUI_DOCK_RIGHT), nullptr) << "an empty side has no bar";
    EXPECT_FALSE(manager->GetPane("AUI Right Auto Hide Panel").IsOk());
}

// The bar's tab and thickness are its caption's extent in the bar's font, through a new caption and a new font.
TEST_F(AutoHidePanes, TheTabAndThicknessFollowTheCaptionAndTheBarsFont)
{
    Pin("Legend");
    PumpFor(milliseconds(100));
    wxAutoHideBar* bar = manager->GetAutoHideBar(wxAUI_DOCK_RIGHT);
    ASSERT_NE(bar, nullptr);
    auto expectCaptionMeasured = [&](const char* what) {
        const wxSize caption = bar->GetTextExtent(manager->GetPane("Legend").caption);
        EXPECT_EQ(bar->GetTabRect("Legend").height, caption.x + 12) << what << ": the tab's length";
        EXPECT_EQ(bar->Thickness(), caption.y + 6) << what << ": the bar's thickness";
        return bar->GetTabRect("Legend");
    };
    const wxRect first = expectCaptionMeasured("as pinned");
    manager->GetPane("Legend").Caption("Legend, Filters and Colour Keys");
    EXPECT_GT(expectCaptionMeasured("a longer caption").height, first.height);
    bar->SetFont(wxFontInfo(22).Bold());
    EXPECT_GT(expectCaptionMeasured("a larger font").width, first.width);
}

TEST_F(AutoHidePanes, TheMouseOnTheTabSlidesThePaneOutAndAwayFromItSlidesItBack)
{
    ASSERT_TRUE(manager->SetAutoHide("Legend", true));
    PumpFor(milliseconds(100));
    wxUIActionSimulator mouse;
    mouse.MouseMove(CentreOf(centre));
    PumpFor(milliseconds(2 * AUTOHIDE_HIDE_DELAY));
    EXPECT_FALSE(Out());

    mouse.MouseMove(TabCentre("Legend"));
    ASSERT_TRUE(vdtest::PumpUntil([&] { return Out(); }, std::chrono::seconds(5)));
    wxAutoHideBar* bar = manager->GetAutoHideBar(wxAUI_DOCK_RIGHT);
    wxAutoHidePanel* panel = manager->GetAutoHidePanel("Legend");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(legend->GetParent(), panel) << "the pane slides out in its panel";
    // In the frame's client coordinates, where the bar and the centre stand too.
    const wxRect slid = panel->GetRect();
    EXPECT_EQ(slid.GetRight() + 1, bar->GetRect().x) << "beside its bar";
    EXPECT_EQ(slid.width, 200);
    EXPECT_TRUE(slid.Intersects(centre->GetRect())) << "over the centre, which keeps its size";
    // Below the panel's caption, inset by the pane border.
    const int caption = manager->GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    EXPECT_EQ(legend->GetPosition().y, caption);
    EXPECT_LT(legend->GetSize().x, panel->GetClientSize().x + 1);

    // The mouse moving onto the pane keeps it out.
    mouse.MouseMove(CentreOf(legend));
    PumpFor(milliseconds(2 * AUTOHIDE_HIDE_DELAY));
    EXPECT_TRUE(Out());

    const auto left = Clock::now();
    mouse.MouseMove(CentreOf(centre));
    ASSERT_TRUE(vdtest::PumpUntil([&] { return !Out(); }, std::chrono::seconds(5)));
    EXPECT_LE(Elapsed(left), 2 * AUTOHIDE_HIDE_DELAY);
    EXPECT_FALSE(legend->IsShown());
    EXPECT_FALSE(panel->IsShown()) << "hidden, kept for the next slide-out";
    EXPECT_EQ(manager->GetAutoHidePanel("Legend"), panel);
    EXPECT_TRUE(vdxAuiManager::IsAutoHide(manager->GetPane("Legend")));
}

TEST_F(AutoHidePanes, ASlidOutPaneFollowsItsBarWhenTheFrameIsResized)
{
    ASSERT_TRUE(manager->SetAutoHide("Legend", true));
    PumpFor(milliseconds(100));
    // The mouse rests on the tab, which keeps the pane out; the frame grows to the left and down, so the tab stays
    // under the mouse while the bar moves away from the frame's origin and gets longer.
    wxUIActionSimulator mouse;
    mouse.MouseMove(TabCentre("Legend"));
    ASSERT_TRUE(vdtest::PumpUntil([&] { return Out(); }, std::chrono::seconds(5)));
    wxAutoHideBar* bar = manager->GetAutoHideBar(wxAUI_DOCK_RIGHT);
    const wxRect barBefore = bar->GetRect();
    const wxRect frameRect = frame->GetRect();
    frame->SetSize(frameRect.x - 150, frameRect.y, frameRect.width + 150, frameRect.height + 80);
    ASSERT_TRUE(vdtest::PumpUntil([&] { return bar->GetRect().height > barBefore.height; }, std::chrono::seconds(5)));
    ASSERT_GT(bar->GetRect().x, barBefore.x);
    ASSERT_TRUE(Out());
    const wxRect slid = manager->GetAutoHidePanel("Legend")->GetRect();
    const wxRect barOnScreen = bar->GetRect();
    EXPECT_EQ(slid.GetRight() + 1, barOnScreen.x) << "beside its bar";
    EXPECT_EQ(slid.y, barOnScreen.y);
    EXPECT_EQ(slid.height, barOnScreen.height) << "as long as its bar";
    EXPECT_EQ(slid.width, 200);
}

TEST_F(AutoHidePanes, AProlongedShowKeepsThePaneOutWhereverTheMouseIsThenTheBarTakesItBack)
{
    ASSERT_TRUE(manager->SetAutoHide("Legend", true));
    wxUIActionSimulator mouse;
    mouse.MouseMove(CentreOf(centre));
    PumpFor(milliseconds(100));

    EXPECT_FALSE(manager->StartProlongedShow("Centre", 2500)) << "not an auto-hidden pane";
    EXPECT_FALSE(manager->StartProlongedShow("No such pane", 2500));
    EXPECT_EQ(prolongEvents, 0);

    const auto start = Clock::now();
    ASSERT_TRUE(manager->StartProlongedShow("Legend", 1190));
    EXPECT_TRUE(Out()) << "out at once";
    EXPECT_TRUE(manager->IsProlongingShow());
    // Two periods of 595 ms and then a whole check period of the bar: well past the bar's 750 ms.
    ASSERT_TRUE(vdtest::PumpUntil([&] { return !Out(); }));
    EXPECT_GE(Elapsed(start), 2 * vdxAuiManager::kProlongCycleMs + AUTOHIDE_HIDE_DELAY);
    EXPECT_FALSE(manager->IsProlongingShow());
    EXPECT_EQ(prolongEvents, 3) << "one at once and one per period";
}

TEST_F(AutoHidePanes, ABarCheckThatComesLateDuringAProlongedShowLeavesThePaneOut)
{
    ASSERT_TRUE(manager->SetAutoHide("Legend", true));
    wxUIActionSimulator mouse;
    mouse.MouseMove(CentreOf(centre));
    ASSERT_TRUE(manager->StartProlongedShow("Legend", 2500));
    ASSERT_TRUE(Out());
    // A busy window thread runs a bar's overdue check before the show's next period: the pane stays out all the
    // same, though the mouse is elsewhere.
    wxTimer late;
    wxTimerEvent tick(late);
    manager->GetAutoHideBar(wxAUI_DOCK_RIGHT)->GetEventHandler()->ProcessEvent(tick);
    EXPECT_TRUE(Out());
    // A shorter request meanwhile cuts the show no shorter.
    ASSERT_TRUE(manager->StartProlongedShow("Legend", 0));
    EXPECT_TRUE(manager->IsProlongingShow());
}

TEST_F(AutoHidePanes, AProlongedShowStartsNoThreadThatCouldOutliveTheWindow)
{
    ASSERT_TRUE(manager->SetAutoHide("Legend", true));
    const std::size_t before = ThreadsOfThisProcess();
    ASSERT_TRUE(manager->StartProlongedShow("Legend", 7140));
    EXPECT_EQ(ThreadsOfThisProcess(), before);
}

TEST_F(AutoHidePanes, ThePanelsPinDocksThePaneAgainAndItsCloseClosesIt)
{
    // Docked 200 wide, then narrowed by the user before it is pinned: it comes back at the width it had then.
    manager->GetPane("Legend").BestSize(170, 300);
    manager->Update();
    PumpFor(milliseconds(100));
    const int docked = legend->GetSize().x;
    Pin("Legend");
    ASSERT_TRUE(manager->ShowAutoHidePane("Legend"));
    PumpFor(milliseconds(100));
    wxAutoHidePanel* panel = manager->GetAutoHidePanel("Legend");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(vdtest::PumpUntil([&] { return !panel->GetPinButtonRect().IsEmpty(); }, std::chrono::seconds(5)));
    const auto press = [&](const wxRect& where) {
        wxMouseEvent down(wxEVT_LEFT_DOWN);
        down.SetPosition(where.GetPosition() + wxSize(where.width / 2, where.height / 2));
        down.SetEventObject(panel);
        panel->GetEventHandler()->ProcessEvent(down);
        PumpFor(milliseconds(50));
    };
    // The caption's buttons stand at its right end, the close button last.
    EXPECT_EQ(panel->GetCloseButtonRect().GetRight() + 1, panel->GetClientSize().x);
    EXPECT_EQ(panel->GetPinButtonRect().GetRight() + 1, panel->GetCloseButtonRect().x);
    // A press on the caption elsewhere, or a right click, changes nothing.
    press(wxRect(2, 2, 4, 4));
    wxMouseEvent right(wxEVT_RIGHT_DOWN);
    EXPECT_TRUE(panel->GetEventHandler()->ProcessEvent(right)) << "consumed";
    EXPECT_TRUE(Out());

    press(panel->GetPinButtonRect());
    EXPECT_FALSE(vdxAuiManager::IsAutoHide(manager->GetPane("Legend")));
    EXPECT_EQ(manager->GetAutoHidePanel("Legend"), nullptr);
    EXPECT_EQ(legend->GetParent(), frame) << "back in the managed window";
    ASSERT_TRUE(vdtest::PumpUntil([&] { return legend->IsShownOnScreen(); }, std::chrono::seconds(5)));
    EXPECT_EQ(legend->GetSize().x, docked);
    EXPECT_EQ(manager->GetAutoHideBar(wxAUI_DOCK_RIGHT), nullptr) << "the bar of its only pane goes";

    // Close: the pane is hidden in its place, its tab gone, its window back in the managed window.
    Pin("Legend");
    ASSERT_TRUE(manager->ShowAutoHidePane("Legend"));
    PumpFor(milliseconds(100));
    panel = manager->GetAutoHidePanel("Legend");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(vdtest::PumpUntil([&] { return !panel->GetCloseButtonRect().IsEmpty(); }, std::chrono::seconds(5)));
    int closeEvents = 0;
    frame->Bind(wxEVT_AUI_PANE_CLOSE, [&](wxAuiManagerEvent&) { ++closeEvents; });
    press(panel->GetCloseButtonRect());
    const wxAuiPaneInfo& pane = manager->GetPane("Legend");
    ASSERT_TRUE(pane.IsOk()) << "kept in the manager";
    EXPECT_FALSE(pane.IsShown());
    EXPECT_FALSE(vdxAuiManager::IsAutoHide(pane));
    EXPECT_EQ(legend->GetParent(), frame);
    EXPECT_FALSE(legend->IsShown());
    EXPECT_EQ(manager->GetAutoHideBar(wxAUI_DOCK_RIGHT), nullptr);
    EXPECT_EQ(closeEvents, 0);
}

TEST_F(AutoHidePanes, AWindowHandedBackTwiceBeforeItPaintsWaitsForOnePaint)
{
    // Pinned, slid out and closed, again and again, with no paint of the pane's window in between.
    for (int round = 0; round < 3; ++round) {
        manager->GetPane("Legend").Show();
        manager->Update();
        Pin("Legend");
        ASSERT_TRUE(manager->ShowAutoHidePane("Legend")) << round;
        ASSERT_TRUE(manager->CloseAutoHidePane("Legend")) << round;
    }
    EXPECT_EQ(manager->HandedBackWaitingCount(), 1u);
    // Shown docked, its first paint is the one awaited.
    manager->GetPane("Legend").Show();
    manager->Update();
    EXPECT_TRUE(vdtest::PumpUntil([&] { return manager->HandedBackWaitingCount() == 0; }, std::chrono::seconds(5)));
    EXPECT_TRUE(legend->IsShownOnScreen());
}

TEST_F(AutoHidePanes, ABarIsAFixedPaneOutsideEveryDock)
{
    Pin("Legend");
    const wxAuiPaneInfo& bar = manager->GetPane(manager->GetAutoHideBar(wxAUI_DOCK_RIGHT));
    ASSERT_TRUE(bar.IsOk());
    EXPECT_EQ(bar.name, "AUI Right Auto Hide Panel");
    EXPECT_EQ(bar.dock_layer, 9);
    EXPECT_TRUE(bar.IsFixed());
    EXPECT_TRUE(bar.HasFlag(wxAuiPaneInfo::optionDockFixed));
    EXPECT_FALSE(bar.IsMovable());
    EXPECT_FALSE(bar.IsFloatable());
    EXPECT_FALSE(bar.HasCloseButton());
    EXPECT_FALSE(bar.HasCaption());
    EXPECT_FALSE(manager->SetAutoHide("AUI Right Auto Hide Panel", true)) << "a bar does not hide into itself";

    // A pane dragged there is not dropped on or beside the bar; elsewhere the drop goes on.
    PumpFor(milliseconds(100));
    wxAuiPaneInfo target = wxAuiPaneInfo().Name("Dragged");
    const wxAuiPaneInfo newPos = wxAuiPaneInfo(target).Right();
    wxUIActionSimulator mouse;
    const wxRect barRect = manager->GetAutoHideBar(wxAUI_DOCK_RIGHT)->GetScreenRect();
    mouse.MouseMove(barRect.x + barRect.width / 2, barRect.y + barRect.height - 5);
    PumpFor(milliseconds(50));
    EXPECT_FALSE(manager->ProcessDockResult(target, newPos));
    mouse.MouseMove(CentreOf(centre));
    PumpFor(milliseconds(50));
    EXPECT_TRUE(manager->ProcessDockResult(target, newPos));
}

TEST_F(AutoHidePanes, ABarIsAsThickAsItsCaptionsAndItsTabsFollowInPaneOrder)
{
    const auto add = [this](const char* name, const char* caption, int direction) {
        auto* window = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxSize(150, 150));
        manager->AddPane(window, wxAuiPaneInfo().Name(name).Caption(caption).Direction(direction).PinButton(true));
    };
    add("Output", "Output Window", wxAUI_DOCK_RIGHT);
    add("Places", "Places & Sessions", wxAUI_DOCK_LEFT);
    add("Bottom", "Bottom pane", wxAUI_DOCK_BOTTOM);
    manager->Update();
    for (const char* name : {"Legend", "Output", "Places", "Bottom"})
        ASSERT_TRUE(manager->SetAutoHide(name, true)) << name;
    PumpFor(milliseconds(100));
    wxAutoHideBar* right = manager->GetAutoHideBar(wxAUI_DOCK_RIGHT);
    wxAutoHideBar* left = manager->GetAutoHideBar(wxAUI_DOCK_LEFT);
    wxAutoHideBar* bottom = manager->GetAutoHideBar(wxAUI_DOCK_BOTTOM);
    ASSERT_TRUE(right && left && bottom);
    EXPECT_EQ(right->GetPaneNames(), (std::vector<wxString>{"Legend", "Output"})) << "one bar, in pane order";
    EXPECT_EQ(right->GetFont().GetPointSize(), 10);
    const int height = std::max(right->GetTextExtent("Legend & Filters").y, right->GetTextExtent("Output Window").y);
    EXPECT_EQ(right->GetSize().x, height + 6);
    EXPECT_EQ(left->GetSize().x, left->GetTextExtent("Places & Sessions").y + 7);
    EXPECT_EQ(bottom->GetSize().y, bottom->GetTextExtent("Bottom pane").y + 7);

    const int first = right->GetTextExtent("Legend & Filters").x;
    const wxRect a = right->GetTabRect("Legend");
    const wxRect b = right->GetTabRect("Output");
    EXPECT_EQ(a, wxRect(right->GetSize().x - height - 3, 5, height + 2, first + 12));
    EXPECT_EQ(b.y, 5 + first + 21) << "9 pixels between tabs";
    EXPECT_EQ(b.height, right->GetTextExtent("Output Window").x + 12);
    const wxRect c = bottom->GetTabRect("Bottom");
    EXPECT_EQ(c.y, bottom->GetSize().y - c.height - 1) << "at the frame's edge";
    EXPECT_EQ(c.x, 5);

    // Pinning back the only pane of a side takes its bar away; the others stay.
    ASSERT_TRUE(manager->SetAutoHide("Bottom", false));
    EXPECT_EQ(manager->GetAutoHideBar(wxAUI_DOCK_BOTTOM), nullptr);
    EXPECT_FALSE(manager->GetPane("AUI Bottom Auto Hide Panel").IsOk());
    EXPECT_NE(manager->GetAutoHideBar(wxAUI_DOCK_LEFT), nullptr);

    // A click on a tab slides its pane out at once; two panes of a bar are out together.
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetPosition(b.GetPosition() + wxSize(b.width / 2, b.height / 2));
    right->GetEventHandler()->ProcessEvent(click);
    ASSERT_TRUE(manager->ShowAutoHidePane("Legend"));
    EXPECT_TRUE(vdxAuiManager::IsAutoHideVisible(manager->GetPane("Output")));
    EXPECT_TRUE(vdxAuiManager::IsAutoHideVisible(manager->GetPane("Legend")));
}

TEST_F(AutoHidePanes, ASavedLayoutBringsThePaneBackToItsSideBar)
{
    ASSERT_TRUE(manager->SetAutoHide("Legend", true));
    const wxString layout = manager->SavePerspective();
    ASSERT_TRUE(manager->SetAutoHide("Legend", false));
    ASSERT_TRUE(legend->IsShown());

    manager->LoadPerspective(layout, false);
    manager->Update();
    PumpFor(milliseconds(100));
    EXPECT_TRUE(vdxAuiManager::IsAutoHide(manager->GetPane("Legend")));
    EXPECT_FALSE(legend->IsShown());
    ASSERT_NE(manager->GetAutoHideBar(wxAUI_DOCK_RIGHT), nullptr);
    EXPECT_TRUE(manager->GetAutoHideBar(wxAUI_DOCK_RIGHT)->IsShownOnScreen());
    EXPECT_TRUE(manager->GetAutoHideBar(wxAUI_DOCK_RIGHT)->HasPane("Legend"));
}

TEST_F(AutoHidePanes, ASavedLayoutKeepsTheSlideOutSizeAndBringsThePaneBackSlidIn)
{
    manager->SetAutoHideSize("Legend", wxSize(320, -1));
    ASSERT_TRUE(manager->SetAutoHide("Legend", true));
    ASSERT_TRUE(manager->ShowAutoHidePane("Legend"));
    ASSERT_TRUE(vdtest::PumpUntil([&] { return Out(); }, std::chrono::seconds(5)));
    EXPECT_EQ(manager->GetAutoHidePanel("Legend")->GetSize().x, 320) << "the own width, not the docked 200";
    const wxString layout = manager->SavePerspective();
    EXPECT_TRUE(wxRegEx("name=Legend;[^|]*;besth=[0-9]+;autow=320;autoh=-1;minw=").Matches(layout)) << layout;
    EXPECT_NE(layout.Find("name=Centre;"), wxNOT_FOUND);

    manager->SetAutoHideSize("Legend", wxSize(-1, -1));
    ASSERT_TRUE(manager->SetAutoHide("Legend", false));
    ASSERT_TRUE(manager->LoadPerspective(layout, false));
    manager->Update();
    PumpFor(milliseconds(100));
    EXPECT_EQ(manager->GetAutoHideSize("Legend"), wxSize(320, -1));
    EXPECT_TRUE(vdxAuiManager::IsAutoHide(manager->GetPane("Legend")));
    EXPECT_FALSE(Out()) << "a restored pane waits on its bar";
    EXPECT_FALSE(legend->IsShown());
    ASSERT_TRUE(manager->ShowAutoHidePane("Legend"));
    ASSERT_TRUE(vdtest::PumpUntil([&] { return Out(); }, std::chrono::seconds(5)));
    EXPECT_EQ(manager->GetAutoHidePanel("Legend")->GetSize().x, 320);
}

// A layout text damaged in the volatile settings file (cut short, edited by hand) is refused whole: the toolkit's
// reader would stop on the first key it does not know with an assertion box, or read a cut dock size as garbage.
TEST_F(AutoHidePanes, ADamagedSavedLayoutIsRefusedAndThePanesKeepTheirPlaces)
{
    const wxString layout = manager->SavePerspective();
    const int cut = layout.Find(";bestw=");
    ASSERT_NE(cut, wxNOT_FOUND) << layout;
    const wxString damaged[] = {
        layout.Left(static_cast<size_t>(cut) + 4),           // cut inside a key: ";bes"
        "layout2|name=Legend;state=0;dir=4;garbage|",         // a key that no layout has
        "layout2|name=Legend;state=0;dir=4;besth=1|dock_size(4,0|", // a dock size cut short
    };
    for (const wxString& text : damaged) {
        EXPECT_FALSE(manager->LoadPerspective(text, true)) << text;
        EXPECT_TRUE(manager->SavedPanes(text).empty()) << text;
        EXPECT_EQ(manager->GetPane("Legend").dock_direction, wxAUI_DOCK_RIGHT) << text;
        EXPECT_TRUE(legend->IsShown()) << text;
    }
    // The text the manager wrote itself still reads.
    EXPECT_TRUE(manager->LoadPerspective(layout, true));
    EXPECT_EQ(manager->SavedPanes(layout).count("Legend"), 1u);
}

// A user's toolbar may be named with the layout's own separators: the text holds them escaped, and both readers
// must hand them back as part of the name and caption, neither splitting there nor stopping on a key it lacks.
TEST_F(AutoHidePanes, ASavedLayoutGivesBackNamesThatHoldItsSeparators)
{
    const wxString names[] = {"a;b", "c|d", "e=f", "g\\;h"};
    for (const wxString& name : names)
        manager->AddPane(new wxPanel(frame), wxAuiPaneInfo().Name(name).Caption(name + " |;").Left().BestSize(40, 50));
    manager->Update();
    const wxString layout = manager->SavePerspective();
    for (const wxString& name : names)
        manager->GetPane(name).Right().Caption("moved");
    manager->Update();

    ASSERT_TRUE(manager->LoadPerspective(layout, true)) << layout;
    const std::map<wxString, wxAuiPaneInfo> saved = manager->SavedPanes(layout);
    for (const wxString& name : names) {
        SCOPED_TRACE(name.ToStdString());
        const wxAuiPaneInfo& pane = manager->GetPane(name);
        EXPECT_EQ(pane.dock_direction, wxAUI_DOCK_LEFT);
        EXPECT_EQ(pane.caption, name + " |;");
        const auto it = saved.find(name);
        ASSERT_NE(it, saved.end()) << layout;
        EXPECT_EQ(it->second.caption, name + " |;");
        EXPECT_EQ(it->second.dock_direction, wxAUI_DOCK_LEFT);
    }
}

} // namespace

namespace {

// The colour the screen shows at a point of the window.
wxColour ShownAt(wxWindow* window, const wxPoint& point)
{
    wxClientDC screen(window);
    wxBitmap one(1, 1);
    wxMemoryDC copy(one);
    copy.Blit(0, 0, 1, 1, &screen, point.x, point.y);
    copy.SelectObject(wxNullBitmap);
    const wxImage image = one.ConvertToImage();
    return wxColour(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0));
}

TEST_F(AutoHidePanes, TheSideBarPaintsWithTheThemedDockArtsColours)
{
    Pin("Legend");
    PumpFor(milliseconds(100));
    wxAutoHideBar* bar = manager->GetAutoHideBar(wxAUI_DOCK_RIGHT);
    ASSERT_NE(bar, nullptr);
    // The toolkit's own art: the bar's plain colours.
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    EXPECT_EQ(bar->GetColours().bar, face);
    EXPECT_EQ(bar->GetColours().text, wxColour(50, 50, 50));

    // A dark theme's hidden-pane colours once the art is the themed one.
    kortaThemes::ThemeLibrary::Done();
    kortaThemes::ThemeLibrary::Init(kortaThemes::Theme::MODE_VDX);
    kortaThemes::Theme* theme = (*kortaThemes::ThemeLibrary::Get().Add("Dark", true))->GetTheme();
    theme->windowLayout_.dockablePaneHiddenBackground.GetGradient() =
        kortaThemes::Gradient(kortaThemes::Color(0x20, 0x22, 0x24), kortaThemes::Color(0x10, 0x12, 0x14));
    theme->windowLayout_.dockablePaneHiddenTextAndBorder.GetColor() = kortaThemes::Color(0xE0, 0xE2, 0xE4);
    kortaThemes::InstallThemedDockArt(*manager);
    manager->Update();
    bar->Refresh();
    bar->Update();
    PumpFor(milliseconds(50));
    const wxAutoHideBar::Colours colours = bar->GetColours();
    EXPECT_EQ(colours.bar, wxColour(0x10, 0x12, 0x14));
    EXPECT_EQ(colours.tab, wxColour(0x20, 0x22, 0x24));
    EXPECT_EQ(colours.text, wxColour(0xE0, 0xE2, 0xE4));
    EXPECT_EQ(colours.border, wxColour(0xE0, 0xE2, 0xE4));
    // Past the last tab the bar shows its own colour on screen.
    EXPECT_EQ(ShownAt(bar, wxPoint(bar->GetClientSize().x / 2, bar->GetClientSize().y - 2)),
              wxColour(0x10, 0x12, 0x14));
    const wxRect tab = bar->GetTabRect("Legend");
    EXPECT_EQ(ShownAt(bar, wxPoint(tab.x + 4, tab.y + 3)), wxColour(0x20, 0x22, 0x24));
    manager->SetArtProvider(new wxAuiDefaultDockArt);
    kortaThemes::ThemeLibrary::Done();
}

} // namespace
