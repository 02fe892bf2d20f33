// The right-click menus of the main frame, on real sessions: the new-session menu of the empty client area and
// of the empty part of the tab strip, a text session's menu and its alignment and explore items, and a folder
// session's row menu and column chooser reached through the trees' own notifications.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <wx/aui/auibook.h>
#include <wx/listbase.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/treebase.h>
#include <wx/uiaction.h>

#include "FolderSessionPageFixture.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/MainFrameFolderCommands.h"
#include "commands/SessionContextMenu.h"
#include "folders/FolderColumns.h"
#include "support/PopupKeys.h"
#include "support/ScopedEnv.h"
#include "support/Screenshot.h"
#include "text/TextModes.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;

// The menu as text: "label" ("-label" disabled, "[x]"/"[ ]" check items), "|" separators, "label{...}".
std::string Shape(const wxMenu& menu)
{
    std::string out;
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSeparator()) {
            out += "|";
            continue;
        }
        const std::string label = item->GetItemLabelText().ToStdString(wxConvUTF8);
        if (item->IsSubMenu()) {
            out += label + "{" + Shape(*item->GetSubMenu()) + "}";
            continue;
        }
        out += item->IsEnabled() ? "" : "-";
        if (item->IsCheckable())
            out += item->IsChecked() ? "[x]" : "[ ]";
        out += label + ";";
    }
    return out;
}

const std::string kModeItems = "Text Mode;3-Way Text Mode;|Binary (fast) Mode;Binary (smart) Mode;|Folder Mode;"
                           "3-Way Folder Mode;|Table Mode;|Git resolve conflicts;Git diff versions;";

class SessionContextMenus : public FolderSessionPage {
protected:
    std::string ShapeOf(std::unique_ptr<wxMenu> menu) { return menu ? Shape(*menu) : "<none>"; }
    int SessionCount() const { return static_cast<int>(frame_->GetNotebook()->GetPageCount()); }
    wxAuiTabCtrl* TabStrip() const
    {
        for (wxWindow* child : frame_->GetNotebook()->GetChildren())
            if (auto* tabs = dynamic_cast<wxAuiTabCtrl*>(child); tabs && tabs->IsShown())
                return tabs;
        return nullptr;
    }
};

TEST_F(SessionContextMenus, TheEmptyClientAreaAndTabStripOfferTheNewSessionModes)
{
    StartFrame();
    EXPECT_EQ(ShapeOf(frame_->Menus().MakeContextMenu(1, 0, nullptr, false)), kModeItems);
    EXPECT_EQ(ShapeOf(frame_->Menus().MakeContextMenu(1, 0, nullptr, true)), "New Session{" + kModeItems + "}");

    // A right click on the client area, and the first mode picked from the popup, opens a text session.
    const int before = SessionCount();
    {
        PopupKeys pick({WXK_DOWN, WXK_RETURN});
        wxMouseEvent right(wxEVT_RIGHT_DOWN);
        right.m_x = right.m_y = 20;
        right.SetEventObject(frame_->GetClientWindow());
        frame_->GetClientWindow()->ProcessWindowEvent(right);
        EXPECT_TRUE(PumpUntil([&] { return SessionCount() == before + 1; })) << "the picked mode opened a session";
    }
    auto* page = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetCurrentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetSessionFrame()->GetCompareMode(), VD_MODE_TEXT);

    // The empty part of the tab strip: one submenu, whose first mode opens another session.
    wxAuiTabCtrl* tabs = TabStrip();
    ASSERT_NE(tabs, nullptr);
    const int open = SessionCount();
    wxWindow* hit = nullptr;
    const wxPoint empty(tabs->GetClientSize().x - 5, tabs->GetClientSize().y / 2);
    ASSERT_FALSE(tabs->TabHitTest(empty.x, empty.y, &hit)) << "no tab at the strip's right end";
    {
        PopupKeys pick({WXK_DOWN, WXK_RIGHT, WXK_RETURN}, "context-tab-strip");
        wxMouseEvent up(wxEVT_RIGHT_UP);
        up.m_x = empty.x;
        up.m_y = empty.y;
        up.SetEventObject(tabs);
        tabs->ProcessWindowEvent(up);
        EXPECT_TRUE(PumpUntil([&] { return SessionCount() == open + 1; })) << "New Session > Text Mode";
    }
    // A click on a tab is left to the tab's own menu.
    wxMouseEvent onTab(wxEVT_RIGHT_UP);
    onTab.m_x = 10;
    onTab.m_y = empty.y;
    onTab.SetEventObject(tabs);
    ASSERT_TRUE(tabs->TabHitTest(onTab.m_x, onTab.m_y, &hit));
    frame_->Menus().OnNBRMouseUp(onTab);
    EXPECT_TRUE(onTab.GetSkipped());
}

