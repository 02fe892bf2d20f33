// The View menu's "&Toolbars" submenu: the docked toolbars as check items that show and hide them, kept when the
// menus are made again, and a disabled item when the frame has no toolbar; the picture size, the label choice
// and "Show All" rebuild or show the toolbars.
#include <gtest/gtest.h>

#include <memory>

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/menu.h>

#include "app/ui/MainFrameSettings.h"
#include "MainFrameFixture.h"
#include "app/ui/MainFrameMenus.h"
#include "config/Config.h"
#include "widgets/ui/VdxAuiManager.h"

namespace vdtest {
namespace {

// Each helper starts from frame_ at every call and keeps no window or menu, so its answer stays
// current after menus or toolbars are made anew. frame_ is used unchecked, so a test calls
// StartFrame first.
class ToolbarsMenu : public MainFrameTest {
protected:
    // The item is found by its translated label, then taken from the bar by id. A View menu
    // without that label gives nullptr.
    wxMenuItem* ToolbarsItem() const
    {
        wxMenuBar* bar = frame_->Menus().MenuBarWithItems();
        wxMenu* view = bar->GetMenu(static_cast<size_t>(bar->FindMenu(_("&View"))));
        const int id = view->FindItem(_("&Toolbars"));
        return id == wxNOT_FOUND ? nullptr : bar->FindItem(id);
    }
    // Sends the update event straight to the frame and returns it with the handlers' answers. No
    // menu item is touched, so this shows what the frame would report, not the check mark an item
    // holds. An answer no handler sets reads as false.
    wxUpdateUIEvent Update(int id)
    {
        wxUpdateUIEvent update(id);
        frame_->GetEventHandler()->ProcessEvent(update);
        return update;
    }
    // Use it with the names of docked toolbars. For any other name the manager returns its null
    // pane, which has no hidden flag and so reads as shown.
    bool ToolbarShown(const char* name = "Main") const { return frame_->GetAuiManager()->GetPane(name).IsShown(); }
};

TEST_F(ToolbarsMenu, ListsTheDockedToolbarAndItsItemShowsAndHidesIt)
{
    StartFrame();
    // The second round repeats all the checks on remade menus. It expects only "Main" shown again,
    // so each toggle in the body is undone before the round ends.
    for (const bool rebuilt : {false, true}) {
        SCOPED_TRACE(rebuilt ? "after the menus were made again" : "at start");
        if (rebuilt)
            frame_->Settings().ComittConfigurationChanges(true, true);
        wxMenuItem* toolbars = ToolbarsItem();
        ASSERT_NE(toolbars, nullptr);
        ASSERT_NE(toolbars->GetSubMenu(), nullptr);
        EXPECT_TRUE(toolbars->IsEnabled());
        wxMenu* list = toolbars->GetSubMenu();
        // The three built-in toolbars, then the fixed items: separator, the two sizes, separator, the three label
        // choices, separator, "Show All".
        ASSERT_EQ(list->GetMenuItemCount(), 12u) << "the placeholder gave way to the toolbars";
        // These follow the three toolbars, so entry i sits at position i + 3: 30771 is entry 1 and
        // is found at position 4.
        const int fixed[] = {wxID_SEPARATOR, 30771, 30773, wxID_SEPARATOR, 30283, 30284, 30285, wxID_SEPARATOR, 30208};
        for (size_t i = 0; i < std::size(fixed); ++i)
            EXPECT_EQ(list->FindItemByPosition(i + 3)->GetId(), fixed[i]) << "position " << i + 3;
        const char* const names[] = {"Main", "Merge", "Display"};
        for (int i = 0; i < 3; ++i) {
            // Toolbar ids follow the list order from 30790, which makes "Merge" 30791 and
            // "Display" 30792.
            EXPECT_EQ(list->FindItemByPosition(i)->GetId(), 30790 + i);
            EXPECT_EQ(list->FindItemByPosition(i)->GetItemLabelText(), names[i]);
            EXPECT_EQ(Update(30790 + i).GetChecked(), i == 0) << names[i];
        }
        wxMenuItem* main = list->FindItemByPosition(0);
        // This reads the check on the item itself, while Update above asks the frame's handler;
        // the two have to agree.
        EXPECT_TRUE(main->IsChecked());
        // A hidden toolbar comes out at its item, and goes again.
        Command(30791);
        EXPECT_TRUE(ToolbarShown("Merge"));
        Command(30791);
        EXPECT_FALSE(ToolbarShown("Merge"));
        EXPECT_TRUE(ToolbarShown());

        Command(30790);
        EXPECT_FALSE(ToolbarShown());
        EXPECT_FALSE(Update(30790).GetChecked());
        Command(30790);
        EXPECT_TRUE(ToolbarShown());
        EXPECT_TRUE(Update(30790).GetChecked());
    }
    // An id past the listed toolbars shows nothing and is not offered.
    Command(30793);
    // With three toolbars the ids in use end at 30792, so 30793 is the first one that has no
    // toolbar.
    EXPECT_TRUE(ToolbarShown());
    EXPECT_FALSE(Update(30793).GetEnabled());
}

TEST_F(ToolbarsMenu, ShowAllShowsEveryToolbarOrHidesThemWhenAllAreShown)
{
    StartFrame();
    // At first the "Merge" and "Display" toolbars are hidden, so not all are shown.
    EXPECT_FALSE(Update(30208).GetChecked());
    Command(30208);
    EXPECT_TRUE(ToolbarShown("Merge") && ToolbarShown("Display"));
    // Both ids must act alike: 30208 is in the View menu's list, 30770 in a toolbar's context
    // menu. Each round has to end with all toolbars shown, because the next one begins by
    // expecting the check.
    for (const int command : {30208, 30770}) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(Update(command).GetChecked());
        Command(30790);
        ASSERT_FALSE(ToolbarShown());
        EXPECT_FALSE(Update(command).GetChecked());
        // One hidden toolbar takes away the check but not the command, which is still needed to
        // bring it back.
        EXPECT_TRUE(Update(command).GetEnabled());
        Command(command);
        EXPECT_TRUE(ToolbarShown()) << "a hidden toolbar: all are shown";
        Command(command);
        EXPECT_FALSE(ToolbarShown()) << "all shown: all are hidden";
        Command(command);
        EXPECT_TRUE(ToolbarShown());
    }
}

TEST_F(ToolbarsMenu, PictureSizeAndLabelsRebuildTheToolbarAndMoveTheChecks)
{
    struct SizeCase {
        int mode;
        unsigned scale;
        ImageSizeType size;
    };
    // Mode 0 starts from 16 pixels and mode 1 from 32, and a scale of 150 moves either up one
    // size. At 149 mode 1 still gives 32, at 150 it gives 64.
    for (const SizeCase& c : {SizeCase{0, 100, sizeType16}, SizeCase{0, 149, sizeType16}, SizeCase{0, 150, sizeType32},
                              SizeCase{1, 149, sizeType32}, SizeCase{1, 150, sizeType64}})
        EXPECT_EQ(MainFrameMenus::ToolbarImageSize(c.mode, c.scale), c.size) << c.mode << " at " << c.scale;

    StartFrame();
    auto* bar = dynamic_cast<wxAuiToolBar*>(frame_->GetAuiManager()->GetPane("Main").window);
    ASSERT_NE(bar, nullptr);
    // Every change makes the toolbars anew: the window is looked up each time.
    auto firstTool = [&bar, this] {
        // Assigns the outer bar as well, so calling firstTool also refreshes the pointer that
        // later checks use. After a rebuild, call it before reading bar.
        bar = dynamic_cast<wxAuiToolBar*>(frame_->GetAuiManager()->GetPane("Main").window);
        for (size_t i = 0; bar && i < bar->GetToolCount(); ++i)
            if (bar->FindToolByIndex(static_cast<int>(i))->GetKind() != wxITEM_SEPARATOR)
                return bar->FindToolByIndex(static_cast<int>(i));
        // The cast gives both returns the same type, which the lambda's deduced return type
        // requires. Null means there is no toolbar, or one with nothing but separators.
        return static_cast<wxAuiToolBarItem*>(nullptr);
    };
    // Held across the commands below: they remake the toolbars, while the checks move within this
    // same submenu.
    wxMenu* list = ToolbarsItem()->GetSubMenu();
    ASSERT_NE(list, nullptr);
    const size_t tools = bar->GetToolCount();
    ASSERT_GT(tools, 0u);

    Command(30771);
    EXPECT_EQ(vdConfig::Instance()->ToolbarMode(), 0);
    ASSERT_NE(firstTool(), nullptr);
    EXPECT_EQ(firstTool()->GetBitmapFor(bar).GetSize(), wxSize(16, 16));
    EXPECT_TRUE(list->IsChecked(30771));
    EXPECT_FALSE(list->IsChecked(30773));
    Command(30773);
    EXPECT_EQ(vdConfig::Instance()->ToolbarMode(), 1);
    EXPECT_EQ(firstTool()->GetBitmapFor(bar).GetSize(), wxSize(32, 32));
    EXPECT_TRUE(list->IsChecked(30773));
    EXPECT_FALSE(list->IsChecked(30771));
    ASSERT_NE(firstTool(), nullptr);
    EXPECT_EQ(bar->GetToolCount(), tools) << "the same tools, rebuilt";

    struct LabelCase {
        int command;
        int state;
        bool pictures;
        bool labels;
    };
    // The states add up as 1 for pictures and 2 for labels: 30285 gives 2, labels alone, and 30283
    // gives 3, both.
    for (const LabelCase& c : {LabelCase{30285, 2, false, true}, LabelCase{30284, 1, true, false},
                               LabelCase{30283, 3, true, true}}) {
        SCOPED_TRACE(c.command);
        Command(c.command);
        EXPECT_EQ(vdConfig::Instance()->MainTBButtonsState(), c.state);
        ASSERT_NE(firstTool(), nullptr);
        EXPECT_EQ(firstTool()->GetBitmapFor(bar).IsOk(), c.pictures);
        EXPECT_EQ((bar->GetWindowStyleFlag() & wxAUI_TB_TEXT) != 0, c.labels);
        for (int id : {30283, 30284, 30285})
            EXPECT_EQ(list->IsChecked(id), id == c.command) << id;
    }
    // The next start builds the toolbar as chosen.
    Command(30285);
    DestroyFrame();
    StartFrame();
    // The old toolbar went with the destroyed frame, so bar must be fetched again before use. For
    // the same reason the checks below look the submenu up anew instead of using list.
    bar = dynamic_cast<wxAuiToolBar*>(frame_->GetAuiManager()->GetPane("Main").window);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(firstTool()->GetBitmapFor(bar).IsOk());
    EXPECT_TRUE(ToolbarsItem()->GetSubMenu()->IsChecked(30285));
    EXPECT_TRUE(ToolbarsItem()->GetSubMenu()->IsChecked(30773));
}

TEST_F(ToolbarsMenu, WithoutToolbarsTheItemIsDisabled)
{
    StartFrame();
    // A model without toolbars (the customisation took them all away).
    ASSERT_TRUE(frame_->GetToolbarManager()->SaveToolbarChangesAndReload(ToolbarDataMap()));
    // The window is what tells here, since a missing pane still yields a pane object.
    EXPECT_EQ(frame_->GetAuiManager()->GetPane("Main").window, nullptr);
    frame_->Menus().LoadViewMenu();
    ASSERT_NE(ToolbarsItem(), nullptr);
    EXPECT_FALSE(ToolbarsItem()->IsEnabled());
    EXPECT_FALSE(Update(30208).GetEnabled());
    // Having no toolbars does not count as having all of them shown.
    EXPECT_FALSE(Update(30208).GetChecked());
}

TEST_F(ToolbarsMenu, AToolbarsContextMenuNamesItAndHidesExactlyIt)
{
    StartFrame();
    // Everything is shown first, so that hiding one toolbar can be told apart from hiding several.
    Command(30208);
    ASSERT_TRUE(ToolbarShown("Main") && ToolbarShown("Merge") && ToolbarShown("Display"));
    // The caller owns the menu that is returned.
    std::unique_ptr<wxMenu> menu(frame_->Menus().MakeToolbarContextMenu("Merge"));
    ASSERT_NE(menu, nullptr);
    const int ids[] = {wxID_SEPARATOR, 15350, wxID_SEPARATOR, 30765, 30767, wxID_SEPARATOR, 30769, 30770};
    ASSERT_EQ(menu->GetMenuItemCount(), std::size(ids));
    for (size_t i = 0; i < std::size(ids); ++i)
        EXPECT_EQ(menu->FindItemByPosition(i)->GetId(), ids[i]) << "position " << i;
    EXPECT_EQ(menu->FindItem(30769)->GetItemLabelText(), "Hide Toolbar - Merge");
    // The built-in toolbars start with the large pictures the settings' default asks for.
    const bool large = vdConfig::Instance()->ToolbarMode() == 1;
    EXPECT_EQ(menu->IsChecked(30767), large);
    EXPECT_EQ(menu->IsChecked(30765), !large);

    wxCommandEvent hide(wxEVT_MENU, 30769);
    // The id is the same whichever toolbar was clicked. The event names its menu as the source, as
    // the toolkit does for a real choice.
    hide.SetEventObject(menu.get());
    frame_->GetEventHandler()->ProcessEvent(hide);
    Pump();
    EXPECT_FALSE(ToolbarShown("Merge"));
    EXPECT_TRUE(ToolbarShown("Main") && ToolbarShown("Display")) << "only the toolbar clicked goes";

    // Its picture sizes are the View menu's: the same rebuild, the check there moves too.
    Command(30765);
    EXPECT_EQ(vdConfig::Instance()->ToolbarMode(), 0);
    // The small size has an id in each menu, 30765 here and 30771 in the View menu, and both stand
    // for mode 0.
    EXPECT_TRUE(ToolbarsItem()->GetSubMenu()->IsChecked(30771));
    menu.reset(frame_->Menus().MakeToolbarContextMenu("Main"));
    EXPECT_TRUE(menu->IsChecked(30765));
    // "Display" is hidden at a first start, so finding it shown proves the state was carried over
    // and not reset.
    EXPECT_TRUE(ToolbarShown("Display")) << "a rebuild keeps what was shown";
    EXPECT_FALSE(ToolbarShown("Merge"));
}

} // namespace
} // namespace vdtest
