// The View menu's pane switches: a docked pane the user closed comes back from the menu, and each item is checked
// exactly while its pane is on screen.
#include "app/ui/MainFrameDockedPanes.h"
#include "MainFrameFixture.h"
#include "app/ui/MainFrameMenus.h"

#include <chrono>

#include <wx/aui/dockart.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "commands/CommandIds.h"
#include "panes/ui/FilePreviewNB.h"
#include "support/PumpUntil.h"
#include "support/ScreenPixels.h"
#include "support/TempDir.h"
#include "widgets/ui/AutoHideBar.h"

namespace vdtest {
namespace {

// The tests find panes by their name in the frame's AUI manager, so the frame has to be started
// before a helper is used.
class DockedPanes : public MainFrameTest {
protected:
    // Sends the update event straight to the frame's handler and reads what the handler put into
    // it. GetSetChecked turns true when a handler called Check, so an id nobody updates fails here
    // and does not pass for an unchecked item.
    bool Checked(int id)
    {
        wxUpdateUIEvent event(id);
        frame_->GetEventHandler()->ProcessEvent(event);
        EXPECT_TRUE(event.GetSetChecked()) << id;
        return event.GetChecked();
    }
    // Reads the hidden flag in the pane's record. It does not tell whether the window is drawn, so
    // tests that need that also ask IsShownOnScreen.
    bool Shown(const char* name) { return frame_->GetAuiManager()->GetPane(name).IsShown(); }
    // Closes the pane as its caption's close button does.
    void CloseByButton(const char* name)
    {
        wxAuiManager* aui = frame_->GetAuiManager();
        // The frame gets the close event before anything is closed, as with a real click, so its
        // own handler can react or veto.
        wxAuiManagerEvent event(wxEVT_AUI_PANE_CLOSE);
        event.SetManager(aui);
        event.SetPane(&aui->GetPane(name));
        frame_->GetEventHandler()->ProcessEvent(event);
        if (!event.GetVeto())
            aui->ClosePane(aui->GetPane(name));
        // ClosePane leaves the layout as it was; Update lays the remaining panes out in the freed
        // room.
        aui->Update();
        Pump();
    }
};

TEST_F(DockedPanes, AClosedPaneComesBackFromTheViewMenuAndItsItemFollowsIt)
{
    StartFrame();
    struct Case {
        int id;
        const char* name;
    } cases[] = {
        {ID_VIEW_OUTPUT_WINDOW, "Output Window"},
        {ID_VIEW_WORKSPACE_MANAGER, "Places & Sessions"},
        {ID_VIEW_PREVIEW_FILE, "File Preview"},
    };
    wxMenuBar* bar = frame_->Menus().MenuBarWithItems();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(bar->FindItem(c.id), nullptr) << "the View menu offers it";
        // The preview starts in its side bar; the menu docks it first.
        if (vdxAuiManager::IsAutoHide(frame_->GetAuiManager()->GetPane(c.name)))
            Command(c.id, 1);
        // Everything below is a change from the shown state, so a pane that is not out at this
        // point ends the test.
        ASSERT_TRUE(Shown(c.name));
        EXPECT_TRUE(frame_->DockedPanes().IsVDDockWndVisible(c.name));
        EXPECT_TRUE(Checked(c.id));

        CloseByButton(c.name);
        EXPECT_FALSE(Shown(c.name));
        EXPECT_FALSE(frame_->DockedPanes().IsVDDockWndVisible(c.name));
        EXPECT_FALSE(Checked(c.id));

        // The second argument is the check state the menu item would carry: 1 asks for the pane, 0
        // further down closes it again.
        Command(c.id, 1);
        EXPECT_TRUE(Shown(c.name));
        EXPECT_TRUE(Checked(c.id));
        // A floating pane would also count as shown, so docking is asked separately, and the
        // window itself must be visible through all its parents.
        EXPECT_TRUE(frame_->GetAuiManager()->GetPane(c.name).IsDocked());
        EXPECT_TRUE(frame_->GetAuiManager()->GetPane(c.name).window->IsShownOnScreen());

        Command(c.id, 0);
        EXPECT_FALSE(Shown(c.name));
        EXPECT_FALSE(Checked(c.id));
        Command(c.id, 1);
    }
    EXPECT_FALSE(frame_->DockedPanes().IsVDDockWndVisible("Repositories")) << "a hidden pane";
    EXPECT_FALSE(frame_->DockedPanes().IsVDDockWndVisible("No such pane"));
    // The same two flags with different names: an empty name gives false, while a name that
    // belongs to no pane gives true.
    EXPECT_FALSE(frame_->DockedPanes().EditMainOnBarCheck(wxString(), false, true));
    EXPECT_TRUE(frame_->DockedPanes().EditMainOnBarCheck("No such pane", false, true));
}

TEST_F(DockedPanes, TheOutputPaneKeepsItsStateAsTheAlwaysDisplaySetting)
{
    StartFrame();
    vdConfig* config = vdConfig::Instance();
    // Set to true first, so the false read after the uncheck can come from the command alone and
    // not from a default.
    config->SetAlwaysDisplayOutputWindow(true);
    Command(ID_VIEW_OUTPUT_WINDOW, 0);
    EXPECT_FALSE(config->AlwaysDisplayOutputWindow());
    Command(ID_VIEW_OUTPUT_WINDOW, 1);
    EXPECT_TRUE(config->AlwaysDisplayOutputWindow());
    // Another pane leaves the setting alone.
    Command(ID_VIEW_PREVIEW_FILE, 0);
    EXPECT_TRUE(config->AlwaysDisplayOutputWindow());
}

TEST_F(DockedPanes, TheLegendSwitchesFlipThePaneWhateverTheirCheck)
{
    StartFrame();
    // A first start leaves the legend auto-hidden in its side bar, and an auto-hidden pane counts
    // as not shown. It is docked first so that the first flip has something to hide.
    DockSidePanes();
    ASSERT_TRUE(Shown("Legend & Filters"));
    // The toolbar's switch and the menu's share the pane; each flips it.
    Command(ID_VIEW_LEGEND_AND_FILTERS_TB, 1);
    EXPECT_FALSE(Shown("Legend & Filters"));
    EXPECT_FALSE(Checked(ID_VIEW_LEGEND_AND_FILTERS));
    EXPECT_FALSE(Checked(ID_VIEW_LEGEND_AND_FILTERS_TB));
    // The check passed is 0 and the pane still appears, just as 1 hid it above: the new state
    // follows from the pane, not from the argument.
    Command(ID_VIEW_LEGEND_AND_FILTERS, 0);
    EXPECT_TRUE(Shown("Legend & Filters"));
    EXPECT_TRUE(Checked(ID_VIEW_LEGEND_AND_FILTERS));
}

TEST_F(DockedPanes, AFirstStartKeepsThePreviewInItsSideBarAndAStoredLayoutBringsItBack)
{
    StartFrame();
    vdxAuiManager* aui = frame_->GetAuiManager();
    EXPECT_TRUE(vdxAuiManager::IsAutoHide(aui->GetPane("File Preview")));
    EXPECT_FALSE(aui->GetPane("File Preview").window->IsShown());
    // So do the other side panes, leaving the sessions the room.
    for (const char* side : {"Places & Sessions", "Output Window", "Legend & Filters"}) {
        EXPECT_TRUE(vdxAuiManager::IsAutoHide(aui->GetPane(side))) << side;
        EXPECT_FALSE(Shown(side)) << side;
    }

    // Docked by the user, the preview is docked at the next start from the layout kept at exit.
    Command(ID_VIEW_PREVIEW_FILE, 1);
    // Has to hold before the layout is saved, or the second start would be given a layout with the
    // preview still in its side bar.
    ASSERT_FALSE(vdxAuiManager::IsAutoHide(aui->GetPane("File Preview")));
    // The layout is read from the living manager, so it is stored before the frame is destroyed.
    vdConfig::Instance()->SetframesPerNew(aui->SavePerspective());
    DestroyFrame();
    StartFrame();
    // The earlier pointer belonged to the destroyed frame; the new frame has its own manager.
    aui = frame_->GetAuiManager();
    EXPECT_FALSE(vdxAuiManager::IsAutoHide(aui->GetPane("File Preview")));
    EXPECT_TRUE(aui->GetPane("File Preview").window->IsShown());
}

TEST_F(DockedPanes, AnAutoHiddenLegendSlidesOutForAWhileAndTheViewMenuDocksAPaneAgain)
{
    StartFrame();
    vdxAuiManager* aui = frame_->GetAuiManager();
    ASSERT_TRUE(aui->SetAutoHide("Legend & Filters", true));
    ASSERT_TRUE(aui->SetAutoHide("Output Window", true));
    Pump();
    wxWindow* legend = aui->GetPane("Legend & Filters").window;
    EXPECT_FALSE(legend->IsShown());
    EXPECT_FALSE(Checked(ID_VIEW_LEGEND_AND_FILTERS)) << "an auto-hidden pane is not checked";
    EXPECT_FALSE(Checked(ID_VIEW_OUTPUT_WINDOW));

    // The pointer rests on the centre, away from the pane and its tab: only the prolonged show keeps it out.
    wxUIActionSimulator mouse;
    // The simulator moves the pointer in screen coordinates, hence the screen rectangle and not
    // the client one.
    const wxRect centre = frame_->GetClientWindow()->GetScreenRect();
    mouse.MouseMove(centre.x + 20, centre.y + centre.height / 2);
    Pump();
    // Taken before the command, so the measured time covers the whole show and can serve as a
    // lower bound.
    const auto start = std::chrono::steady_clock::now();
    Command(ID_VIEW_LEGEND_AND_FILTERS_TB, 1);
    EXPECT_TRUE(vdxAuiManager::IsAutoHide(aui->GetPane("Legend & Filters"))) << "still in its side bar";
    EXPECT_TRUE(legend->IsShownOnScreen());
    // Out for the 2500 ms asked, in whole periods, then a whole check of its side bar, though the pointer is
    // elsewhere; a loaded machine makes it later, never sooner.
    ASSERT_TRUE(vdtest::PumpUntil([&] { return !legend->IsShown(); }));
    EXPECT_GE(std::chrono::steady_clock::now() - start,
              std::chrono::milliseconds(vdxAuiManager::ProlongCycleCount(2500) * vdxAuiManager::kProlongCycleMs +
                                        AUTOHIDE_HIDE_DELAY));
    EXPECT_TRUE(vdxAuiManager::IsAutoHide(aui->GetPane("Legend & Filters")));

    // Checking a pane in the View menu docks it again.
    Command(ID_VIEW_OUTPUT_WINDOW, 1);
    EXPECT_FALSE(vdxAuiManager::IsAutoHide(aui->GetPane("Output Window")));
    EXPECT_TRUE(Shown("Output Window"));
    EXPECT_TRUE(aui->GetPane("Output Window").window->IsShownOnScreen());
    EXPECT_TRUE(Checked(ID_VIEW_OUTPUT_WINDOW));
}

TEST_F(DockedPanes, APanePinnedFromItsSlidOutPanelShowsItsOwnCaption)
{
    StartFrame();
    Open(VD_MODE_TEXT);
    vdxAuiManager* aui = frame_->GetAuiManager();
    const char* name = "Places & Sessions";
    ASSERT_TRUE(aui->ShowAutoHidePane(name));
    wxAutoHidePanel* panel = aui->GetAutoHidePanel(name);
    ASSERT_TRUE(panel);
    // Besides being on screen, the panel must have given its pin button a rectangle; until then
    // there is no place to aim the click at.
    ASSERT_TRUE(PumpUntil([&] { return panel->IsShownOnScreen() && !panel->GetPinButtonRect().IsEmpty(); }));
    // The pane's own controls drawn in the panel.
    PumpFor(std::chrono::milliseconds(300));

    // The pin, pressed as the user presses it: the panel's own press docks the pane.
    wxUIActionSimulator mouse;
    // Four pixels inside the button's corner, to stay off its edge, turned into screen coordinates
    // for the simulator.
    const wxPoint pin = panel->ClientToScreen(panel->GetPinButtonRect().GetPosition() + wxPoint(4, 4));
    mouse.MouseMove(pin);
    // Lets the panel handle the pointer's move before the press arrives.
    Pump();
    mouse.MouseClick();
    wxWindow* window = aui->GetPane(name).window;
    // The click is handled later through the event queue. The wait ends when the pane has left its
    // side bar, its window is visible and the manager counts no handed-back window as waiting.
    ASSERT_TRUE(PumpUntil([&] {
        return !vdxAuiManager::IsAutoHide(aui->GetPane(name)) && window->IsShownOnScreen() &&
               aui->HandedBackWaitingCount() == 0;
    }));
    // The frame's repaint after the window's first paint, and the mouse gone from the caption, on the screen.
    mouse.MouseMove(frame_->GetClientWindow()->GetScreenRect().GetBottomRight() - wxPoint(20, 20));
    PumpFor(std::chrono::milliseconds(500));

    // The caption strip above the docked window, as shown, and again after a resize has repainted it afresh.
    const int caption = aui->GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    const wxRect shown = window->GetScreenRect();
    // The caption lies directly above the window. With the window's top at 130 and a caption of
    // 20, the strip covers rows 110 to 129.
    const wxRect strip(shown.x, shown.y - caption, shown.width, caption);
    TempDir dir;
    const std::string file = (dir / "screen.png").string();
    const wxImage before = ShownScreen(file).GetSubImage(strip);
    const wxSize size = frame_->GetSize();
    // One pixel more each way forces a new layout, and going back to the old size gives a strip
    // that can be compared pixel for pixel.
    frame_->SetSize(size + wxSize(1, 1));
    // Waits until the window has really moved or grown. Without this the two size changes could
    // cancel out before a layout ran, and nothing would be repainted.
    ASSERT_TRUE(PumpUntil([&] { return window->GetScreenRect() != shown; }));
    frame_->SetSize(size);
    ASSERT_TRUE(PumpUntil([&] { return window->GetScreenRect() == shown; }));
    PumpFor(std::chrono::milliseconds(300));
    const wxImage after = ShownScreen(file).GetSubImage(strip);
    // GetSubImage gives an invalid image when the strip reaches outside the picture, and comparing
    // such images would say nothing.
    ASSERT_TRUE(before.IsOk() && after.IsOk());
    EXPECT_LT(DifferingShare(before, after), 0.01) << "the strip shows what was drawn there before the pane docked";
}

TEST_F(DockedPanes, ThePreviewMakesItsTextViewWhenFirstShownOrDockedInView)
{
    StartFrame();
    vdxAuiManager* aui = frame_->GetAuiManager();
    FilePreviewNB* preview = frame_->DockedPanes().GetFilePreviewPane();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetPageCount(), 0u) << "a pane in its side bar has no text view yet";
    // Reading the text must work with no page there, and gives an empty string.
    EXPECT_TRUE(preview->GetPreviewText().empty());

