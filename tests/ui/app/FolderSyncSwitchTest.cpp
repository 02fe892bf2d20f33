// Session > Sync Folders... > Synchronize x to y on a two-way and a three-way folder session: the session becomes a
// synchronisation of pane x's folder (left) with pane y's (right), its switch ticked, and Go compares those two.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/menu.h>

#include "FolderSessionPageFixture.h"
#include "app/ui/MainFrameMenus.h"
#include "commands/CommandIds.h"
#include "folders/FolderColumns.h"
#include "folders/DirModes.h"
#include "foundation/compare/CompareMode.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

class FolderSyncSwitch : public FolderSessionPage {
protected:
    static wxString Shown(vdMDIChildFrame& f, int pane) { return f.View<vdFolderView>().PathBox(pane)->GetWindowText(); }
    // Start Sync as the button and the frame's update rule offer it.
    bool StartOn(vdMDIChildFrame& f)
    {
        wxButton* start = f.View<vdFolderView>().SyncStartButton();
        return start->IsEnabled() || Enabled(start->GetId());
    }
};

TEST_F(FolderSyncSwitch, EachItemSynchronisesTheFoldersItNamesLeftToRight)
{
    const struct {
        const char* name;
        bool threeWay;
        int command;
        int left; // the folder (1 to 3) that ends in pane 1, and the one that ends in pane 2
        int right;
        bool keepsResult; // the panes keep their folders, so the result shown stays the plan
    } rows[] = {
        {"1 to 2 keeps the panes", false, ID_MODE_FOLDER_SYNC_1_2_POP, 1, 2, true},
        {"2 to 1 swaps them", false, ID_MODE_FOLDER_SYNC_2_1_POP, 2, 1, false},
        {"3 to 1 of three", true, ID_MODE_FOLDER_SYNC_3_1_POP, 3, 1, false},
        {"2 to 3 of three", true, ID_MODE_FOLDER_SYNC_2_3_POP, 2, 3, false},
        {"1 to 2 of three", true, ID_MODE_FOLDER_SYNC_1_2_POP, 1, 2, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string base = std::string(row.threeWay ? "w" : "d") + std::to_string(row.command);
        const std::string folders[] = {Tree(base + "a", {{"one.txt", "1"}}), Tree(base + "b", {{"one.txt", "22"}}),
                                       Tree(base + "c", {{"one.txt", "333"}})};
        std::vector<std::string> args{row.threeWay ? "-w" : "-d", folders[0], folders[1]};
        if (row.threeWay)
            args.push_back(folders[2]);
        vdMDIChildFrame* f = Open(args);
        ASSERT_NE(f, nullptr);

        // Offered in the Session menu, and enabled, as the user finds it.
        wxMenuItem* item = frame_->Menus().MenuBarWithItems()->FindItem(row.command);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(Enabled(row.command));
        Command(row.command);

        EXPECT_EQ(f->GetCompareMode(), VD_MODE_FOLDER_SYNC);
        EXPECT_EQ(f->GetSessionDetails()->GetDirModes()->GetCompareMode(), VD_MODE_FOLDER_SYNC);
        EXPECT_TRUE(f->View<vdFolderView>().SyncFolderCheck()->GetValue());
        EXPECT_EQ(Shown(*f, 1), wxString::FromUTF8(folders[row.left - 1]));
        EXPECT_EQ(Shown(*f, 2), wxString::FromUTF8(folders[row.right - 1]));
        // The record names no folder beyond the two.
        EXPECT_TRUE(f->GetSessionDetails()->GetFileName(3).empty());
        // Rows of other folders, or of three, are no plan for this pair: the panes show none and there is
        // nothing to start until Go, as after any change of a pane's folder.
        if (!row.keepsResult) {
            EXPECT_FALSE(StartOn(*f));
            for (int pane : {1, 2})
                EXPECT_LE(f->View<vdFolderView>().FolderTree(pane)->GetCount(), 1u) << "rows left in " << pane;
            EXPECT_EQ(frame_->GetStatusBar()->GetStatusText(4), _("Nothing to compare"));
            EXPECT_EQ(frame_->GetStatusBar()->GetStatusText(3), _("Number of lines = ") + "0");
        }

        // Go compares the two folders now named.
        Command(ID_VIEW_GO);
        ASSERT_TRUE(WaitShown(*f));
        EXPECT_EQ(f->GetSessionDetails()->GetFileName(1), wxString::FromUTF8(folders[row.left - 1]).ToStdWstring());
        EXPECT_EQ(f->GetSessionDetails()->GetFileName(2), wxString::FromUTF8(folders[row.right - 1]).ToStdWstring());
        // The rows show what the rule set would do, and only then may Start do it.
        for (int pane : {1, 2})
            EXPECT_TRUE(f->View<vdFolderView>().FolderTree(pane)->IsColOn(kColAction)) << pane;
        EXPECT_TRUE(StartOn(*f));
        DestroyFrame();
    }
}

TEST_F(FolderSyncSwitch, ItemsNeedAFolderSessionWithTheFoldersTheyName)
{
    const std::string a = Tree("na", {{"one.txt", "1"}}), b = Tree("nb", {{"one.txt", "22"}});
    // A synchronisation already: no switch to make.
    vdMDIChildFrame* f = Open({"-d", a, b});
    ASSERT_NE(f, nullptr);
    Command(ID_MODE_FOLDER_SYNC_1_2_POP);
    ASSERT_EQ(f->GetCompareMode(), VD_MODE_FOLDER_SYNC);
    for (int id : {ID_MODE_FOLDER_SYNC_1_2_POP, ID_MODE_FOLDER_SYNC_2_1_POP})
        EXPECT_FALSE(Enabled(id)) << id;
    DestroyFrame();

    // Two-way with the second pane empty: neither order has its two folders.
    f = Open({"-d", a, b});
    ASSERT_NE(f, nullptr);
    f->View<vdFolderView>().CloseFolderPane(2);
    ASSERT_TRUE(Shown(*f, 2).empty());
    for (int id : {ID_MODE_FOLDER_SYNC_1_2_POP, ID_MODE_FOLDER_SYNC_2_1_POP})
        EXPECT_FALSE(Enabled(id)) << id;
    DestroyFrame();
}

TEST_F(FolderSyncSwitch, AnEmptySideOffersNoStart)
{
    // 3 to 1 of a two-way session leaves the left pane without a folder.
    vdMDIChildFrame* f = Open({"-d", Tree("ea", {{"only_a.txt", "1"}}), Tree("eb", {{"only_b.txt", "2"}})});
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(Enabled(ID_MODE_FOLDER_SYNC_3_1_POP));
    Command(ID_MODE_FOLDER_SYNC_3_1_POP);
    ASSERT_EQ(f->GetCompareMode(), VD_MODE_FOLDER_SYNC);
    ASSERT_TRUE(Shown(*f, 1).empty());
    EXPECT_FALSE(StartOn(*f));
    EXPECT_FALSE(f->View<vdFolderView>().StartOffered());
}

} // namespace
} // namespace vdtest
