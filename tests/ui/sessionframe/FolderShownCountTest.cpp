// The status bar's count of the rows a folder session shows, asked at every idle time: after each thing the user
// does it is what a walk of the result's rows counts, and with nothing changed the rows are not walked again.
#include <filesystem>
#include <functional>

#include "FolderSessionFixture.h"
#include "folders/DirModes.h"
#include "folders/FolderResult.h"
#include "folders/FolderResultList.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "support/PumpUntil.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace {

// Checks the count the view keeps against a separate walk of the result, and uses the view's own
// walk counter to see whether an answer came from the kept count.
class FolderShownCount : public FolderSessionFrame {
protected:
    // Gives the first row with this name in tree order, or an invalid id when there is none, so
    // callers that act on the item test IsOk() first.
    static wxTreeItemId Item(CVDTreeCtrlEx* tree, const std::string& name)
    {
        for (wxTreeItemId item = tree->GetNext(tree->GetRootItem()); item.IsOk(); item = tree->GetNext(item))
            if (tree->GetItemText(item) == name)
                return item;
        return wxTreeItemId();
    }

    // What the status bar would show if every row were walked now.
    static std::string Walked(vdMDIChildFrame& f)
    {
        // Walks the result's data, not the tree control, so it does not depend on the kept count
        // under test. The walk counts what is visible below the root and the root's own row is
        // added: 4 below gives "Number of lines = 5".
        const CDirResultNew* result = f.GetSessionDetails()->GetDirModes()->GetDirResult();
        std::uint64_t below = 0;
        result->GetList()->GetVisibleCount(result->GetRootItem(), below);
        return "Number of lines = " + std::to_string(1 + below);
    }

    // A compare that has ended may still have its result waiting to be shown, so both conditions
    // are needed before the count can be trusted to be settled. False means the wait ran out.
    static bool WaitForCompares(vdMDIChildFrame& f)
    {
        CDirModes* dm = f.GetSessionDetails()->GetDirModes();
        const bool ended =
            vdtest::PumpUntil([&] { return !dm->IsInProgress() && !f.View<vdFolderView>().FolderResultPending(); });
        Pump(std::chrono::milliseconds(30));
        return ended;
    }
};

