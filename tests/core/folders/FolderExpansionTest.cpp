// Which result rows show and which folders show open after an expand-all pass or a reset, on trees of rows
// made by hand.
#include "folders/FolderExpansion.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "folders/FolderResult.h"
#include "folders/FolderSession.h"

namespace {

using vd::folderstatus::kRowExpanded;
using vd::folderstatus::kRowVisible;

// Rows by path: "a/" is a folder, "a/x" a file in it; parents are listed before their children.
class Rows {
public:
    // The root row is made first, shown and open whatever initialState says; that state goes only
    // to the rows of the listed paths. An empty list leaves just the root, to be filled through
    // Add.
    explicit Rows(std::initializer_list<const char*> paths, unsigned char initialState = 0)
    {
        root_ = &rows_.emplace_back();
        root_->btAutodetect = 4;
        root_->btItemState = kRowVisible | kRowExpanded;
        for (const char* path : paths)
            Add(path, initialState);
    }
    // Splits a path into its parent and itself: "a/b/" is trimmed to "a/b" and hangs under "a",
    // while "top" has no slash and hangs under the root. The path must not be empty, since its
    // last character is read, and a parent not yet added makes at() throw.
    void Add(const std::string& path, unsigned char initialState = 0)
    {
        const bool folder = path.back() == '/';
        const std::string trimmed = folder ? path.substr(0, path.size() - 1) : path;
        const auto slash = trimmed.rfind('/');
        directory_result_file_data* parent = slash == std::string::npos ? root_ : byPath_.at(trimmed.substr(0, slash));
        directory_result_file_data* r = &rows_.emplace_back();
        r->pParent = parent;
        r->btItemState = initialState;
        r->btAutodetect = folder ? 4 : 0;
        // Folders and files hang in separate chains. Walking the address of each link, rather than
        // the row, lets an empty chain and the end of a long one be filled by the same assignment,
        // and keeps siblings in the order they were added.
        directory_result_file_data** link = folder ? &parent->pFirstFolder : &parent->pFirstFile;
        while (*link)
            link = &(*link)->pNextItem;
        *link = r;
        byPath_[trimmed] = r;
    }
    directory_result_file_data* Root() { return root_; }
    // Every row but the root, by its path without the folders' "/".
    const std::map<std::string, directory_result_file_data*>& All() const { return byPath_; }
    // at() throws on a mistyped path, where the map's own [] would add a null row.
    directory_result_file_data* operator[](const std::string& path) { return byPath_.at(path); }
    // Masked to the two low bits, so anything else kept in btItemState does not disturb the
    // comparisons.
    unsigned char State(const std::string& path) { return byPath_.at(path)->btItemState & 0x03; }

private:
    // Parents, chains and the map all hold plain pointers to these rows. A deque does not move its
    // elements when it grows at the end; a vector would, and would leave those pointers dangling.
    // A copy of Rows would still point into the original's rows.
    std::deque<directory_result_file_data> rows_;
    std::map<std::string, directory_result_file_data*> byPath_;
    directory_result_file_data* root_ = nullptr;
};

constexpr unsigned char kShownOpen = kRowVisible | kRowExpanded;

// Sets recursion alone; every other flag keeps the default of stExpandAllFlags, and a test changes
// what it needs on the returned value.
vd::stExpandAllFlags AfterCompare(bool recursive)
{
    vd::stExpandAllFlags flags;
    flags.bRecursive = recursive;
    return flags;
}

TEST(FolderExpansion, ARecursivePassShowsAndOpensEveryRowAtEveryDepth)
{
    Rows rows({"a/", "a/b/", "a/b/c/", "a/b/c/deep", "a/b/x", "a/y", "top"});
    // Nothing shown yet, and a folder the user had closed: a pass that keeps nothing opens and shows it all.
    rows["a/b"]->btUpdated |= 0x08;
    EXPECT_EQ(vd::ExpandAllRows(nullptr, rows.Root(), AfterCompare(true)), unsigned(kShownOpen));
    for (const char* path : {"a", "a/b", "a/b/c", "a/b/c/deep", "a/b/x", "a/y", "top"})
        EXPECT_EQ(rows.State(path), kShownOpen) << path;
}

TEST(FolderExpansion, WithoutRecursionTheFirstLevelKeepsItsStateAndDeeperFoldersClose)
{
    Rows rows({"a/", "a/b/", "a/b/c/", "a/b/x", "e/", "top"}, kShownOpen);
    // These two start with no bits set, so being shown afterwards can only come from the pass,
    // while "a" and "a/b" start open to tell keeping from closing.
    rows["e"]->btItemState = 0;
    rows["top"]->btItemState = 0;
    const unsigned bits = vd::ExpandAllRows(nullptr, rows.Root(), AfterCompare(false));
    // Only the shown bit of the returned bits is checked here, unlike the recursive pass, which
    // must return both.
    EXPECT_EQ(bits & kRowVisible, kRowVisible);
    EXPECT_EQ(rows.State("a"), kShownOpen) << "a first-level folder the user opened stays open";
    EXPECT_EQ(rows.State("e"), kRowVisible) << "a closed one is shown, still closed";
    EXPECT_EQ(rows.State("a/b"), kRowVisible) << "folders below the first level close";
    EXPECT_EQ(rows.State("a/b/c"), kRowVisible);
    EXPECT_EQ(rows.State("top"), kRowVisible) << "first-level files are shown";
    EXPECT_EQ(rows.State("a/b/x"), kShownOpen) << "files below the first level are left as they were";
}

TEST(FolderExpansion, AKeptStateSurvivesARecursivePass)
{
    Rows rows({"a/", "a/b/", "a/b/x", "a/c/", "a/c/y"}, kShownOpen);
    // The user closed a/b and hid a/c: both marked as set by the user.
    rows["a/b"]->btItemState = kRowVisible;
    rows["a/b"]->btUpdated |= 0x08;
    // Both bits are off here, so the expected result tells them apart: the pass turns on the shown
    // bit and leaves the open bit off.
    rows["a/c"]->btItemState = 0;
    rows["a/c"]->btUpdated |= 0x08;
    vd::stExpandAllFlags flags = AfterCompare(true);
    flags.bKeepPreviousExpandState = true;
    vd::ExpandAllRows(nullptr, rows.Root(), flags);
    EXPECT_EQ(rows.State("a"), kShownOpen);
    EXPECT_EQ(rows.State("a/b"), kRowVisible) << "closed by the user, closed still";
    EXPECT_EQ(rows.State("a/c"), kRowVisible) << "shown below an open folder, its open bit kept";
    EXPECT_EQ(rows["a"]->btUpdated & 0x08, 0) << "a pass that keeps states marks nothing as set";
}

TEST(FolderExpansion, ACollapsePassOverEveryItemHidesAndClosesTheFirstLevel)
{
    Rows rows({"a/", "a/b/", "a/x", "top"}, kShownOpen);
    vd::stExpandAllFlags flags;
    flags.bExpand = false;
    flags.bApplyToAllItems = true;
    flags.bRecursive = true;
    vd::ExpandAllRows(nullptr, rows.Root(), flags);
    EXPECT_EQ(rows.State("a"), 0);
    EXPECT_EQ(rows.State("top"), 0);
    EXPECT_EQ(rows.State("a/b"), 0) << "below a closed folder nothing is open";
    EXPECT_EQ(rows.State("a/x"), 0);
    // Without every item the first level stays shown, closed.
    Rows again({"a/", "top"}, kShownOpen);
    // The collapse and recursion flags carry over from the first pass; the fresh tree is needed
    // because that pass cleared every row of the old one.
    flags.bApplyToAllItems = false;
    vd::ExpandAllRows(nullptr, again.Root(), flags);
    EXPECT_EQ(again.State("a"), kRowVisible);
    EXPECT_EQ(again.State("top"), kRowVisible);
}

TEST(FolderExpansion, RowsOfTheRootPathArePassedThroughWithoutRecursion)
{
    // "/" and "home" lead to the compared folders "cmp"; the first level is cmp's.
    Rows rows({"home/", "home/cmp/", "home/cmp/a/", "home/cmp/a/b/", "home/cmp/f"});
    for (const char* path : {"home", "home/cmp"})
        rows[path]->btAuxFlags = 0x17;
    rows.Root()->btAuxFlags = 0x17;
    // Starts open so that its closing is a visible change. It is the second level counted from
    // "cmp", though the fourth counted from the root.
    rows["home/cmp/a/b"]->btItemState = kShownOpen;
    vd::ExpandAllRows(nullptr, rows.Root(), AfterCompare(false));
    EXPECT_TRUE(rows.State("home") & kRowVisible);
    EXPECT_TRUE(rows.State("home/cmp/a") & kRowVisible) << "the compared folders' first level is shown";
    EXPECT_TRUE(rows.State("home/cmp/f") & kRowVisible);
    EXPECT_EQ(rows.State("home/cmp/a/b") & kRowExpanded, 0) << "and the level below it closes";
}

TEST(FolderExpansion, AResetOpensTheFolderClosesEveryFolderBelowAndShowsEveryFile)
{
    Rows rows({"s/", "s/a/", "s/a/b/", "s/a/b/c/", "s/a/b/c/f", "s/a/g", "s/h"}, kShownOpen);
    for (const char* file : {"s/a/b/c/f", "s/a/g", "s/h"})
        rows[file]->btItemState = 0;
    // Each row starts opposite to what the reset must give: "s" closed, the folders below it open,
    // the files hidden.
    rows["s"]->btItemState = kRowVisible;
    vdFolderSession session;
    CDirResultNew builder(&session);
    builder.ResetExpanded(rows["s"], true);
    EXPECT_EQ(rows.State("s"), kShownOpen);
    for (const char* folder : {"s/a", "s/a/b", "s/a/b/c"})
        EXPECT_EQ(rows.State(folder) & kRowExpanded, 0) << folder;
    for (const char* file : {"s/a/b/c/f", "s/a/g", "s/h"})
        EXPECT_TRUE(rows.State(file) & kRowVisible) << file;
    // Without a row nothing happens; without bExpand the row keeps its own state.
    builder.ResetExpanded(nullptr, true);
    // The first reset left "s" open; closing it again shows that a call with false does not open
    // it.
    rows["s"]->btItemState = kRowVisible;
    builder.ResetExpanded(rows["s"], false);
    EXPECT_EQ(rows.State("s"), kRowVisible);
}

// Paths of a tree with a wide level: under the root-path rows "home/cmp/" when rootPath is set, at the top
// otherwise. Twelve folders of three levels, with files at every level.
std::vector<std::string> WideTree(bool rootPath)
{
    const std::string base = rootPath ? "home/cmp/" : "";
    std::vector<std::string> paths;
    if (rootPath)
        paths = {"home/", "home/cmp/"};
    // Each pass adds 12 rows: the folder, its file, and two subfolders of five rows each. That
    // makes 144 rows plus "top", and two more under the root path. Parents are pushed before their
    // children, as Rows::Add requires.
    for (int d = 0; d < 12; ++d) {
        const std::string dir = base + "d" + std::to_string(d) + "/";
        paths.push_back(dir);
        paths.push_back(dir + "f");
        for (int s = 0; s < 2; ++s) {
            const std::string sub = dir + "s" + std::to_string(s) + "/";
            paths.push_back(sub);
            paths.push_back(sub + "deeper/");
            for (int f = 0; f < 3; ++f)
                paths.push_back(sub + "g" + std::to_string(f));
        }
    }
    paths.push_back(base + "top");
    return paths;
}

// The same tree of rows each time for a seed: open and shown bits, kept states and compare summaries mixed.
void MixStates(Rows& rows, bool rootPath, unsigned seed)
{
    constexpr unsigned char kSummaries[] = {0, vd::folderstatus::kSummaryDifferent, vd::folderstatus::kSummaryIdentical,
                                            vd::folderstatus::kSummaryTopBit, vd::folderstatus::kPresentNotCompared};
    // The map is walked in path order, so the same seed gives the same row the same values in
    // every tree built from the same paths.
    for (const auto& [path, r] : rows.All()) {
        // Unsigned arithmetic wraps, so the step is well defined on overflow. The fields are taken
        // from bit 16 upwards because the low bits of such a generator repeat after short cycles.
        seed = seed * 1103515245u + 12345u;
        r->btItemState = static_cast<unsigned char>((seed >> 16) & 0x03);
        r->btUpdated = (seed >> 20) & 1 ? vd::folderstatus::kStateKept : 0;
        r->btAuxFlags = kSummaries[(seed >> 22) % 5];
    }
    if (!rootPath)
        return;
    // The root is not among the rows of All(), so it is set by itself. The path rows are set after
    // the loop, which gave them mixed summaries.
    rows.Root()->btAuxFlags = vd::folderstatus::kRootRow | vd::folderstatus::kSummaryRootPath;
    for (const char* path : {"home", "home/cmp"})
        rows[path]->btAuxFlags = vd::folderstatus::kSummaryRootPath;
}

TEST(FolderExpansion, APassSpreadOverWorkersLeavesEveryRowAsOneThreadDoes)
{
    for (const bool rootPath : {false, true}) {
        // The four low bits of choice stand for one flag each, so 0 to 15 covers every
        // combination: 5 sets bExpand and bKeepPreviousExpandState and clears the other two.
        // Recursion stays on throughout.
        for (unsigned choice = 0; choice < 16; ++choice) {
            vd::stExpandAllFlags flags = AfterCompare(true);
            flags.bExpand = choice & 1;
            flags.bApplyToAllItems = choice & 2;
            flags.bKeepPreviousExpandState = choice & 4;
            flags.bShortRoot = choice & 8;
            const std::string what =
                std::string(rootPath ? "under root-path rows" : "at the top") + ", choice " + std::to_string(choice);
            // Both trees are kept until they are compared. They are built in place and stay there,
            // which the pointers inside Rows rely on.
            std::deque<Rows> trees;
            std::vector<unsigned> bits;
            for (const unsigned workers : {1u, 4u}) {
                Rows& rows = trees.emplace_back(std::initializer_list<const char*>{});
                for (const std::string& path : WideTree(rootPath))
                    rows.Add(path);
                // The seed depends on choice and not on workers, so both trees start alike and the
                // worker count is the only difference between the two passes.
                MixStates(rows, rootPath, 7 + choice);
                flags.workers = workers;
                bits.push_back(vd::ExpandAllRows(nullptr, rows.Root(), flags));
            }
            EXPECT_EQ(bits[0], bits[1]) << what;
            // trees[0] was passed over with one worker, trees[1] with four. The fields are
            // compared whole, not through State, so a difference in any other bit fails too.
            for (const auto& [path, one] : trees[0].All()) {
                const directory_result_file_data* spread = trees[1].All().at(path);
                EXPECT_EQ(one->btItemState, spread->btItemState) << what << ": " << path;
                EXPECT_EQ(one->btUpdated, spread->btUpdated) << what << ": " << path;
            }
        }
    }
}

} // namespace
