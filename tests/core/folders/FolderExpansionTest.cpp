// Which result rows show and which folders show open after an expand-all pass or a reset, on trees of rows
// made by hand.
#include "folders/FolderExpansion.h"

#include <deque>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "folders/FolderResult.h"
#include "folders/FolderSession.h"

namespace {

using vd::folderstatus::kRowExpanded;
using vd::folderstatus::kRowVisible;

// Rows by path: "a/" is a folder, "a/x" a file in it; parents are listed before their children.
class Rows {
public:
    explicit Rows(std::initializer_list<const char*> paths, unsigned char initialState = 0)
    {
        root_ = &rows_.emplace_back();
        root_->btAutodetect = 4;
        root_->btItemState = kRowVisible | kRowExpanded;
        for (const std::string path : paths) {
            const bool folder = path.back() == '/';
            const std::string trimmed = folder ? path.substr(0, path.size() - 1) : path;
            const auto slash = trimmed.rfind('/');
            directory_result_file_data* parent = slash == std::string::npos ? root_ : byPath_.at(trimmed.substr(0, slash));
            directory_result_file_data* r = &rows_.emplace_back();
            r->pParent = parent;
            r->btItemState = initialState;
            r->btAutodetect = folder ? 4 : 0;
            directory_result_file_data** link = folder ? &parent->pFirstFolder : &parent->pFirstFile;
            while (*link)
                link = &(*link)->pNextItem;
            *link = r;
            byPath_[trimmed] = r;
        }
    }
    directory_result_file_data* Root() { return root_; }
    directory_result_file_data* operator[](const std::string& path) { return byPath_.at(path); }
    unsigned char State(const std::string& path) { return byPath_.at(path)->btItemState & 0x03; }

private:
    std::deque<directory_result_file_data> rows_;
    std::map<std::string, directory_result_file_data*> byPath_;
    directory_result_file_data* root_ = nullptr;
};

constexpr unsigned char kShownOpen = kRowVisible | kRowExpanded;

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
    rows["e"]->btItemState = 0;
    rows["top"]->btItemState = 0;
    const unsigned bits = vd::ExpandAllRows(nullptr, rows.Root(), AfterCompare(false));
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
    rows["s"]->btItemState = kRowVisible;
    builder.ResetExpanded(rows["s"], false);
    EXPECT_EQ(rows.State("s"), kRowVisible);
}

} // namespace
