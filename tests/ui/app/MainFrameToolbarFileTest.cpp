// The docked toolbars come from the user's toolbar file: a first run docks and writes the built-in ones, a user's
// file is followed after a restart (a read-only one too, told that changes are not kept), and an older or
// unreadable one gives way to the built-in toolbars, kept aside and told.
#include <gtest/gtest.h>

#include <fstream>

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/filename.h>

#include "app/ui/MainFrameDockedPanes.h"
#include "MainFrameFixture.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/OutputPane.h"
#include "app/ui/ToolbarManager.h"
#include "commands/CommandIds.h"
#include "commands/ToolbarCfgFile.h"
#include "support/PumpUntil.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

std::string Read(const wxString& path) { return readBytes(path.ToStdString()); }

// The user's own file, written as the user would.
void Write(const wxString& path, const std::string& bytes)
{
    std::ofstream(path.ToStdString(), std::ios::binary | std::ios::trunc) << bytes;
}

class ToolbarFile : public MainFrameTest {
protected:
    wxAuiPaneInfo& Pane(const char* name) const { return frame_->GetAuiManager()->GetPane(name); }
    // The tools of a docked toolbar by command id, 0 for a separator.
    std::vector<int> Tools(const char* name) const
    {
        std::vector<int> ids;
        auto* bar = dynamic_cast<wxAuiToolBar*>(Pane(name).window);
        for (size_t i = 0; bar && i < bar->GetToolCount(); ++i) {
            wxAuiToolBarItem* tool = bar->FindToolByIndex(static_cast<int>(i));
            ids.push_back(tool->GetKind() == wxITEM_SEPARATOR ? 0 : tool->GetId());
        }
        return ids;
    }
    std::string Output() const
    {
        vdxOutputPane* output = frame_->DockedPanes().GetOutputPane();
        return output ? output->GetText().ToStdString() : std::string();
    }
};

TEST_F(ToolbarFile, AFirstRunDocksAndWritesTheBuiltInToolbars)
{
    const wxString path = korta_util::GetToolConfigXmlPath();
    ASSERT_FALSE(wxFileName::FileExists(path));
    StartFrame();
    EXPECT_EQ(frame_->Menus().GetToolbarNames(), (std::vector<wxString>{"Main", "Merge", "Display"}));
    ASSERT_TRUE(Pane("Main").IsOk());
    EXPECT_TRUE(Pane("Main").IsShown());
    EXPECT_EQ(Pane("Main").dock_direction, wxAUI_DOCK_TOP);
    for (const char* hidden : {"Merge", "Display"}) {
        ASSERT_TRUE(Pane(hidden).IsOk()) << hidden;
        EXPECT_FALSE(Pane(hidden).IsShown()) << hidden;
        EXPECT_EQ(Pane(hidden).dock_direction, wxAUI_DOCK_BOTTOM) << hidden;
    }
    const std::vector<int> main = Tools("Main");
    ASSERT_EQ(main.size(), 22u);
    EXPECT_EQ(main[0], 30197);
    EXPECT_EQ(main[1], 0);
    EXPECT_EQ(main.back(), 30844);
    EXPECT_EQ(Tools("Display").size(), 12u);
    // Check tools press in and out: the word-wrap tool of the main toolbar is one.
    auto* bar = dynamic_cast<wxAuiToolBar*>(Pane("Main").window);
    EXPECT_EQ(bar->FindTool(30839)->GetKind(), wxITEM_CHECK);
    EXPECT_EQ(bar->FindTool(30197)->GetKind(), wxITEM_NORMAL);
    EXPECT_TRUE(bar->FindTool(30197)->GetBitmapFor(bar).IsOk());
    EXPECT_EQ(bar->FindTool(30197)->GetLongHelp(), "Open a new session") << "the command's description";
    const std::string file = Read(path);
    EXPECT_NE(file.find("<VDX_MENU_TOOL version=\"18\">"), std::string::npos);
    EXPECT_NE(file.find(CToolbarManager::kMergeToolbarId.ToStdString()), std::string::npos);
    EXPECT_EQ(Output().find("toolbar file"), std::string::npos) << "a first run says nothing: " << Output();
}

