// Close All Files in a folder session: every pane lets go of its folder and its rows, nothing on disk changes,
// and the session stays open for other folders.
#include <gtest/gtest.h>

#include "FolderSessionPageFixture.h"
#include "commands/CommandIds.h"
#include "session/SessionDetails.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

// Opens real folder trees in a two-pane and then a three-pane session, runs Close All Files, and
// checks the session record, the path boxes, the rows and the disk for each pane.
class FolderCloseFiles : public FolderSessionPage {};

TEST_F(FolderCloseFiles, EveryPaneLetsGoOfItsFolderAndTheSessionStays)
{
    struct Case {
        const char* name;
        const char* switchName; // the mode's switch on the command line
        int panes;
    };
    const Case cases[] = {{"two folders", "-d", 2}, {"three folders", "-w", 3}};
    for (const Case& c : cases) {
        // The switch takes index 0, so args[pane] is the folder of that pane, counted from 1; the
        // disk check below relies on it.
        std::vector<std::string> args{c.switchName};
        for (int pane = 1; pane <= c.panes; ++pane)
            args.push_back(Tree(std::string(c.name) + std::to_string(pane),
                                {{"same.txt", "same\n"}, {"own" + std::to_string(pane) + ".txt", "x\n"}}));
        vdMDIChildFrame* f = OpenTrees(args);
        ASSERT_NE(f, nullptr) << c.name;
        vdFolderView& view = f->View<vdFolderView>();
        // The rows must be there before the command, or the check that none are left would pass on
        // a pane never filled.
        ASSERT_TRUE(Row(view.FolderTree(1), "same.txt").IsOk()) << c.name;
        EXPECT_TRUE(Enabled(ID_FILE_CLOSE_ALL_FILES)) << c.name;
        EXPECT_FALSE(Enabled(ID_FILE_CLOSE_ACTIVE_FILE)) << c.name << ": a folder session has no focused file";
        const size_t pages = frame_->GetNotebook()->GetPageCount();

        Command(ID_FILE_CLOSE_ALL_FILES);
        for (int pane = 1; pane <= c.panes; ++pane) {
            EXPECT_FALSE(f->GetSessionDetails()->IsFileNameSet(pane)) << c.name << " " << pane;
            EXPECT_TRUE(view.PathBox(pane)->GetValue().empty()) << c.name << " " << pane;
            CVDTreeCtrlEx* tree = view.FolderTree(pane);
            // An emptied tree may have no root at all, so the root is tested before a row is
            // looked for; no root and no such row both pass.
            EXPECT_FALSE(tree->GetRootItem().IsOk() && Row(tree, "same.txt").IsOk())
                << c.name << " " << pane << ": no rows left";
            // The file must still be there with its bytes unchanged: closing empties the pane, not
            // the folder.
            EXPECT_EQ(Bytes(std::filesystem::path(args[pane]) / "same.txt"), "same\n") << c.name << " " << pane;
        }
        EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), pages) << c.name << ": the session stays open";
        EXPECT_FALSE(Enabled(ID_FILE_CLOSE_ALL_FILES)) << c.name << ": nothing is left to close";
    }
}

} // namespace
} // namespace vdtest