    // Leaving the side bar and setting the shown flag change the pane's record; Update then
    // applies them to the window.
    aui->SetAutoHide("File Preview", false);
    aui->GetPane("File Preview").Show();
    aui->Update();
    Pump();
    // Counted before the first call to GetTextCtrl, so the page found here was made by showing the
    // pane and not by asking for the control.
    ASSERT_EQ(preview->GetPageCount(), 1u);
    wxTextCtrl* text = preview->GetTextCtrl();
    EXPECT_TRUE(preview->GetPage(0)->IsDescendant(text));
    EXPECT_EQ(preview->GetTextCtrl(), text) << "made once";
    EXPECT_EQ(preview->GetPageCount(), 1u);
    ASSERT_TRUE(PumpUntil([preview] { return preview->GetTextCtrl()->IsShownOnScreen(); }));
    EXPECT_GT(preview->GetTextCtrl()->GetSize().x, 0);
}

TEST_F(DockedPanes, APreviewedFileBringsAnAutoHiddenPreviewOutOnlyWhenAutoShowIsOn)
{
    StartFrame();
    TempDir dir;
    const wxString file = (dir / "shown.txt").string();
    dir.write("shown.txt", "first line\nsecond line\n");
    vdxAuiManager* aui = frame_->GetAuiManager();
    FilePreviewNB* preview = frame_->DockedPanes().GetFilePreviewPane();
    ASSERT_NE(preview, nullptr);

    enum Placement { kAutoHidden, kDocked, kClosed };
    // The table shows when a file's text is taken: in a docked pane, in an auto-hidden one with
    // auto-show on, and in a closed one with both auto-show and force. Force alone is not enough.
    // A closed pane stays closed even when it takes the text, so textShown and paneOut can differ.
    struct Case {
        const char* what;
        Placement placement;
        bool autoShow;
        bool force;
        bool textShown;
        bool paneOut;
    } cases[] = {
        {"auto-hidden, auto-show on", kAutoHidden, true, false, true, true},
        {"auto-hidden, auto-show off", kAutoHidden, false, false, false, false},
        {"auto-hidden, auto-show off, forced", kAutoHidden, false, true, false, false},
        {"docked, auto-show off", kDocked, false, false, true, true},
        {"closed, auto-show on, forced", kClosed, true, true, true, false},
        {"closed, auto-show on", kClosed, true, false, false, false},
        {"closed, auto-show off, forced", kClosed, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case may have left the pane closed or in its side bar, so each case starts
        // by taking it out and then sets its own placement.
        aui->SetAutoHide("File Preview", false);
        aui->GetPane("File Preview").Show(c.placement != kClosed);
        aui->Update();
        if (c.placement == kAutoHidden) {
            ASSERT_TRUE(aui->SetAutoHide("File Preview", true));
        }
        Pump();
        // Empties the view, so text left by an earlier case cannot satisfy the check below.
        preview->SetPreviewFileText(nullptr);
        frame_->SetFilePreviewAutoHide(c.autoShow);
        // The frame's switch is kept in the settings, which is where the state is read back.
        EXPECT_EQ(vdConfig::Instance()->ShowPreviewFile(), c.autoShow);

        frame_->DockedPanes().SetPreviewText(file.wc_str(), c.force);
        EXPECT_EQ(preview->GetPreviewText().StartsWith("first line"), c.textShown);
        // A slid-out pane's window counts as shown too, so the auto-hidden cases also ask whether
        // it came out of its side bar.
        EXPECT_EQ(aui->GetPane("File Preview").window->IsShown(), c.paneOut);
        if (c.placement == kAutoHidden) {
            EXPECT_EQ(vdxAuiManager::IsAutoHideVisible(aui->GetPane("File Preview")), c.paneOut) << "slid out";
        }
        if (c.textShown) {
            frame_->DockedPanes().SetPreviewText(nullptr, c.force);
            EXPECT_TRUE(preview->GetPreviewText().empty()) << "no file clears it";
        }
        Pump();
    }
}

} // namespace
} // namespace vdtest