// In a window narrower than the main toolbar the bar keeps within the window and its last tools are offered
// by its overflow button instead of being cut off.
TEST_F(ToolbarFile, TheMainToolbarKeepsItsLastToolsWithinReachInANarrowWindow)
{
    StartFrame();
    auto* bar = dynamic_cast<wxAuiToolBar*>(Pane("Main").window);
    ASSERT_NE(bar, nullptr);
    const auto lastFits = [bar] { return bar->GetToolFitsByIndex(static_cast<int>(bar->GetToolCount()) - 1); };
    // The toolkit lays the docks out again some passes after a resize: each state is waited for.
    frame_->SetSize(1000, 700);
    EXPECT_TRUE(vdtest::PumpUntil([&] { return !lastFits(); }, std::chrono::seconds(10))) << "the last tool overflows";
    EXPECT_LE(bar->GetPosition().x + bar->GetSize().x, frame_->GetClientSize().x);
    EXPECT_TRUE(bar->GetWindowStyleFlag() & wxAUI_TB_OVERFLOW);
    EXPECT_TRUE(bar->GetToolFitsByIndex(0));
    frame_->SetSize(1800, 700);
    EXPECT_TRUE(vdtest::PumpUntil(lastFits, std::chrono::seconds(10))) << "room for every tool again";
}

// Each docked toolbar has its own gripper and is laid out with it, as the toolkit lays such a bar out.
TEST_F(ToolbarFile, EachToolbarIsLaidOutWithItsOwnGripper)
{
    StartFrame();
    for (const char* name : {"Main", "Merge", "Display"}) {
        SCOPED_TRACE(name);
        auto* bar = dynamic_cast<wxAuiToolBar*>(Pane(name).window);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->GetGripperVisible());
        // Where the first tool lies: past the gripper in a layout that has one. The docks may have given the bar
        // itself another size.
        const int first = bar->FindToolByIndex(0)->GetId();
        const wxRect laidOut = bar->GetToolRect(first);
        // The toolkit's own layout of the same bar without, then with, its gripper.
        bar->SetGripperVisible(false);
        const wxRect without = bar->GetToolRect(first);
        bar->SetGripperVisible(true);
        EXPECT_EQ(laidOut, bar->GetToolRect(first)) << "the bar was not laid out with its gripper";
        EXPECT_GT(laidOut.x, without.x);
    }
}

TEST_F(ToolbarFile, AUsersToolbarFileIsFollowedAfterARestart)
{
    const wxString path = korta_util::GetToolConfigXmlPath();
    Write(path, "<?xml version=\"1.0\"?>\n<VDX_MENU_TOOL version=\"18\">\n<ToolBar>\n"
                "<ToolBarName Label=\"Main\">\n"
                "<ToolbarID IDValue = \"{BDA84DD9-F4EB-4698-83C5-1E2B952F9AB0}\" />\n"
                "<CommandItem IDName =\"ID_FILE_SAVE_CHANGES_TB\" />\n<Separator/>\n"
                "<CommandItem IDName =\"ID_NEW_SESSION\" />\n</ToolBarName>\n"
                "<ToolBarName Label=\"Mine\">\n"
                "<ToolbarID IDValue = \"{11111111-2222-3333-4444-555555555555}\" />\n"
                "<CommandItem IDName =\"ID_EDIT_FIND\" />\n<CommandItem IDName =\"ID_NO_SUCH_COMMAND\" />\n"
                "</ToolBarName>\n</ToolBar>\n</VDX_MENU_TOOL>\n");
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "first start");
        if (restarted)
            DestroyFrame();
        StartFrame();
        EXPECT_EQ(frame_->Menus().GetToolbarNames(), (std::vector<wxString>{"Main", "Mine"}));
        EXPECT_EQ(Tools("Main"), (std::vector<int>{ID_FILE_SAVE_CHANGES_TB, 0, 30197}));
        EXPECT_EQ(Tools("Mine"), (std::vector<int>{ID_EDIT_FIND})) << "an unknown command leaves no tool";
        EXPECT_FALSE(Pane("Merge").IsOk());
        // The View menu lists the user's toolbars.
        wxMenu* list = frame_->Menus().FindToolbarsMenu();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->FindItemByPosition(1)->GetItemLabelText(), "Mine");
    }
    // The file the program wrote back still holds the user's toolbar, under its own id.
    EXPECT_NE(Read(path).find("{11111111-2222-3333-4444-555555555555}"), std::string::npos);
}

