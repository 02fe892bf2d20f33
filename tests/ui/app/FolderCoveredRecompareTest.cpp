// A folder session compared afresh keeps the row the user picked, in front and behind another session's tab:
// the compare makes its rows anew, and a new row may take the address of the freed one picked.
#include <gtest/gtest.h>

#include "FolderSessionPageFixture.h"
#include "folders/DirModes.h"
#include "folders/FolderResult.h"
#include "session/SessionDetails.h"

namespace vdtest {
namespace {

class FolderCoveredRecompare : public FolderSessionPage {
protected:
    std::string Picked(vdMDIChildFrame& f, int pane = 1)
    {
        CVDTreeCtrlEx* tree = f.View<vdFolderView>().FolderTree(pane);
        const wxTreeItemId item = tree->GetSelection();
        return item.IsOk() ? tree->GetItemText(item).utf8_string() : std::string("<none>");
    }
};

TEST_F(FolderCoveredRecompare, ThePickedRowStaysPickedInFrontAndBehindAnotherTab)
{
    const std::string a = Tree("a", {{"aaa.txt", "1"}, {"changed.txt", "left"}, {"same.txt", "s"}, {"zz.txt", "z"}});
    const std::string b = Tree("b", {{"aaa.txt", "1"}, {"changed.txt", "right!"}, {"same.txt", "s"}, {"zz.txt", "z"}});
    vdMDIChildFrame* folder = OpenTrees({a, b});
    ASSERT_NE(folder, nullptr);
    const std::string c = Tree("c", {{"x.txt", "1"}}), d = Tree("d", {{"x.txt", "2"}});
    ASSERT_TRUE(RunCommandLine({c, d}));
    vdMDIChildFrame* other = frame_->GetActiveSessionFrame();
    ASSERT_NE(other, folder);
    ASSERT_TRUE(WaitShown(*other));

    for (const bool behind : {false, true}) {
        SCOPED_TRACE(behind ? "behind another tab" : "in front");
        ShowTab(folder);
        Select(*folder, {"changed.txt"});
        Pump();
        ASSERT_EQ(Picked(*folder), "changed.txt");
        if (behind) {
            ShowTab(other);
            Write("a/bbb.txt", "new"); // a row comes above the picked one: its line is not its row any more
        }
        // Judged afresh, every row is made anew.
        folder->GetSessionDetails()->GetDirModes()->GetDirResult()->SetReCompare(1);
        folder->Compare(0);
        ASSERT_TRUE(WaitForCompare(folder));
        ASSERT_TRUE(WaitShown(*folder));
        Pump();
        EXPECT_EQ(frame_->GetActiveSessionFrame(), behind ? other : folder);
        ShowTab(folder);
        for (int pane = 1; pane <= 2; ++pane)
            EXPECT_EQ(Picked(*folder, pane), "changed.txt") << "pane " << pane;
    }
}

} // namespace
} // namespace vdtest
