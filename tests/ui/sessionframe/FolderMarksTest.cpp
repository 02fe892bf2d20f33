// Selected, marked and hidden rows of folder sessions: a selection in one pane is the same in the others and
// kept in display order; marked rows show their background, hidden ones leave every pane and come back on
// Show Hidden; the show filter leaves out what it hides.
#include "FolderSessionFixture.h"
#include "folders/DirModes.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "foundation/compare/CompareMode.h"
#include "support/PumpUntil.h"
#include "themes/Compare.h"
#include "themes/CompareColours.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace {

// The helpers read a folder session from two sides: the rows, selection flags and colours each
// tree shows, and the selection the folder view keeps. The tests act on one pane or on the view,
// then check that every pane and the view's own list agree. Lists are compared whole, so a wrong
// order fails as well as a wrong name.
class FolderMarks : public FolderSessionFrame {
protected:
    static std::vector<std::string> Names(CVDTreeCtrlEx* tree)
    {
        std::vector<std::string> names;
        // The walk starts after the root, so the root's own text is never in the list.
        for (wxTreeItemId item = tree->GetNext(tree->GetRootItem()); item.IsOk(); item = tree->GetNext(item))
            names.push_back(tree->GetItemText(item).ToStdString());
        return names;
    }

    // The first row of that name wins, so a test's file names must be unique within its tree. An
    // unknown name gives an invalid item, not a failure.
    static wxTreeItemId Item(CVDTreeCtrlEx* tree, const std::string& name)
    {
        for (wxTreeItemId item = tree->GetNext(tree->GetRootItem()); item.IsOk(); item = tree->GetNext(item))
            if (tree->GetItemText(item) == name)
                return item;
        return wxTreeItemId();
    }

    static std::vector<std::string> Selected(CVDTreeCtrlEx* tree)
    {
        std::vector<std::string> names;
        for (wxTreeItemId item = tree->GetNext(tree->GetRootItem()); item.IsOk(); item = tree->GetNext(item))
            if (tree->IsSelected(item))
                names.push_back(tree->GetItemText(item).ToStdString());
        return names;
    }

    // Reads the view's selection rather than the trees' flags, so it can be checked against
    // Selected().
    static std::vector<std::string> Listed(const vdMDIChildFrame& f)
    {
        std::vector<std::string> names;
        // A row takes its name from the first side, or from the second when the first is null or
        // empty, so a row with nothing on the left still has a name.
        for (const stTreeSelectedItems& node : f.View<vdFolderView>().GetFolderSelection().Items())
            names.push_back(wxString(node.pItem->ptsFileName1 && *node.pItem->ptsFileName1 ? node.pItem->ptsFileName1
                                                                                         : node.pItem->ptsFileName2)
                                .ToStdString());
        return names;
    }

    // What every row not marked shows.
    static std::size_t PlainBackground()
    {
        return kortaThemes::GetCompare(kortaThemes::ThemeLibrary::Get().GetCurrent(false))
            .folderCompare.matchText.bg_.dataIndex_;
    }

    // Like PlainBackground, this is a colour index of the current theme, the same kind of value
    // GetItemBackgroundColorIndex gives, so the checks hold no fixed colour.
    static std::size_t MarkedBackground()
    {
        return kortaThemes::GetCompare(kortaThemes::ThemeLibrary::Get().GetCurrent(false))
            .folderCompare.markedColor.dataIndex_;
    }
};