TEST_F(SessionContextMenus, ATextSessionsMenuAlignsItsPanesAndExploresItsFolders)
{
    fs::create_directories(dir_.path() / "left");
    fs::create_directories(dir_.path() / "right");
    const std::string a = Write("left/a.txt", "one\ntwo\nthree\nfour\n");
    const std::string b = Write("right/b.txt", "zero\none\ntwo\nthree\nfour\n");
    vdSessionPage* page = nullptr;
    CTextModes* tm = OpenCompared({a, b}, page);
    ASSERT_NE(tm, nullptr);
    vdMDIChildFrame* f = page->GetSessionFrame();
    const std::string shape = ShapeOf(frame_->Menus().MakeContextMenu(1, 0, nullptr, false));
    EXPECT_EQ(shape.rfind("Open in Harvik;|Align Manually;-Reset Alignment;|", 0), 0u) << shape;
    EXPECT_NE(shape.find("-Add line to bookmarks;|Explore First Folder;Explore Second folder;|Refresh;"),
              std::string::npos)
        << "no line under the pointer: the bookmark item is off; " << shape;

    // The pane's own right click pops the session's menu up over the pane.
    {
        PopupKeys close({WXK_ESCAPE}, "context-text-pane");
        CListCtrlText3Ex* left = f->TextView().GetPaneList(1);
        wxMouseEvent right(wxEVT_RIGHT_DOWN);
        right.m_x = 150;
        right.m_y = left->GetRulerHeight() + left->GetItemHeight() + 2;
        right.SetEventObject(left);
        left->ProcessWindowEvent(right);
        Pump();
    }

    // Line "one" of each side marked as the same: the compare runs again with them side by side.
    tm->m_nActiveView = 1;
    tm->m_nActiveLine12 = 0;
    Command(vd::kMenuAlignManually);
    tm->m_nActiveView = 2;
    tm->m_nActiveLine12 = 1;
    Command(vd::kMenuAlignManually);
    ASSERT_TRUE(WaitForCompare(page));
    EXPECT_GT(f->TextState().m_nTextAlignedLeft, 0);
    EXPECT_NE(ShapeOf(frame_->Menus().MakeContextMenu(1, 0, nullptr, false)).find("Align Manually;Reset Alignment;"),
              std::string::npos);
    Command(vd::kMenuResetAlignment);
    ASSERT_TRUE(WaitForCompare(page));
    EXPECT_NE(ShapeOf(frame_->Menus().MakeContextMenu(1, 0, nullptr, false)).find("-Reset Alignment;"), std::string::npos);

    // The desktop's opener gets the folder of the side's file.
    const fs::path bin = dir_.path() / "bin";
    fs::create_directories(bin);
    const fs::path opened = dir_.path() / "opened.txt";
    Write("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + opened.string() + "'\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    ScopedEnv path("PATH", bin.string() + ":" + std::string(std::getenv("PATH")));
    Command(vd::kMenuExploreSecond);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(opened) && !Bytes(opened).empty(); }));
    EXPECT_EQ(Bytes(opened), (dir_.path() / "right").string() + "\n");
}

