// The branch tree model: folders spliced in and out with the numbers after them kept right, stale items,
// the visible rows and the widest of them, and sorting by name and by Git state.
#include "git/GitBranchesList.h"

#include <gtest/gtest.h>

#include <functional>

#include "git/GitWrapper.h"
#include "support/GitScanRecorder.h"

namespace {

stGitListItem Node(const std::wstring& path, int state, int parent, int depth, int previous = -1, int icon = 0)
{
    stGitListItem item;
    item.wsFullPath_ = path;
    item.wsName_ = path.substr(path.rfind(L'/') + 1);
    item.iDrawingState_ = state;
    item.iParentNumber_ = parent;
    item.iParentsCount_ = depth;
    item.iPreviousNumber_ = previous;
    item.iRepositoryIconNum_ = icon;
    return item;
}

constexpr int kFolder = 0x40 | 0x80 | 0x1;
constexpr int kFile = 0x1;

class GitBranchesModel : public testing::Test {
protected:
    // root, caption, /r/a (expanded: /r/a/x, /r/a/y), /r/ab, /r/c (inside it /r/c/z), /r/t.txt
    void SetUp() override
    {
        for (const stGitListItem& item :
             {Node(L"/r", 0x93, -1, -1), Node(L" Branch: ", 0x21, 0, 1), Node(L"/r/a", kFolder | 0x2, 0, 1, 1),
              Node(L"/r/a/x", kFile, 2, 2), Node(L"/r/a/y", kFile, 2, 2, 3), Node(L"/r/ab", kFolder, 0, 1, 2),
              Node(L"/r/c", kFolder | 0x2, 0, 1, 5), Node(L"/r/c/z", kFile, 6, 2), Node(L"/r/t.txt", kFile, 0, 1, 6)})
            model.AddItem(item, false, true);
    }
    std::vector<stGitListItem> Items()
    {
        std::vector<stGitListItem> out;
        model.CopyList(out);
        return out;
    }
    std::vector<std::wstring> Paths()
    {
        std::vector<std::wstring> out;
        for (const stGitListItem& item : Items())
            out.push_back(item.wsFullPath_);
        return out;
    }
    vdtest::MainFramePosts posts; // AddItem needs the main window
    CGitWrapper git;
    CGitBranchesList model{git};
};

TEST_F(GitBranchesModel, CollapseTakesTheWholeSubtreeAndNothingBeside)
{
    model.AddRemoveExpanedItems(L"/r/a", {}, false);
    EXPECT_EQ(Paths(), (std::vector<std::wstring>{L"/r", L" Branch: ", L"/r/a", L"/r/ab", L"/r/c", L"/r/c/z",
                                                  L"/r/t.txt"}));
    const std::vector<stGitListItem> items = Items();
    EXPECT_FALSE(items[2].iDrawingState_ & 0x2);
    // Two rows left: the numbers after them move by -2; parent numbers not above the folder's own stay.
    EXPECT_EQ(items[3].iPreviousNumber_, 0);  // 2 - 2
    EXPECT_EQ(items[4].iPreviousNumber_, 3);  // 5 - 2
    EXPECT_EQ(items[5].iParentNumber_, 4);    // 6 - 2
    EXPECT_EQ(items[6].iParentNumber_, 0);    // the root's children keep theirs
}

TEST_F(GitBranchesModel, ExpandSplicesChildrenInWithTheirNumbers)
{
    model.AddRemoveExpanedItems(L"/r/a", {}, false);
    model.AddRemoveExpanedItems(L"/r/a", {Node(L"/r/a/x", kFile, 0, 0), Node(L"/r/a/y", kFile, 0, 0),
                                          Node(L"/r/a/w", kFile, 0, 0)},
                                true);
    const std::vector<stGitListItem> items = Items();
    ASSERT_EQ(items.size(), 10u);
    EXPECT_TRUE(items[2].iDrawingState_ & 0x2);
    for (int i : {3, 4, 5}) {
        EXPECT_EQ(items[i].iParentNumber_, 2);
        EXPECT_EQ(items[i].iParentsCount_, 2);
    }
    EXPECT_EQ(items[3].iPreviousNumber_, -1);
    EXPECT_EQ(items[4].iPreviousNumber_, 3);
    EXPECT_EQ(items[5].iPreviousNumber_, 4);
    EXPECT_TRUE(items[3].iDrawingState_ & 0x100);
    EXPECT_FALSE(items[5].iDrawingState_ & 0x100);
    EXPECT_EQ(items[8].wsFullPath_, L"/r/c/z");
    EXPECT_EQ(items[8].iParentNumber_, 7); // /r/c moved from 4 to 7

    // An empty folder loses its expandable mark and nothing else changes; an unknown path changes nothing.
    model.AddRemoveExpanedItems(L"/r/ab", {}, true);
    EXPECT_FALSE(Items()[6].iDrawingState_ & 0x80);
    model.AddRemoveExpanedItems(L"/r/none", {Node(L"/r/none/q", kFile, 0, 0)}, true);
    model.AddRemoveExpanedItems(L"", {}, false);
    EXPECT_EQ(Items().size(), 10u);
}

TEST_F(GitBranchesModel, StaleItemsAndVisibleRows)
{
    model.ResetAllItems();
    stGitListItem fresh = Node(L"/r/a/x2", kFile, 2, 2);
    model.AddItem(fresh, false, false); // inserted in tree order: marked updated
    model.RemoveNotUpdatedItems();
    EXPECT_EQ(Paths(), std::vector<std::wstring>{L"/r/a/x2"});

    CGitBranchesList rows(git);
    rows.AddItem(Node(L"/r", 0x93, -1, -1), false, true);
    rows.AddItem(Node(L"/r/ab", kFile, 0, 1), false, true);
    rows.AddItem(Node(L"/r/hidden-long-name", 0x40, 0, 1), false, true);
    rows.AddItem(Node(L"/r/ba", kFile, 0, 1), false, true);
    std::vector<std::uint32_t> visible;
    std::uint64_t generation = 0;
    // The root counts no width (depth -1 plus one character); "ab" and "ba" are equally wide: the first.
    EXPECT_EQ(rows.GetVisibleRows(visible, generation, true), 1);
    EXPECT_EQ(visible, (std::vector<std::uint32_t>{0, 1, 3}));
    EXPECT_EQ(rows.GetVisibleRows(visible, generation, false), -1);
    EXPECT_EQ(rows.FindItem(L"/R/BA"), 3);
    EXPECT_EQ(rows.FindItem(L"/r/x"), -1);
}

// Rows taken as indices read their items until the list adds, removes or moves one; then none, for an index
// may name another item by then. A change of an item's own icon keeps the indices.
TEST_F(GitBranchesModel, IndicesOfVisibleRowsHoldUntilTheListChanges)
{
    const struct {
        const char* change;
        std::function<void(CGitBranchesList&)> apply;
    } changes[] = {
        {"collapse", [](CGitBranchesList& m) { m.AddRemoveExpanedItems(L"/r/a", {}, false); }},
        {"expand", [](CGitBranchesList& m) { m.AddRemoveExpanedItems(L"/r/ab", {Node(L"/r/ab/q", kFile, 0, 0)}, true); }},
        {"empty folder", [](CGitBranchesList& m) { m.AddRemoveExpanedItems(L"/r/ab", {}, true); }},
        {"added", [](CGitBranchesList& m) { m.AddItem(Node(L"/r/b", kFile, 0, 1), false, false); }},
        {"appended", [](CGitBranchesList& m) { m.AddItem(Node(L"/r/z", kFile, 0, 1), false, true); }},
        {"stale removed", [](CGitBranchesList& m) { m.ResetAllItems(); m.RemoveNotUpdatedItems(); }},
        {"sorted", [](CGitBranchesList& m) { m.SortFiles(1, 0); }},
        {"reset", [](CGitBranchesList& m) { m.ResetList(nullptr); }},
    };
    for (const auto& change : changes) {
        CGitBranchesList list(git);
        std::vector<stGitListItem> items;
        model.CopyList(items);
        for (const stGitListItem& item : items)
            list.AddItem(item, false, true);
        std::vector<std::uint32_t> rows;
        std::uint64_t generation = 0;
        list.GetVisibleRows(rows, generation, false);
        ASSERT_EQ(rows.size(), items.size());
        std::wstring read;
        EXPECT_TRUE(list.ReadItem(rows[6], generation, [&](const stGitListItem& item) { read = item.wsFullPath_; }));
        EXPECT_EQ(read, L"/r/c");
        int icon = -1;
        list.UpdateRepositoryOnConflictResolve(L"/r/c", icon, false);
        EXPECT_TRUE(list.ReadItem(rows[6], generation, [](const stGitListItem&) {})) << change.change;

        change.apply(list);
        EXPECT_FALSE(list.ReadItem(rows[6], generation, [](const stGitListItem&) {})) << change.change;
        list.GetVisibleRows(rows, generation, false);
        EXPECT_EQ(rows.size(), list.Size()) << change.change;
        EXPECT_EQ(rows.empty(), !list.ReadItem(0, generation, [](const stGitListItem&) {})) << change.change;
    }
}

// A list filled row by row does not mark its caption: a sort must still keep the root and the caption in
// front and every row of the tree.
TEST_F(GitBranchesModel, ASortKeepsTheCaptionSecondInAListFilledRowByRow)
{
    const std::vector<std::wstring> treeOrder{L"/r",   L" Branch: ", L"/r/a",   L"/r/a/x", L"/r/a/y",
                                              L"/r/ab", L"/r/c",      L"/r/c/z", L"/r/t.txt"};
    for (int byStatus : {0, 1}) {
        model.SortFiles(byStatus, 0);
        EXPECT_EQ(Paths(), treeOrder) << "by status " << byStatus;
        EXPECT_TRUE(Items()[1].iDrawingState_ & 0x20);
    }
    // Showing changed rows only keeps the caption whatever its icon; the rows behind stay until a rebuild.
    model.SortFiles(0, 1);
    const std::vector<std::wstring> paths = Paths();
    ASSERT_EQ(paths.size(), treeOrder.size());
    EXPECT_EQ(paths[0], L"/r");
    EXPECT_EQ(paths[1], L" Branch: ");

    // A list with no caption at all still keeps its root first and loses no row (nor leaks one).
    CGitBranchesList bare(git);
    for (const stGitListItem& item : {Node(L"/r", 0x93, -1, -1), Node(L"/r/b", kFolder, 0, 1),
                                      Node(L"/r/a", kFolder, 0, 1), Node(L"/r/x", kFile, 0, 1)})
        bare.AddItem(item, false, true);
    bare.SortFiles(0, 0);
    std::vector<stGitListItem> out;
    bare.CopyList(out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].wsFullPath_, L"/r");
}

