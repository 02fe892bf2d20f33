// Session > Sync Folders... > Synchronize x to y on a two-way and a three-way folder session: the session becomes a
// synchronisation of pane x's folder (left) with pane y's (right), its switch ticked, and Go compares those two.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/menu.h>

#include "FolderSessionPageFixture.h"
#include "app/ui/MainFrameMenus.h"
#include "commands/CommandIds.h"
#include "folders/FolderColumns.h"
#include "foundation/compare/CompareMode.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

class FolderSyncSwitch : public FolderSessionPage {
protected:
    static wxString Shown(vdMDIChildFrame& f, int pane) { return f.View<vdFolderView>().PathBox(pane)->GetWindowText(); }
};

TEST_F(FolderSyncSwitch, EachItemSynchronisesTheFoldersItNamesLeftToRight)
{
    const struct {
        const char* name;
        bool threeWay;
        int command;
        int left; // the folder (1 to 3) that ends in pane 1, and the one that ends in pane 2
        int right;
    } rows[] = {
        {"1 to 2 keeps the panes", false, ID_MODE_FOLDER_SYNC_1_2_POP, 1, 2},
        {"2 to 1 swaps them", false, ID_MODE_FOLDER_SYNC_2_1_POP, 2, 1},
        {"3 to 1 of three", true, ID_MODE_FOLDER_SYNC_3_1_POP, 3, 1},
        {"2 to 3 of three", true, ID_MODE_FOLDER_SYNC_2_3_POP, 2, 3},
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

        // Go compares the two folders now named.
        Command(ID_VIEW_GO);
        ASSERT_TRUE(WaitShown(*f));
        EXPECT_EQ(f->GetSessionDetails()->GetFileName(1), wxString::FromUTF8(folders[row.left - 1]).ToStdWstring());
        EXPECT_EQ(f->GetSessionDetails()->GetFileName(2), wxString::FromUTF8(folders[row.right - 1]).ToStdWstring());
        // The rows show what the rule set would do. Trees first built for three folders keep their three-way
        // columns, which have no action column.
        if (!row.threeWay) {
            for (int pane : {1, 2})
                EXPECT_TRUE(f->View<vdFolderView>().FolderTree(pane)->IsColOn(kColAction)) << pane;
        }
        DestroyFrame();
    }
}

} // namespace
} // namespace vdtest