TEST_F(ToolbarFile, AnOlderOrUnreadableFileGivesWayToTheBuiltInToolbarsKeptAsideAndTold)
{
    struct Case {
        const char* name;
        std::string bytes;
        const char* told;
    };
    const Case cases[] = {
        {"older", "<?xml version=\"1.0\"?>\n<VDX_MENU_TOOL version=\"17\">\n<ToolBar>\n<ToolBarName Label=\"Old\">\n"
                  "<CommandItem IDName =\"ID_EDIT_FIND\" />\n</ToolBarName>\n</ToolBar>\n</VDX_MENU_TOOL>\n",
         "older version (17)"},
        {"not xml", "this is no toolbar file", "holds no toolbars"},
    };
    const wxString path = korta_util::GetToolConfigXmlPath();
    // Each case's copy goes to a name of its own: the second damage must not replace the first copy.
    const wxString asides[] = {path + ".old", path.BeforeLast('/') + "/ToolConfig (0).xml.old"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        DestroyFrame();
        Write(path, c.bytes);
        StartFrame();
        EXPECT_EQ(frame_->Menus().GetToolbarNames(), (std::vector<wxString>{"Main", "Merge", "Display"}));
        EXPECT_EQ(Read(asides[i]), c.bytes);
        EXPECT_NE(Read(path).find("version=\"18\""), std::string::npos);
        EXPECT_NE(Output().find(c.told), std::string::npos) << Output();
        EXPECT_NE(Output().find(asides[i].AfterLast('/').ToStdString()), std::string::npos) << Output();
    }
    EXPECT_EQ(Read(asides[0]), cases[0].bytes) << "the earlier copy was replaced";
}

// A file the user made read-only holds the user's toolbars: they are docked, the file stays as it is with no copy
// beside it, and the user is told that changes are not kept (not that the file cannot be read).
TEST_F(ToolbarFile, AReadOnlyFileIsFollowedLeftAsItIsAndTold)
{
    const wxString path = korta_util::GetToolConfigXmlPath();
    const std::string bytes = "<?xml version=\"1.0\"?>\n<VDX_MENU_TOOL version=\"18\">\n<ToolBar>\n"
                              "<ToolBarName Label=\"Mine\">\n"
                              "<ToolbarID IDValue = \"{11111111-2222-3333-4444-555555555555}\" />\n"
                              "<CommandItem IDName =\"ID_EDIT_FIND\" />\n</ToolBarName>\n</ToolBar>\n"
                              "</VDX_MENU_TOOL>\n";
    Write(path, bytes);
    {
        const ReadOnlyFolders locked({path.ToStdString()});
        ASSERT_TRUE(locked.Made());
        StartFrame();
        EXPECT_EQ(frame_->Menus().GetToolbarNames(), (std::vector<wxString>{"Mine"}));
        EXPECT_EQ(Tools("Mine"), (std::vector<int>{ID_EDIT_FIND}));
        EXPECT_NE(Output().find("cannot be written"), std::string::npos) << Output();
        EXPECT_EQ(Output().find("no toolbars"), std::string::npos) << Output();
        DestroyFrame();
    }
    EXPECT_EQ(Read(path), bytes);
    EXPECT_FALSE(wxFileName::FileExists(path + ".old"));
}

// A file cut short gives the toolbars before the cut; the program writes the file back with those alone, so the
// user's whole file is kept aside first and the notice says where.
TEST_F(ToolbarFile, ATruncatedFileKeepsTheToolbarsBeforeTheCutAndTheWholeFileAside)
{
    const wxString path = korta_util::GetToolConfigXmlPath();
    const std::string bytes = "<?xml version=\"1.0\"?>\n<VDX_MENU_TOOL version=\"18\">\n \n<ToolBar>\n"
                              "<ToolBarName Label=\"Main\">\n"
                              "<ToolbarID IDValue = \"{BDA84DD9-F4EB-4698-83C5-1E2B952F9AB0}\" />\n"
                              "<CommandItem IDName =\"ID_FILE_SAVE_CHANGES_TB\" />\n</ToolBarName>\n"
                              "<ToolBarName Label=\"Mine\">\n"
                              "<ToolbarID IDValue = \"{11111111-2222-3333-4444-555555555555}\" />\n"
                              "<CommandItem IDName =\"ID_EDIT_FI";
    Write(path, bytes);
    StartFrame();
    EXPECT_EQ(frame_->Menus().GetToolbarNames(), (std::vector<wxString>{"Main", "Mine"}));
    EXPECT_EQ(Tools("Main"), (std::vector<int>{ID_FILE_SAVE_CHANGES_TB}));
    EXPECT_NE(Output().find("damaged"), std::string::npos) << Output();
    EXPECT_EQ(Read(path + ".old"), bytes) << "the user's file was overwritten without a copy";
    EXPECT_NE(Output().find("ToolConfig.xml.old"), std::string::npos) << Output();
}

} // namespace
} // namespace vdtest