TEST_F(GitBranchesModel, SortsByNameOrByGitState)
{
    CGitBranchesList files(git);
    files.AddItem(Node(L"/r", 0x93, -1, -1), false, true);
    stGitListItem caption = Node(L" Branch: ", 0x21, 0, 1);
    caption.bSuper_ = true; // as the tree builder marks it
    files.AddItem(caption, false, true);
    // overlay icons: 0 unchanged, 1 conflict, 2 untracked, 3 modified, 4 added, 5 ignored
    const struct {
        const wchar_t* name;
        int icon;
    } rows[] = {{L"/r/u", 0}, {L"/r/c", 1}, {L"/r/n", 2}, {L"/r/m", 3}, {L"/r/a", 4}, {L"/r/i", 5}, {L"/r/M", 3}};
    for (const auto& row : rows)
        files.AddItem(Node(row.name, kFile, 0, 1, -1, row.icon), false, true);
    files.SortFiles(1, 0);
    std::vector<stGitListItem> out;
    files.CopyList(out);
    std::vector<std::wstring> names;
    for (std::size_t i = 2; i < out.size(); ++i)
        names.push_back(out[i].wsFullPath_);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"/r/n", L"/r/a", L"/r/M", L"/r/m", L"/r/c", L"/r/u", L"/r/i"}));

    files.SortFiles(0, 0);
    files.CopyList(out);
    names.clear();
    for (std::size_t i = 2; i < out.size(); ++i)
        names.push_back(out[i].wsFullPath_);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"/r/M", L"/r/a", L"/r/c", L"/r/i", L"/r/m", L"/r/n", L"/r/u"}));
}

} // namespace
