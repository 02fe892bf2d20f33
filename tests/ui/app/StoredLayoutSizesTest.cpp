// A window layout stored at one text or screen scale and loaded at another: the toolbars and the side bars of
// auto-hidden panes take the sizes their contents ask for now, while a pane the user sized keeps its size.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <wx/aui/framemanager.h>
#include <wx/tokenzr.h>

#include "MainFrameFixture.h"
#include "commands/ToolbarCfgFile.h"
#include "config/Config.h"

namespace vdtest {
namespace {

// The layout text with the named pane's fields and the dock's size set as given: what a layout stored when its
// pictures and text were another size holds.
wxString WithSizes(const wxString& layout, const wxString& pane, const std::map<wxString, int>& fields,
                   const wxString& dock, int dockSize)
{
    wxString out;
    for (const wxString& part : wxSplit(layout, '|', '\0')) {
        wxString changed = part;
        if (part.StartsWith("name=" + pane + ";")) {
            changed.clear();
            for (const wxString& field : wxSplit(part, ';', '\0')) {
                const auto set = fields.find(field.BeforeFirst('='));
                changed += (changed.empty() ? "" : ";") +
                           (set == fields.end() ? field : set->first + "=" + wxString::Format("%d", set->second));
            }
        } else if (part.StartsWith(dock + "=")) {
            changed = dock + wxString::Format("=%d", dockSize);
        }
        out += (out.empty() ? "" : "|") + changed;
    }
    return out;
}

class StoredLayoutSizes : public MainFrameTest {
protected:
    static constexpr const char* kSideBar = "AUI Left Auto Hide Panel";
    struct Shown {
        int bar = 0, barMinimum = 0, sideBar = 0, output = 0;
    };
    wxAuiPaneInfo& Pane(const char* name) const { return frame_->GetAuiManager()->GetPane(name); }
    wxSize WindowSize(const char* name) const { return Pane(name).window ? Pane(name).window->GetSize() : wxSize(); }
    Shown Sizes() const
    {
        return {WindowSize("Main").y, Pane("Main").min_size.y, WindowSize(kSideBar).x, WindowSize("Output Window").y};
    }
    // A start with the layout stored as given: the sizes it shows.
    Shown StartWith(const wxString& layout)
    {
        vdConfig::Instance()->SetframesPerNew(layout);
        StartFrame();
        const Shown shown = Sizes();
        DestroyFrame();
        return shown;
    }
};

TEST_F(StoredLayoutSizes, BarsTakeTheirOwnSizeAndAUserSizedPaneKeepsItsOwn)
{
    StartFrame();
    DockSidePanes();
    // The left side bar shows once a pane is hidden into it.
    ASSERT_TRUE(frame_->GetAuiManager()->SetAutoHide("Places & Sessions", true));
    Pump();
    ASSERT_TRUE(Pane("Main").IsShown());
    ASSERT_TRUE(Pane(kSideBar).IsShown());
    ASSERT_TRUE(Pane("Output Window").IsShown());
    const Shown made = Sizes();
    ASSERT_GT(made.bar, 10);
    ASSERT_GT(made.sideBar, 10);
    const wxString stored = frame_->GetAuiManager()->SavePerspective();
    DestroyFrame();
    // The user made the output pane 40 pixels taller than it was: its dock's size says so.
    const wxString outputDock = "dock_size(3,0,0)=";
    ASSERT_TRUE(stored.Contains(outputDock)) << "the layout must hold the output pane's dock";
    long outputDockSize = 0;
    ASSERT_TRUE(stored.Mid(stored.Find(outputDock) + outputDock.length()).BeforeFirst('|').ToLong(&outputDockSize));
    const wxString userSized =
        WithSizes(stored, "Output Window", {}, "dock_size(3,0,0)", static_cast<int>(outputDockSize) + 40);
    const Shown asStored = StartWith(userSized);
    EXPECT_EQ(asStored.bar, made.bar);
    EXPECT_EQ(asStored.output, made.output + 40) << "the output pane takes the size its dock was given";

    struct Case {
        const char* name;
        int storedBar, storedSideBar;
    };
    const Case cases[] = {
        {"stored at a smaller scale", made.bar / 2, made.sideBar / 2},
        {"stored at a larger scale", made.bar * 2, made.sideBar * 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wxString layout = WithSizes(userSized, "Main", {{"besth", c.storedBar}, {"minh", c.storedBar}},
                                    "dock_size(1,10,0)", c.storedBar);
        layout = WithSizes(layout, kSideBar, {{"bestw", c.storedSideBar}, {"minw", c.storedSideBar}},
                           "dock_size(4,9,0)", c.storedSideBar);
        const Shown shown = StartWith(layout);
        EXPECT_EQ(shown.bar, made.bar) << "the main toolbar";
        EXPECT_EQ(shown.barMinimum, made.barMinimum);
        EXPECT_EQ(shown.sideBar, made.sideBar) << "the side bar";
        EXPECT_EQ(shown.output, asStored.output) << "the pane the user sized";
    }
}

// A toolbar the user moved to the other kind of edge (the main bar, made along the top, to the left) and stored
// there at another scale: it takes the thickness its tools ask for on that edge, not the stored one.
TEST_F(StoredLayoutSizes, ABarMovedToTheOtherKindOfEdgeTakesItsSizeThere)
{
    StartFrame();
    Pane("Main").Left();
    frame_->GetAuiManager()->Update();
    ASSERT_TRUE(PumpUntil([&] { return WindowSize("Main").y > WindowSize("Main").x; }))
        << "the bar turns upright on the left edge";
    const wxSize made = WindowSize("Main");
    const wxString stored = frame_->GetAuiManager()->SavePerspective();
    DestroyFrame();
    ASSERT_TRUE(stored.Contains("dock_size(4,10,0)=")) << "the layout must hold the bar's dock on the left";

    for (const int stale : {made.x / 2, made.x * 2}) {
        SCOPED_TRACE(stale);
        const wxString layout =
            WithSizes(stored, "Main", {{"bestw", stale}, {"minw", stale}}, "dock_size(4,10,0)", stale);
        vdConfig::Instance()->SetframesPerNew(layout);
        StartFrame();
        ASSERT_EQ(Pane("Main").dock_direction, wxAUI_DOCK_LEFT);
        EXPECT_EQ(WindowSize("Main").x, made.x) << "the bar as thick as its tools on the left edge";
        DestroyFrame();
    }
}

// A toolbar of the user's own, floating in a layout stored at another scale: its floating window takes the size
// its tools ask for now, not the stored one (which cut its tools off or left a gap around them).
TEST_F(StoredLayoutSizes, AFloatingBarTakesItsOwnSizeAtAnotherScale)
{
    std::ofstream(korta_util::GetToolConfigXmlPath().ToStdString(), std::ios::binary | std::ios::trunc)
        << "<?xml version=\"1.0\"?>\n<VDX_MENU_TOOL version=\"18\">\n<ToolBar>\n"
           "<ToolBarName Label=\"Main\">\n<ToolbarID IDValue = \"{BDA84DD9-F4EB-4698-83C5-1E2B952F9AB0}\" />\n"
           "<CommandItem IDName =\"ID_NEW_SESSION\" />\n</ToolBarName>\n"
           "<ToolBarName Label=\"Mine\">\n<ToolbarID IDValue = \"{11111111-2222-3333-4444-555555555555}\" />\n"
           "<CommandItem IDName =\"ID_EDIT_FIND\" />\n<CommandItem IDName =\"ID_NEW_SESSION\" />\n"
           "</ToolBarName>\n</ToolBar>\n</VDX_MENU_TOOL>\n";
    StartFrame();
    ASSERT_TRUE(Pane("Mine").IsOk());
    Pane("Mine").Show().Float().FloatingPosition(200, 200);
    frame_->GetAuiManager()->Update();
    ASSERT_TRUE(PumpUntil([&] { return Pane("Mine").frame && Pane("Mine").frame->IsShown(); }));
    Pump();
    const wxSize made = WindowSize("Mine");
    ASSERT_GT(made.x, 10);
    const wxString stored = frame_->GetAuiManager()->SavePerspective();
    DestroyFrame();
    ASSERT_TRUE(stored.Contains("floatw=")) << stored;

    // Started on the layout as stored, then on that layout with the floating size of another scale: the bar's
    // window is the same each time, as large as its tools ask for.
    wxSize first;
    for (const double scale : {0.0, 0.5, 2.0}) {
        SCOPED_TRACE(scale);
        const wxSize stale(static_cast<int>(made.x * scale) + 40, static_cast<int>(made.y * scale) + 40);
        vdConfig::Instance()->SetframesPerNew(
            scale == 0.0 ? stored : WithSizes(stored, "Mine", {{"floatw", stale.x}, {"floath", stale.y}}, "no dock", 0));
        StartFrame();
        ASSERT_TRUE(Pane("Mine").IsFloating());
        ASSERT_TRUE(PumpUntil([&] { return Pane("Mine").frame && Pane("Mine").frame->IsShown(); }));
        Pump();
        const wxSize shown = WindowSize("Mine");
        if (scale == 0.0)
            first = shown;
        EXPECT_EQ(shown, first) << shown.x << "x" << shown.y << " against " << first.x << "x" << first.y;
        EXPECT_EQ(shown, Pane("Mine").window->GetBestSize()) << "the bar as large as its tools";
        DestroyFrame();
    }
}

} // namespace
} // namespace vdtest
