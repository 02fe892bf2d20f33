// The View menu's "&Toolbars" submenu: the docked toolbars as check items that show and hide them, kept when the
// menus are made again, and a disabled item when the frame docks no toolbar.
#include <gtest/gtest.h>

#include <wx/aui/framemanager.h>
#include <wx/menu.h>

#include "MainFrameFixture.h"
#include "widgets/ui/VdxAuiManager.h"

namespace vdtest {
namespace {

class ToolbarsMenu : public MainFrameTest {
protected:
    wxMenuItem* ToolbarsItem() const
    {
        wxMenuBar* bar = frame_->GetMenuBar();
        wxMenu* view = bar->GetMenu(static_cast<size_t>(bar->FindMenu(_("&View"))));
        const int id = view->FindItem(_("&Toolbars"));
        return id == wxNOT_FOUND ? nullptr : bar->FindItem(id);
    }
    wxUpdateUIEvent Update(int id)
    {
        wxUpdateUIEvent update(id);
        frame_->GetEventHandler()->ProcessEvent(update);
        return update;
    }
    bool ToolbarShown() const { return frame_->GetAuiManager()->GetPane("Main Toolbar").IsShown(); }
};

TEST_F(ToolbarsMenu, ListsTheDockedToolbarAndItsItemShowsAndHidesIt)
{
    StartFrame();
    for (const bool rebuilt : {false, true}) {
        SCOPED_TRACE(rebuilt ? "after the menus were made again" : "at start");
        if (rebuilt)
            frame_->ComittConfigurationChanges(true, true);
        wxMenuItem* toolbars = ToolbarsItem();
        ASSERT_NE(toolbars, nullptr);
        ASSERT_NE(toolbars->GetSubMenu(), nullptr);
        EXPECT_TRUE(toolbars->IsEnabled());
        wxMenu* list = toolbars->GetSubMenu();
        ASSERT_EQ(list->GetMenuItemCount(), 1u) << "the placeholder gave way to the one toolbar";
        wxMenuItem* main = list->FindItemByPosition(0);
        EXPECT_EQ(main->GetId(), 30790);
        EXPECT_EQ(main->GetItemLabelText(), "Main Toolbar");
        EXPECT_TRUE(main->IsChecked());
        EXPECT_TRUE(ToolbarShown());

        Command(30790);
        EXPECT_FALSE(ToolbarShown());
        EXPECT_FALSE(Update(30790).GetChecked());
        Command(30790);
        EXPECT_TRUE(ToolbarShown());
        EXPECT_TRUE(Update(30790).GetChecked());
    }
    // An id past the listed toolbars shows nothing and is not offered.
    Command(30791);
    EXPECT_TRUE(ToolbarShown());
    EXPECT_FALSE(Update(30791).GetEnabled());
}

TEST_F(ToolbarsMenu, WithoutDockedToolbarsTheItemIsDisabled)
{
    StartFrame();
    wxAuiManager* aui = frame_->GetAuiManager();
    wxWindow* toolbar = aui->GetPane("Main Toolbar").window;
    ASSERT_NE(toolbar, nullptr);
    aui->DetachPane(toolbar);
    toolbar->Destroy();
    aui->Update();
    frame_->LoadViewMenu();
    ASSERT_NE(ToolbarsItem(), nullptr);
    EXPECT_FALSE(ToolbarsItem()->IsEnabled());
}

} // namespace
} // namespace vdtest