TEST_F(FolderMarks, ASelectionInOnePaneIsTheSameInTheOthersAndKeptInDisplayOrder)
{
    const std::wstring a = Folder("a", {{"1.txt", "x"}, {"2.txt", "x"}, {"3.txt", "x"}, {"4.txt", "x"}});
    // 2.txt differs here and 3.txt in the third folder, while every name exists on all three
    // sides, so each row has the same text in each pane.
    const std::wstring b = Folder("b", {{"1.txt", "x"}, {"2.txt", "y"}, {"3.txt", "x"}, {"4.txt", "x"}});
    const std::wstring c = Folder("c", {{"1.txt", "x"}, {"2.txt", "x"}, {"3.txt", "z"}, {"4.txt", "x"}});
    vdMDIChildFrame* f = CompareFolders(VD_MODE_FOLDER_3WAY, {a, b, c});
    CVDTreeCtrlEx* trees[3] = {f->View<vdFolderView>().FolderTree(1), f->View<vdFolderView>().FolderTree(2),
                               f->View<vdFolderView>().FolderTree(3)};
    ASSERT_TRUE(trees[0] && trees[1] && trees[2]);

    // A plain selection in the middle pane, then two more rows added to it, the earlier one last.
    trees[1]->SelectItem(Item(trees[1], "4.txt"));
    EXPECT_EQ(Listed(*f), (std::vector<std::string>{"4.txt"}));
    // The false keeps what is already selected; without it 3.txt would replace 4.txt, as the plain
    // selection further down does.
    trees[1]->SelectItem(Item(trees[1], "3.txt"), wxTreeItemId(), false);
    trees[1]->SelectItem(Item(trees[1], "1.txt"), wxTreeItemId(), false);
    for (CVDTreeCtrlEx* tree : trees)
        EXPECT_EQ(Selected(tree), (std::vector<std::string>{"1.txt", "3.txt", "4.txt"}));
    // The clicks came as 4, 3, 1 and the list reads 1, 3, 4, so it follows the rows and not the
    // order of selecting.
    EXPECT_EQ(Listed(*f), (std::vector<std::string>{"1.txt", "3.txt", "4.txt"})) << "in display order";
    EXPECT_NE(f->View<vdFolderView>().GetLastSelectedItem(), nullptr);
    // Panes count from 1: trees[1] is FolderTree(2).
    EXPECT_EQ(f->View<vdFolderView>().m_nCurrentFrame, 2);

    // A plain selection in another pane starts afresh everywhere.
    trees[2]->SelectItem(Item(trees[2], "2.txt"));
    for (CVDTreeCtrlEx* tree : trees)
        EXPECT_EQ(Selected(tree), (std::vector<std::string>{"2.txt"}));
    EXPECT_EQ(Listed(*f), (std::vector<std::string>{"2.txt"}));

    // The tree's own root is no result row: nothing stays selected.
    trees[0]->SelectItem(trees[0]->GetRootItem());
    for (CVDTreeCtrlEx* tree : trees)
        EXPECT_TRUE(Selected(tree).empty());
    EXPECT_TRUE(Listed(*f).empty());
    EXPECT_FALSE(f->View<vdFolderView>().IsMarkFilesEnabled(1)) << "nothing to mark without a selection";
}

TEST_F(FolderMarks, MarkedRowsAreHiddenFromEveryPaneAndShownAgain)
{
    // Not recursive: sub's rows come when it is opened, and hiding sub hides them too.
    const std::wstring left = Folder("l", {{"keep.txt", "1"}, {"sub/in.txt", "2"}, {"sub/two.txt", "3"},
                                           {"drop.txt", "4"}});
    // two.txt is missing on this side and drop.txt has other content, so the rows to be hidden are
    // of different kinds.
    const std::wstring right = Folder("r", {{"keep.txt", "1"}, {"sub/in.txt", "2"}, {"drop.txt", "5"}});
    vdMDIChildFrame* f = CompareFolders(VD_MODE_FOLDER, {left, right});
    CDirModes* dm = f->GetSessionDetails()->GetDirModes();
    CVDTreeCtrlEx* one = f->View<vdFolderView>().FolderTree(1);
    CVDTreeCtrlEx* two = f->View<vdFolderView>().FolderTree(2);
    // Taken before anything is marked: these lists are what Show Hidden must bring back, order
    // included.
    const std::vector<std::string> all1 = Names(one), all2 = Names(two);
    // Without sub in the list from the start, the later check that it is gone would pass for
    // nothing.
    ASSERT_NE(std::find(all1.begin(), all1.end(), "sub"), all1.end());
    EXPECT_FALSE(f->View<vdFolderView>().IsHideMarkedEnabled());
    EXPECT_FALSE(f->View<vdFolderView>().IsShowHiddenEnabled());

    one->SelectItem(Item(one, "drop.txt"));
    one->SelectItem(Item(one, "sub"), wxTreeItemId(), false);
    EXPECT_TRUE(f->View<vdFolderView>().IsMarkFilesEnabled(1));
    // Marks the selected rows, here drop.txt and sub. They were selected in the left pane only,
    // yet both panes must show the mark.
    f->View<vdFolderView>().MarkFolderRows(true);
    EXPECT_TRUE(f->View<vdFolderView>().IsHideMarkedEnabled());
    EXPECT_EQ(Names(one), all1) << "marking hides nothing yet";
    for (CVDTreeCtrlEx* tree : {one, two}) {
        EXPECT_EQ(tree->GetItemBackgroundColorIndex(Item(tree, "drop.txt")), MarkedBackground());
        EXPECT_EQ(tree->GetItemBackgroundColorIndex(Item(tree, "sub")), MarkedBackground());
        EXPECT_EQ(tree->GetItemBackgroundColorIndex(Item(tree, "keep.txt")), PlainBackground());
    }
    Screenshot("folder-marked-rows");

    f->View<vdFolderView>().HideMarkedFolderRows();
    for (CVDTreeCtrlEx* tree : {one, two}) {
        const std::vector<std::string> names = Names(tree);
        // in.txt and two.txt stand for rows of sub that would be left behind if only sub itself
        // went.
        for (const char* gone : {"drop.txt", "sub", "in.txt", "two.txt"})
            EXPECT_EQ(std::find(names.begin(), names.end(), gone), names.end()) << gone;
        EXPECT_NE(std::find(names.begin(), names.end(), "keep.txt"), names.end());
    }
    EXPECT_EQ(Names(one).size(), Names(two).size()) << "the panes stay aligned";
    EXPECT_FALSE(f->View<vdFolderView>().IsHideMarkedEnabled()) << "nothing is only marked any more";
    EXPECT_TRUE(f->View<vdFolderView>().IsShowHiddenEnabled());
    // Both items exist left and right, yet the count is 2 and not 4.
    EXPECT_EQ(host_.statusFields[1], L"Files or Folders Hidden: 2") << "drop.txt and sub on each side";

    // F5: the hidden items stay hidden.
    f->Compare(0);
    // The rows may only be read once the new comparison has its result.
    ASSERT_TRUE(WaitForResult(*f));
    const std::vector<std::string> afterRefresh = Names(one);
    EXPECT_EQ(std::find(afterRefresh.begin(), afterRefresh.end(), "drop.txt"), afterRefresh.end());

    f->View<vdFolderView>().RemoveHiddenFiles();
    EXPECT_EQ(Names(one), all1);
    EXPECT_EQ(Names(two), all2);
    EXPECT_FALSE(f->View<vdFolderView>().IsShowHiddenEnabled());
    EXPECT_EQ(host_.statusFields[1], L"") << "the note goes with the last hidden item";
    // The session's own record must be empty too, not just the view's.
    EXPECT_EQ(dm->AreMarkedHiddenFiles(0), 0);
}