TEST_F(SessionContextMenus, AFolderRowsMenuComesFromTheTreeWithTheRowsSides)
{
    const std::string a = Tree("a", {{"both.txt", "left"}, {"only-left.txt", "L"}, {"sub/x.txt", "x"}});
    const std::string b = Tree("b", {{"both.txt", "right"}, {"sub/x.txt", "x"}});
    vdMDIChildFrame* f = OpenTrees({a, b});
    ASSERT_NE(f, nullptr);
    // The row of a pane beside the one pane 1 shows by that name (a side without the file shows an empty row).
    const auto rowBeside = [&](int pane, const std::string& name) {
        CVDTreeCtrlEx* first = f->View<vdFolderView>().FolderTree(1);
        CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(pane);
        wxTreeItemId item = tree->GetNext(tree->GetRootItem());
        for (wxTreeItemId at = first->GetNext(first->GetRootItem()); at.IsOk() && item.IsOk();
             at = first->GetNext(at), item = tree->GetNext(item))
            if (first->GetItemText(at) == wxString::FromUTF8(name))
                return item;
        return wxTreeItemId();
    };
    const auto menuFor = [&](int pane, const std::string& row, bool& handled) {
        CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(pane);
        wxTreeEvent event(wxEVT_TREE_ITEM_MENU, tree->GetId());
        event.SetEventObject(tree);
        event.SetItem(rowBeside(pane, row));
        EXPECT_TRUE(event.GetItem().IsOk()) << row;
        return ShapeOf(frame_->FolderCommands().MakeFolderRowMenu(event, handled));
    };
    bool handled = false;
    const std::string file = menuFor(1, "both.txt", handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(f->View<vdFolderView>().m_nCurrentFrame, 1);
    EXPECT_EQ(file.rfind("Open in Harvik;|Merge First To Second;Merge Second to First;|Accept All{", 0), 0u) << file;
    EXPECT_NE(file.find("Explore First Folder;Explore Second folder;|Expand All Items;Collapse All Items;|"
                        "Load First File{Load In First Frame ;Load In Second Frame ;}Load Second File{"),
              std::string::npos)
        << file;
    EXPECT_EQ(file.find("Sync Folders"), std::string::npos) << "a file row";

    // A row of side 1 only, in pane 2: nothing to load from side 2, nor to merge into side 1.
    const std::string lone = menuFor(2, "only-left.txt", handled);
    EXPECT_EQ(f->View<vdFolderView>().m_nCurrentFrame, 2);
    EXPECT_NE(lone.find("Load First File{"), std::string::npos) << lone;
    EXPECT_EQ(lone.find("Load Second File{"), std::string::npos) << lone;
    EXPECT_NE(lone.find("-Merge Second to First;"), std::string::npos) << lone;

    // A folder on both sides offers its synchronisation, and no editor item.
    const std::string folder = menuFor(1, "sub", handled);
    EXPECT_NE(folder.find("|Sync Folders...;|"), std::string::npos) << folder;
    EXPECT_EQ(folder.find("Open in Harvik"), std::string::npos) << folder;

    // Another tree than the session's is left alone.
    wxTreeEvent stray(wxEVT_TREE_ITEM_MENU, wxID_ANY);
    stray.SetEventObject(frame_);
    EXPECT_EQ(ShapeOf(frame_->FolderCommands().MakeFolderRowMenu(stray, handled)), "<none>");
    EXPECT_FALSE(handled);

    // The tree's own notification reaches the frame, which pops the menu up at the pointer.
    {
        PopupKeys close({WXK_ESCAPE}, "context-folder-row");
        f->View<vdFolderView>().m_nCurrentFrame = 1;
        CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(2);
        wxTreeEvent event(wxEVT_TREE_ITEM_MENU, tree->GetId());
        event.SetEventObject(tree);
        event.SetItem(Row(tree, "both.txt"));
        tree->GetEventHandler()->ProcessEvent(event);
        Pump();
    }
    EXPECT_EQ(f->View<vdFolderView>().m_nCurrentFrame, 2) << "the frame heard the tree of pane 2";
}

TEST_F(SessionContextMenus, AFilePickedForAFrameIsNamedInFullInTheLoadMenus)
{
    const std::string a = Tree("a", {{"both.txt", "left"}, {"only-left.txt", "L"}});
    const std::string b = Tree("b", {{"both.txt", "right"}});
    vdMDIChildFrame* f = OpenTrees({a, b});
    ASSERT_NE(f, nullptr);
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(1);
    // Right-clicked, then "Load First File" > "Load In Second Frame".
    f->View<vdFolderView>().FolderRowRightClicked(1, Row(tree, "only-left.txt"));
    Command(31083);

    wxTreeEvent event(wxEVT_TREE_ITEM_MENU, tree->GetId());
    event.SetEventObject(tree);
    event.SetItem(Row(tree, "both.txt"));
    bool handled = false;
    const std::string menu = ShapeOf(frame_->FolderCommands().MakeFolderRowMenu(event, handled));
    const std::string picked = (fs::path(a) / "only-left.txt").string();
    EXPECT_NE(menu.find("[x]Load In Second Frame You have selected: " + picked + ";Run in Veldane;"), std::string::npos)
        << menu;
}

TEST_F(SessionContextMenus, AThreeWayRowMergesBetweenTheSidesItLivesOnWithoutTheFirst)
{
    // The row is on sides 2 and 3 only: the pair 2-3 merges stand although nothing of it is on side 1.
    const std::string a = Tree("a", {{"first.txt", "1"}});
    const std::string b = Tree("b", {{"first.txt", "1"}, {"later.txt", "two"}});
    const std::string c = Tree("c", {{"first.txt", "1"}, {"later.txt", "three"}});
    vdMDIChildFrame* f = OpenTrees({a, b, c});
    ASSERT_NE(f, nullptr);
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(2);
    wxTreeEvent event(wxEVT_TREE_ITEM_MENU, tree->GetId());
    event.SetEventObject(tree);
    event.SetItem(Row(tree, "later.txt"));
    ASSERT_TRUE(event.GetItem().IsOk());
    bool handled = false;
    const std::string menu = ShapeOf(frame_->FolderCommands().MakeFolderRowMenu(event, handled));
    EXPECT_NE(menu.find("|Merge Second to Third;Merge Third to Second;|"), std::string::npos) << menu;
    EXPECT_NE(menu.find("-Merge First To Second;Merge Second to First;|"), std::string::npos) << menu;
    EXPECT_NE(menu.find("|-Merge First to Third;Merge Third to First;"), std::string::npos) << menu;
}

TEST_F(SessionContextMenus, TheColumnChooserShowsHidesAndLocksThePanesColumns)
{
    const std::string a = Tree("a", {{"f.txt", "left"}});
    const std::string b = Tree("b", {{"f.txt", "right"}});
    vdMDIChildFrame* f = OpenTrees({a, b});
    ASSERT_NE(f, nullptr);
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(1);
    ASSERT_TRUE(tree->IsColOn(kColSize));
    const std::string shown = ShapeOf(frame_->FolderCommands().MakeTreeColumnMenu(1, 0));
    EXPECT_EQ(shown.rfind("[x]File/Folder;[x]Size;", 0), 0u) << shown;
    EXPECT_NE(shown.find("|[ ]Lock column width;"), std::string::npos) << shown;
    EXPECT_EQ(ShapeOf(frame_->FolderCommands().MakeTreeColumnMenu(3, 0)), "") << "a two-way session has no third pane";

    // Each item sends the check mark a click gives it: off for a shown column, on for a hidden one.
    Command(804, 0); // pane 1's "Size"
    EXPECT_FALSE(tree->IsColOn(kColSize));
    EXPECT_TRUE(f->View<vdFolderView>().FolderTree(2)->IsColOn(kColSize)) << "the other pane keeps its column";
    EXPECT_NE(ShapeOf(frame_->FolderCommands().MakeTreeColumnMenu(1, 0)).find("[ ]Size;"), std::string::npos);
    Command(804, 1);
    EXPECT_TRUE(tree->IsColOn(kColSize));
    // The checksums were never confirmed (no checksum compare ran): their column does not come up.
    ASSERT_FALSE(f->GetSessionDetails()->GetCRCConfirmed(-1));
    ASSERT_FALSE(tree->IsColOn(kColCRC));
    Command(817, 1); // pane 1's "CRC"
    EXPECT_FALSE(tree->IsColOn(kColCRC));

    // Pane 1's status starts hidden: both panes offer to sort by it, until it is shown.
    EXPECT_NE(ShapeOf(frame_->FolderCommands().MakeTreeColumnMenu(1, 0)).find("[ ]Status 1-2;|Sort items using Status 1-2;|"),
              std::string::npos);
    EXPECT_NE(ShapeOf(frame_->FolderCommands().MakeTreeColumnMenu(2, 0)).find("|Sort items using Status 1-2;|"), std::string::npos);
    Command(909, 1);
    EXPECT_TRUE(tree->IsColOn(kColStatus));
    EXPECT_EQ(ShapeOf(frame_->FolderCommands().MakeTreeColumnMenu(2, 0)).find("Sort items"), std::string::npos);
    Command(909, 0);
    EXPECT_FALSE(tree->IsColOn(kColStatus));

    // A right click on the header of the size column, then the lock item: the column's width is locked.
    const int position = tree->Columns().GetColPos(kColSize, false);
    ASSERT_GE(position, 0);
    {
        PopupKeys close({WXK_ESCAPE}, "context-column-chooser");
        wxListEvent header(wxEVT_LIST_COL_RIGHT_CLICK, tree->GetId());
        header.SetEventObject(tree);
        header.m_col = position;
        tree->GetEventHandler()->ProcessEvent(header);
        Pump();
    }
    Command(911);
    EXPECT_TRUE(tree->Columns().AtPosition(position)->uiState & kColLocked);
    EXPECT_NE(ShapeOf(frame_->FolderCommands().MakeTreeColumnMenu(1, 1)).find("[x]Lock column width;"), std::string::npos);
    Command(911);
    EXPECT_FALSE(tree->Columns().AtPosition(position)->uiState & kColLocked) << "chosen again, it unlocks";
}

} // namespace
} // namespace vdtest