// Each step changes which rows are shown; the status bar asks after it as the main frame does at idle time.
TEST_F(FolderShownCount, TheStatusBarCountIsTheWalkedCountAfterEveryStepAndIsNotWalkedAgainIdle)
{
    // only.txt, notes.doc and sub/two.txt exist on the left alone, while diff.txt and
    // sub/deep/x.txt differ in size. Filters and hiding therefore have rows to remove both at the
    // top and inside sub.
    const std::vector<std::pair<std::string, std::string>> left = {
        {"same.txt", "1"}, {"diff.txt", "1"}, {"only.txt", "L"}, {"notes.doc", "d"},
        {"sub/in.txt", "2"}, {"sub/two.txt", "3"}, {"sub/deep/x.txt", "x"}};
    const std::vector<std::pair<std::string, std::string>> right = {
        {"same.txt", "1"}, {"diff.txt", "22"}, {"sub/in.txt", "2"}, {"sub/deep/x.txt", "xx"}};
    using Step = std::function<void(vdMDIChildFrame&)>;
    // Clears the selection first, so that the mark step acts on this row alone.
    const auto select = [](vdMDIChildFrame& f, const std::string& name) {
        CVDTreeCtrlEx* one = f.View<vdFolderView>().FolderTree(1);
        one->UnselectAll();
        one->SelectItem(Item(one, name));
    };
    // Looks the item up at each use, because a refill between steps can replace the items. A
    // failed ASSERT leaves only this lambda.
    const auto expand = [](vdMDIChildFrame& f, const std::string& name, bool open) {
        CVDTreeCtrlEx* one = f.View<vdFolderView>().FolderTree(1);
        const wxTreeItemId item = Item(one, name);
        ASSERT_TRUE(item.IsOk()) << name;
        if (open)
            one->Expand(item);
        else
            one->Collapse(item);
    };
    // The order matters, as each step starts from the state the one before left: hiding needs the
    // mark, and "deep" has a row only after "sub" has been compared and opened.
    const struct {
        const char* name;
        Step step;
    } steps[] = {
        {"compare a folder on demand", [&](vdMDIChildFrame& f) { expand(f, "sub", true); }},
        {"collapse the folder", [&](vdMDIChildFrame& f) { expand(f, "sub", false); }},
        {"expand it again", [&](vdMDIChildFrame& f) { expand(f, "sub", true); }},
        {"mark",
         [&](vdMDIChildFrame& f) {
             select(f, "diff.txt");
             f.View<vdFolderView>().MarkFolderRows(true);
         }},
        {"hide the marked rows", [](vdMDIChildFrame& f) { f.View<vdFolderView>().HideMarkedFolderRows(); }},
        {"show the hidden rows", [](vdMDIChildFrame& f) { f.View<vdFolderView>().RemoveHiddenFiles(); }},
        {"show only the differing rows",
         [](vdMDIChildFrame& f) {
             f.GetSessionDetails()->SetFilterDirHide(1, -1);
             f.View<vdFolderView>().UpdateTreeItems();
         }},
        {"show every row again",
         [](vdMDIChildFrame& f) {
             f.GetSessionDetails()->SetFilterDirHide(0, -1);
             f.View<vdFolderView>().UpdateTreeItems();
         }},
        {"collapse all", [](vdMDIChildFrame& f) { f.View<vdFolderView>().SetRecursiveCollapse(false); }},
        {"expand all", [](vdMDIChildFrame& f) { f.View<vdFolderView>().ExpandAllItems(); }},
        {"collapse a folder under expand all", [&](vdMDIChildFrame& f) { expand(f, "deep", false); }},
        {"a name filter and a refresh",
         [](vdMDIChildFrame& f) {
             // notes.doc is the one file that does not match. The existing result is told to
             // compare again before the compare starts.
             f.GetSessionDetails()->SetDirCompMatchFilter(L"*.txt", -1);
             f.GetSessionDetails()->GetDirModes()->GetDirResult()->SetReCompare(1);
             f.Compare(0);
         }},
        {"refresh after a file came", [](vdMDIChildFrame& f) { f.Compare(0); }},
    };
    // Each mode gets folders of its own, because the last step adds a file to the left one and
    // would change the next mode's start.
    for (const int mode : {VD_MODE_FOLDER, VD_MODE_FOLDER_3WAY, VD_MODE_FOLDER_SYNC}) {
        SCOPED_TRACE(mode);
        const std::wstring l = Folder("l" + std::to_string(mode), left);
        const std::wstring r = Folder("r" + std::to_string(mode), right);
        const std::wstring m = Folder("m" + std::to_string(mode), right);
        vdMDIChildFrame* f = CompareFolders(mode, mode == VD_MODE_FOLDER_3WAY ? std::vector{l, m, r}
                                                                                : std::vector{l, r});
        ASSERT_NE(f->GetSessionDetails()->GetDirModes()->GetDirResult(), nullptr);
        // Read before the first question for the count, so a walk caused by that question would
        // show as a difference.
        const std::uint64_t afterCompare = f->View<vdFolderView>().m_nVisibleCountWalks;
        EXPECT_EQ(f->View<vdFolderView>().GetVisibleCount(1).ToStdString(), Walked(*f));
        EXPECT_EQ(f->View<vdFolderView>().m_nVisibleCountWalks, afterCompare)
            << "a compare's end tells the count its renumbering made";
        std::string before = f->View<vdFolderView>().GetVisibleCount(1).ToStdString();
        int changed = 0;
        for (const auto& s : steps) {
            SCOPED_TRACE(s.name);
            // The file has to be on disk before the refresh runs. The fixture's write takes a path
            // relative to its directory, hence only the folder's last name.
            if (std::string(s.name) == "refresh after a file came")
                dir_.write(std::filesystem::path(l).filename().string() + "/added.txt", "new");
            s.step(*f);
            ASSERT_TRUE(WaitForCompares(*f));
            const std::string told = f->View<vdFolderView>().GetVisibleCount(1).ToStdString();
            EXPECT_EQ(told, Walked(*f));
            // Adds 1 when the text differs from the previous step's.
            changed += told != before;
            before = told;
            // Idle times with nothing changed between them.
            const std::uint64_t walks = f->View<vdFolderView>().m_nVisibleCountWalks;
            for (int idle = 0; idle < 3; ++idle)
                EXPECT_EQ(f->View<vdFolderView>().GetVisibleCount(1).ToStdString(), told);
            EXPECT_EQ(f->View<vdFolderView>().m_nVisibleCountWalks, walks) << "the kept count is told";
        }
        // Marking, for one, need not change the count, so 8 of the 13 steps are enough. Without
        // this floor the checks could pass on a count that stays the same throughout.
        EXPECT_GE(changed, 8) << "the steps change the rows shown";
        // Closes the session before the next mode opens its own; f must not be used after this.
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump(std::chrono::milliseconds(20));
    }
}

} // namespace