TEST_F(FolderMarks, ResetMarksClearsTheBackgroundAndTheShowFilterLeavesOutWhatItHides)
{
    // One file for each outcome: equal, different and on the left only.
    const std::wstring left = Folder("l", {{"same.txt", "1"}, {"diff.txt", "2"}, {"only.txt", "3"}});
    const std::wstring right = Folder("r", {{"same.txt", "1"}, {"diff.txt", "22"}});
    vdMDIChildFrame* f = CompareFolders(VD_MODE_FOLDER, {left, right});
    CVDTreeCtrlEx* one = f->View<vdFolderView>().FolderTree(1);
    one->SelectItem(Item(one, "same.txt"));
    f->View<vdFolderView>().MarkFolderRows(true);
    // Makes sure there is a mark to clear, or the check after the reset would prove nothing.
    ASSERT_EQ(one->GetItemBackgroundColorIndex(Item(one, "same.txt")), MarkedBackground());
    f->View<vdFolderView>().ResetMarkedFolderRows();
    EXPECT_EQ(one->GetItemBackgroundColorIndex(Item(one, "same.txt")), PlainBackground());
    EXPECT_FALSE(f->View<vdFolderView>().IsHideMarkedEnabled());
    EXPECT_TRUE(f->View<vdFolderView>().GetFolderSelection().Empty());

    const std::vector<std::string> all = Names(one);
    // Each case pairs a filter value with the rows it must remove; 8 takes both files that have a
    // partner and leaves only.txt.
    const struct {
        int bits;
        std::vector<std::string> gone;
    } filters[] = {{1, {"same.txt"}}, {2, {"diff.txt"}}, {8, {"same.txt", "diff.txt"}}, {16, {"only.txt"}}};
    for (const auto& c : filters) {
        // The value replaces the one before: with 2 set after 1, same.txt must be back and only
        // diff.txt gone.
        f->GetSessionDetails()->SetFilterDirHide(c.bits, -1);
        // The filter is set on the session details, so the rows are updated after it and before
        // they are read.
        f->View<vdFolderView>().UpdateTreeItems();
        std::vector<std::string> expected = all;
        // Erasing from the full list keeps its order, so the comparison checks the order of the
        // remaining rows too.
        std::erase_if(expected, [&](const std::string& n) {
            return std::find(c.gone.begin(), c.gone.end(), n) != c.gone.end();
        });
        EXPECT_EQ(Names(one), expected) << "hide bits " << c.bits;
        // only.txt has no right-hand file but still takes a row there, so the counts must match.
        EXPECT_EQ(Names(one).size(), Names(f->View<vdFolderView>().FolderTree(2)).size());
    }
    f->GetSessionDetails()->SetFilterDirHide(0, -1);
    f->View<vdFolderView>().UpdateTreeItems();
    EXPECT_EQ(Names(one), all);
}

} // namespace
