// The folder result list on rows made by hand: sibling order, re-scans, the root cache, swaps, numbering, the
// show filter, folder states from their children and the update pass.
#include "folders/FolderResultList.h"

#include <algorithm>
#include <cwchar>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "FolderTrees.h"
#include "folders/FolderResult.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderScan.h"
#include "folders/FolderSession.h"
#include "support/ScopedLocale.h"

namespace {

namespace fs = vd::folderstatus;
using namespace vd::folderrow;

std::uint64_t Bit(int b) { return std::uint64_t(1) << b; }

struct ListFixture : ::testing::Test {
    vdFolderSession session{1};
    CDirResultNewList list{&session};
    directory_result_file_data* last = nullptr;

    void SetUp() override
    {
        session.SetFileNameSet(1, true);
        session.SetFileNameSet(2, true);
        session.View().SetRecursy(1);
    }
    // A root folder row with two side paths, inserted as a new root.
    directory_result_file_data* Root(const wchar_t* p1 = L"/a/", const wchar_t* p2 = L"/b/")
    {
        directory_result_file_data* row = nullptr;
        bool added = true;
        korta_util::InitDirFileData(row, added, true);
        row->ptsFileName1 = DupWideText(L"a");
        row->ptsFileName2 = DupWideText(L"b");
        DirSlot(row, 1) = DupWideText(p1);
        DirSlot(row, 2) = DupWideText(p2);
        RelPathSlot(row) = DupWideText(L"");
        row->dwStatus |= 0x3;
        directory_result_file_data* parent = nullptr;
        directory_result_file_data* lastAdded = nullptr;
        bool folderAdded = false;
        list.InsertFolderItem(parent, lastAdded, row, last, folderAdded, 0, 1, 0);
        return parent;
    }
    directory_result_file_data* Folder(directory_result_file_data* parent, const wchar_t* n1, const wchar_t* n2)
    {
        directory_result_file_data* row = nullptr;
        bool added = true;
        korta_util::InitDirFileData(row, added, true);
        if (n1)
            row->ptsFileName1 = DupWideText(n1);
        if (n2)
            row->ptsFileName2 = DupWideText(n2);
        row->dwStatus = (n1 ? 1 : 0) | (n2 ? 2 : 0);
        for (int side = 1; side <= 2; ++side)
            if (Dir(parent, side) && Name(row, side))
                DirSlot(row, side) = DupWideText((std::wstring(Dir(parent, side)) + Name(row, side) + L"/").c_str());
        directory_result_file_data* lastAdded = nullptr;
        bool folderAdded = false;
        directory_result_file_data* at = parent;
        if (!list.InsertFolderItem(at, lastAdded, row, last, folderAdded, 0, 0, 0))
            korta_util::FreeDirFileData(row);
        return at;
    }
    // A file row as the scan fills it: names, sizes, times; compared (or not) as the pass does.
    int File(directory_result_file_data* parent, const wchar_t* name, bool s1, bool s2, std::uint64_t size1 = 1,
             std::uint64_t size2 = 1, int t1 = 0, int t2 = 0, bool compare = true,
             directory_result_file_data* appendTail = nullptr)
    {
        directory_result_file_data* row = nullptr;
        bool added = true;
        korta_util::InitDirFileData(row, added, false);
        row->dwStatus |= fs::kFileRow;
        if (s1) {
            row->ptsFileName1 = DupWideText(name);
            row->dwStatus |= Bit(0) | Bit(18);
            row->file1_filesize = size1;
            row->file1_modified = wxDateTime(wxLongLong(t1) * 1000);
        }
        if (s2) {
            row->ptsFileName2 = DupWideText(name);
            row->dwStatus |= Bit(1) | Bit(19);
            row->file2_filesize = size2;
            row->file2_modified = wxDateTime(wxLongLong(t2) * 1000);
        }
        directory_result_file_data* lastFile = nullptr;
        bool fileAdded = false;
        const int inserted = list.InsertFileItem(parent->pFirstFile, row, parent, lastFile, fileAdded, compare, last,
                                                 0, false, nullptr, appendTail);
        if (!fileAdded)
            korta_util::FreeDirFileData(row);
        return inserted;
    }
    static std::vector<std::wstring> FolderNames(const directory_result_file_data* parent)
    {
        std::vector<std::wstring> out;
        for (const auto* f = parent->pFirstFolder; f; f = f->pNextItem)
            out.push_back(f->ptsFileName1 ? f->ptsFileName1 : f->ptsFileName2);
        return out;
    }
};

TEST_F(ListFixture, SiblingsAreOrderedByCodePointAndTwinsMerge)
{
    directory_result_file_data* root = Root();
    Folder(root, L"b", L"b");
    Folder(root, L"a", nullptr);
    Folder(root, L"c", L"c");
    Folder(root, L"B", L"B");
    directory_result_file_data* twin = Folder(root, nullptr, L"a");
    EXPECT_EQ(FolderNames(root), (std::vector<std::wstring>{L"B", L"a", L"b", L"c"}));
    ASSERT_NE(twin, nullptr);
    EXPECT_STREQ(twin->ptsFileName1, L"a");
    EXPECT_EQ(twin->dwStatus & 0x3, 0x3u) << "the second side merged into the first side's row";
}

TEST_F(ListFixture, AFileGoesBehindTheAppendTailOnlyWhenItSortsAfterIt)
{
    directory_result_file_data* root = Root();
    auto tail = [&] {
        directory_result_file_data* t = root->pFirstFile;
        while (t && t->pNextItem)
            t = t->pNextItem;
        return t;
    };
    auto names = [&] {
        std::vector<std::wstring> out;
        for (const auto* f = root->pFirstFile; f; f = f->pNextItem)
            out.push_back(f->ptsFileName1 ? f->ptsFileName1 : f->ptsFileName2);
        return out;
    };
    EXPECT_EQ(File(root, L"b", true, true), 1);
    EXPECT_EQ(File(root, L"d", true, false, 1, 1, 0, 0, true, tail()), 1);
    // Before the tail, and the tail's own name: the list is walked as without a tail.
    EXPECT_EQ(File(root, L"c", false, true, 1, 1, 0, 0, true, tail()), 1);
    EXPECT_EQ(File(root, L"d", false, true, 1, 1, 0, 0, true, tail()), 0);
    EXPECT_EQ(tail()->dwStatus & 0x3, 0x3u) << "the second side of d merged into its row";
    EXPECT_EQ(File(root, L"a", true, true), 1);
    EXPECT_EQ(File(root, L"e", true, true, 1, 1, 0, 0, true, root->pFirstFile), 1) << "a hint that is not the tail";
    EXPECT_EQ(names(), (std::vector<std::wstring>{L"a", L"b", L"c", L"d", L"e"}));
}

TEST_F(ListFixture, RescanKeepsAnUnchangedPairUnlessRecompareIsSet)
{
    session.View().SetFMSCompareMode(kFMSBasic);
    directory_result_file_data* root = Root();
    EXPECT_EQ(File(root, L"f", true, true, 5, 5, 10, 10), 1);
    directory_result_file_data* row = root->pFirstFile;
    EXPECT_TRUE(row->dwStatus & Bit(9));
    // The same sizes and times again: the row keeps its verdict, even when the verdict could not be recomputed.
    row->dwStatus = (row->dwStatus & ~(Bit(9) | Bit(10))) | Bit(12) | Bit(13);
    EXPECT_EQ(File(root, L"f", true, true, 5, 5, 10, 10), 0);
    EXPECT_TRUE(row->dwStatus & Bit(12));
    list.SetReComapre(1);
    EXPECT_EQ(File(root, L"f", true, true, 5, 5, 10, 10), 0);
    EXPECT_TRUE(row->dwStatus & Bit(9));
    EXPECT_FALSE(row->dwStatus & Bit(12));
    // A changed side is compared again.
    list.SetReComapre(0);
    EXPECT_EQ(File(root, L"f", true, true, 5, 6, 10, 20), 0);
    EXPECT_FALSE(row->dwStatus & Bit(9));
    EXPECT_TRUE(row->dwStatus & Bit(4)) << "side 2 is newer";
}

TEST_F(ListFixture, RootCacheKeepsTreesAndReplacesTheCurrentOne)
{
    directory_result_file_data* first = Root(L"/a/", L"/b/");
    Folder(first, L"x", L"x");
    directory_result_file_data* second = Root(L"/c/", L"/d/");
    EXPECT_EQ(list.GetFirstFolderItem(), second);
    EXPECT_EQ(list.FindResultRoot(L"/a/", L"/b/", nullptr), first);
    EXPECT_EQ(list.GetFirstFolderItem(), first);
    directory_result_file_data* found = nullptr;
    EXPECT_EQ(list.GetDirResultFromList(L"/nope/", L"/b/", nullptr, found, true), 0);
    // Replacing the current root while the second entry holds it leaves the first entry's tree intact.
    list.SetRootItem(second);
    directory_result_file_data* row = nullptr;
    bool added = true;
    korta_util::InitDirFileData(row, added, true);
    row->ptsFileName1 = DupWideText(L"e");
    DirSlot(row, 1) = DupWideText(L"/e/");
    row->dwStatus = 1;
    directory_result_file_data* parent = nullptr;
    directory_result_file_data* lastAdded = nullptr;
    bool folderAdded = false;
    EXPECT_EQ(list.InsertFolderItem(parent, lastAdded, row, last, folderAdded, 0, 0, 0), 1);
    EXPECT_EQ(list.FindResultRoot(L"/c/", L"/d/", nullptr), nullptr);
    EXPECT_EQ(list.FindResultRoot(L"/a/", L"/b/", nullptr), first);
    EXPECT_EQ(FolderNames(first), (std::vector<std::wstring>{L"x"}));
}

TEST_F(ListFixture, SwappingTwiceRestoresEveryRowButTheMarks)
{
    session.View().SetFMSCompareMode(kFMSBasic);
    directory_result_file_data* root = Root();
    directory_result_file_data* sub = Folder(root, L"s", nullptr);
    std::free(DirSlot(sub, 1));
    DirSlot(sub, 1) = DupWideText(L"/a/a-very-long-folder-name-that-is-longer-than-the-other-side/s/");
    File(root, L"f", true, true, 3, 4, 10, 20);
    File(root, L"g", true, false);
    directory_result_file_data* f = root->pFirstFile;
    f->dwStatus |= Bit(29) | fs::kMarked;
    vd::folderrow::SetLinkItself(f, 1, true); // a link of its own on side 1, a time alone on side 2
    vd::folderrow::SetDateOnly(f, 2, true);
    const std::uint64_t status = f->dwStatus;
    const std::wstring dir1 = Dir(sub, 1);
    sub->btItemState |= fs::kRootPathMark1; // the root-path mark goes with its side
    list.FlipFolderData(1, 2, nullptr, true);
    EXPECT_EQ(sub->btItemState & (fs::kRootPathMark1 * 7), fs::kRootPathMark1 * 2);
    EXPECT_EQ(f->file1_filesize, 4u);
    EXPECT_FALSE(vd::folderrow::LinkItself(f, 1));
    EXPECT_TRUE(vd::folderrow::LinkItself(f, 2));
    EXPECT_TRUE(vd::folderrow::DateOnly(f, 1));
    EXPECT_FALSE(vd::folderrow::DateOnly(f, 2));
    EXPECT_TRUE(f->dwStatus & Bit(29)) << "the third side's bit stays";
    EXPECT_TRUE(f->dwStatus & Bit(3)) << "side 1 is now the newer";
    EXPECT_EQ(Dir(sub, 1), nullptr);
    EXPECT_EQ(std::wstring(Dir(sub, 2)), dir1);
    list.FlipFolderData(1, 2, nullptr, true);
    EXPECT_EQ(f->dwStatus, status & ~fs::kMarked);
    EXPECT_EQ(f->file1_filesize, 3u);
    EXPECT_STREQ(root->pFirstFile->pNextItem->ptsFileName1, L"g");
    EXPECT_EQ(std::wstring(Dir(sub, 1)), dir1);
    EXPECT_EQ(sub->btItemState & (fs::kRootPathMark1 * 7), fs::kRootPathMark1);
}

TEST_F(ListFixture, FolderStateFollowsItsChildren)
{
    session.View().SetFMSCompareMode(kFMSBasic);
    directory_result_file_data* root = Root();
    directory_result_file_data* sub = Folder(root, L"s", L"s");
    File(sub, L"f", true, true, 1, 1, 5, 5);
    File(sub, L"g", true, true, 2, 2, 5, 5);
    list.CompareFoldersInList(root, true, false, false, false);
    EXPECT_TRUE(sub->dwStatus & Bit(9));
    EXPECT_TRUE(sub->dwStatus & Bit(10));
    EXPECT_FALSE(sub->dwStatus & Bit(12));
    EXPECT_EQ(sub->file1_filesize, 3u);
    File(sub, L"h", true, false);
    list.CompareFoldersInList(root, true, false, false, false);
    EXPECT_FALSE(sub->dwStatus & Bit(9)) << "a file on one side makes the folder different";
    EXPECT_TRUE(root->dwStatus & Bit(12));
}

TEST_F(ListFixture, NumberingIsStableAndFollowsTheShowFilter)
{
    session.View().SetFMSCompareMode(kFMSBasic);
    directory_result_file_data* root = Root();
    File(root, L"both", true, true, 1, 1, 5, 5);
    File(root, L"left", true, false);
    root->btItemState |= 0x03;
    std::uint32_t counter = 0;
    bool hidden = false;
    EXPECT_EQ(list.ReNumber(nullptr, counter, hidden, false, nullptr, 0), nullptr);
    directory_result_file_data* end = list.ReNumber(root, counter, hidden, false, nullptr, 0);
    EXPECT_EQ(counter, 2u);
    EXPECT_EQ(root->pFirstFile->nItemNum, 0);
    EXPECT_EQ(end, root->pFirstFile->pNextItem);
    EXPECT_EQ(root->pFirstFile->pNextVisibleItem, end);
    counter = 0;
    EXPECT_EQ(list.ReNumber(root, counter, hidden, false, nullptr, 0), end);
    EXPECT_EQ(counter, 2u);
    // Hide common rows: the file on both sides goes, the one-sided file stays.
    session.View().SetFilterDirHide(8);
    EXPECT_EQ(list.FilterDisplayFoldersAndFiles(root->pFirstFile), 1);
    EXPECT_EQ(list.FilterDisplayFoldersAndFiles(root->pFirstFile->pNextItem), 0);
    counter = 0;
    list.ReNumber(root, counter, hidden, false, nullptr, 0);
    EXPECT_EQ(counter, 1u);
    EXPECT_EQ(root->pFirstFile->nItemNum, -1);
    // Show differences hides the identical file; with one side loaded the filter hides nothing.
    session.View().SetFilterDirHide(kShowDifferencesFilter);
    EXPECT_EQ(list.FilterDisplayFoldersAndFiles(root->pFirstFile), 1);
    session.SetFileNameSet(2, false);
    EXPECT_EQ(list.FilterDisplayFoldersAndFiles(root->pFirstFile), 0);
}

// Every row of a tree, each folder before what it holds.
std::vector<directory_result_file_data*> EveryRow(directory_result_file_data* root)
{
    std::vector<directory_result_file_data*> rows;
    std::vector<directory_result_file_data*> stack{root};
    while (!stack.empty()) {
        directory_result_file_data* at = stack.back();
        stack.pop_back();
        rows.push_back(at);
        for (directory_result_file_data* f = at->pFirstFolder; f; f = f->pNextItem)
            stack.push_back(f);
        for (directory_result_file_data* f = at->pFirstFile; f; f = f->pNextItem)
            rows.push_back(f);
    }
    return rows;
}

// The renumbering counts the rows it leaves visible as it goes: the count must be the one a walk of the result
// makes after it, whatever the filters hid and whichever folders were open or shown.
TEST_F(ListFixture, RenumberingCountsTheRowsLeftVisible)
{
    session.View().SetFMSCompareMode(kFMSBasic);
    directory_result_file_data* root = Root();
    directory_result_file_data* open = Folder(root, L"open", L"open");
    directory_result_file_data* shut = Folder(root, L"shut", L"shut");
    directory_result_file_data* gone = Folder(root, L"gone", nullptr);
    directory_result_file_data* deep = Folder(open, L"deep", L"deep");
    for (directory_result_file_data* folder : {root, open, shut, gone, deep}) {
        File(folder, L"same.txt", true, true, 1, 1, 5, 5);
        File(folder, L"left.doc", true, false);
        File(folder, L"newer.txt", true, true, 1, 1, 9, 5);
    }
    list.CompareFoldersInList(root, true, false, false, false);
    std::vector<directory_result_file_data*> rows = EveryRow(root);
    const struct {
        int hide;
        const char* match;
    } kCases[] = {{0, ""}, {8, ""}, {kShowDifferencesFilter, ""}, {0, "*.txt"}, {8, "*.doc"}};
    std::uint64_t all = 0, fewest = ~std::uint64_t(0);
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "hide " << c.hide << " match '" << c.match << "'");
        // Visible and open everywhere but a closed folder and a folder not shown, their rows as a compare left them.
        // Only the shown and open bits: the others tell which rows own their paths.
        auto shownOpen = [](directory_result_file_data* r, unsigned char bits) {
            r->btItemState = static_cast<unsigned char>((r->btItemState & ~0x03) | bits);
        };
        for (directory_result_file_data* r : rows)
            shownOpen(r, 0x03);
        shownOpen(shut, 0x01);
        shownOpen(gone, 0x00);
        gone->pFirstFile->btUpdated |= 0x08;
        shownOpen(deep->pFirstFile->pNextItem, 0x00);
        session.View().SetFilterDirHide(c.hide);
        session.View().SetDirCompMatchFilter(c.match);
        std::uint32_t counter = 1;
        bool hidden = false;
        vd::RenumberTally tally;
        list.ReNumber(root, counter, hidden, false, root, 0, &tally);
        std::uint64_t walked = 0;
        list.GetVisibleCount(root, walked);
        EXPECT_EQ(tally.visible, walked);
        if (c.hide == 0 && !*c.match)
            all = walked;
        fewest = std::min(fewest, walked);
    }
    EXPECT_GT(all, fewest) << "the filters hid rows in some case";
    EXPECT_GT(fewest, 0u);
}

// The numbering of a wide level's subtrees spread over workers must leave every row, link and count as one
// thread's walk does: at the top or under a narrow level, closed and unshown folders among them, with the show
// filters and the clearing of marks and hidden bits.
TEST_F(ListFixture, RenumberingSpreadOverWorkersLeavesEveryRowAsOneThreadDoes)
{
    session.View().SetFMSCompareMode(kFMSBasic);
    for (const bool narrowFirst : {false, true}) {
        // Each variant under a root of its own.
        directory_result_file_data* root = narrowFirst ? Root(L"/c/", L"/d/") : Root();
        directory_result_file_data* wide = narrowFirst ? Folder(root, L"lead", L"lead") : root;
        for (int n = 0; n < 12; ++n) {
            const std::wstring name = L"d" + std::to_wstring(n);
            directory_result_file_data* d = Folder(wide, name.c_str(), n % 5 == 4 ? nullptr : name.c_str());
            File(d, L"same.txt", true, true, 1, 1, 5, 5);
            File(d, L"left.doc", true, n % 5 == 4 ? false : n % 3 == 0);
            if (n % 4 == 1) {
                directory_result_file_data* deep = Folder(d, L"deep", L"deep");
                File(deep, L"newer.txt", true, true, 1, 1, 9, 5);
            }
        }
        File(wide, L"top.txt", true, true, 1, 1, 5, 5);
        list.CompareFoldersInList(root, true, false, false, false);
        std::vector<directory_result_file_data*> rows = EveryRow(root);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i]->btItemState = static_cast<unsigned char>((rows[i]->btItemState & ~0x03) | (i % 7 == 3 ? 0x01 : 0x03));
            if (i % 11 == 5)
                rows[i]->btItemState &= static_cast<unsigned char>(~0x03);
            if (i % 6 == 2)
                rows[i]->dwStatus |= fs::kMarked | fs::kHoldsHidden;
        }
        struct RowState {
            int number;
            const directory_result_file_data* prev;
            const directory_result_file_data* next;
            unsigned char state;
            std::uint64_t status;
            bool operator==(const RowState&) const = default;
        };
        std::vector<std::pair<unsigned char, std::uint64_t>> before;
        for (const directory_result_file_data* r : rows)
            before.emplace_back(r->btItemState, r->dwStatus);
        for (const int hide : {0, 8, int(kShowDifferencesFilter)}) {
            for (const int remove : {0, 3}) {
                SCOPED_TRACE(testing::Message() << (narrowFirst ? "under a narrow level" : "at the top") << ", hide "
                                                << hide << ", remove " << remove);
                session.View().SetFilterDirHide(hide);
                std::vector<std::vector<RowState>> states;
                std::vector<std::uint32_t> counters;
                std::vector<const directory_result_file_data*> ends;
                std::vector<std::uint64_t> visible;
                std::vector<bool> hiddenBelow;
                for (const unsigned workers : {1u, 4u}) {
                    for (std::size_t i = 0; i < rows.size(); ++i)
                        std::tie(rows[i]->btItemState, rows[i]->dwStatus) = before[i];
                    std::uint32_t counter = 1;
                    bool hidden = false;
                    vd::RenumberTally tally;
                    tally.loaded[0] = tally.loaded[1] = true;
                    ends.push_back(list.ReNumber(root, counter, hidden, false, root, remove, &tally, workers));
                    counters.push_back(counter);
                    visible.push_back(tally.visible);
                    hiddenBelow.push_back(hidden);
                    std::vector<RowState>& now = states.emplace_back();
                    for (const directory_result_file_data* r : rows)
                        now.push_back({r->nItemNum, r->pPrevVisibleItem, r->pNextVisibleItem, r->btItemState,
                                       r->dwStatus});
                }
                EXPECT_GT(counters[0], 12u) << "the wide level's rows were numbered";
                EXPECT_EQ(counters[0], counters[1]);
                EXPECT_EQ(ends[0], ends[1]);
                EXPECT_EQ(visible[0], visible[1]);
                EXPECT_EQ(hiddenBelow[0], hiddenBelow[1]);
                for (std::size_t i = 0; i < rows.size(); ++i)
                    EXPECT_TRUE(states[0][i] == states[1][i]) << "row " << i << ": number " << states[0][i].number
                                                              << " vs " << states[1][i].number;
            }
        }
    }
}

// A count of the shown rows is kept while the list's stamp stands: every change of which rows are shown or
// linked moves it, whatever else the change does; reading the rows does not; another list's never matches.
TEST_F(ListFixture, EveryChangeOfTheShownRowsMovesTheStampAndReadingDoesNot)
{
    directory_result_file_data* root = Root();
    directory_result_file_data* sub = Folder(root, L"s", L"s");
    File(sub, L"x.txt", true, true);
    File(root, L"y.txt", true, true);
    root->btItemState |= 0x03;
    sub->btItemState |= 0x03;
    using Change = std::function<void()>;
    const struct {
        const char* name;
        Change change;
        bool moves;
    } kCases[] = {
        {"a file linked in", [&] { File(sub, L"z.txt", true, false); }, true},
        {"a folder linked in", [&] { Folder(root, L"t", nullptr); }, true},
        {"a renumbering",
         [&] {
             std::uint32_t counter = 1;
             bool hidden = false;
             list.ReNumber(root, counter, hidden, false, root, 0);
         },
         true},
        {"a folder's rows hidden", [&] { list.ShowChild(sub, false); }, true},
        {"a folder's rows shown", [&] { list.ShowChild(sub, true); }, true},
        {"every row shown", [&] { list.ResetVisible(root); }, true},
        {"a folder's files released", [&] { list.CleanFilesList(sub->pFirstFile); }, true},
        {"a folder unlinked",
         [&] {
             directory_result_file_data* prev = nullptr;
             directory_result_file_data* first = root->pFirstFolder;
             list.RemoveFolderFromList(first, prev);
             root->pFirstFolder = first;
         },
         true},
        {"the root taken away", [&] { list.SetRootItem(nullptr); }, true},
        {"the rows counted",
         [&] {
             std::uint64_t n = 0;
             list.GetVisibleCount(root, n);
         },
         false},
        {"the filter asked", [&] { (void)list.FiltersShownRows(); }, false},
        {"the folders counted", [&] { (void)list.GetFoldersCount(root); }, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const vd::ShownRowsStamp before = list.GetShownStamp();
        c.change();
        EXPECT_EQ(list.GetShownStamp() != before, c.moves);
    }
    CDirResultNewList other{&session};
    EXPECT_NE(other.GetShownStamp(), list.GetShownStamp());
    EXPECT_NE(other.GetShownStamp().list, list.GetShownStamp().list);
}

TEST_F(ListFixture, IncludeFilterHidesFileRowsButNotTheirFolder)
{
    session.View().SetFMSCompareMode(kFMSBasic);
    directory_result_file_data* root = Root();
    directory_result_file_data* sub = Folder(root, L"s", L"s");
    File(sub, L"keep.txt", true, true, 1, 1, 5, 5);
    File(sub, L"drop.doc", true, true, 1, 1, 5, 5);
    root->btItemState |= 0x03;
    sub->btItemState |= 0x03;
    session.View().SetDirCompMatchFilter("*.txt");
    std::uint32_t counter = 0;
    bool hidden = false;
    list.ReNumber(root, counter, hidden, false, nullptr, 0);
    EXPECT_GE(sub->nItemNum, 0);
    EXPECT_EQ(sub->pFirstFile->nItemNum, -1) << "drop.doc";
    EXPECT_FALSE(sub->pFirstFile->btItemState & 0x01);
    EXPECT_GE(sub->pFirstFile->pNextItem->nItemNum, 0) << "keep.txt";
}

// A Turkish locale lowers "I" to a dotless i; the match filter still shows names in either case there.
TEST_F(ListFixture, TheMatchFilterShowsNamesInEitherCaseUnderATurkishLocale)
{
    const vdtest::ScopedLocale turkish(LC_CTYPE, "tr_TR.UTF-8");
    ASSERT_TRUE(turkish) << "tr_TR.UTF-8 missing: run scripts/setup";
    directory_result_file_data* root = Root();
    const struct {
        const wchar_t* name;
        bool hidden;
    } rows[] = {{L"BOOT.INI", false}, {L"boot.ini", false}, {L"BOOT.TXT", true}};
    for (const auto& r : rows)
        File(root, r.name, true, false);
    for (const auto& r : rows) {
        const directory_result_file_data* row = root->pFirstFile;
        while (row && std::wcscmp(row->ptsFileName1, r.name) != 0)
            row = row->pNextItem;
        ASSERT_NE(row, nullptr) << wxString(r.name);
        EXPECT_EQ(list.HiddenByMatch(row, "*.ini"), r.hidden) << wxString(r.name);
    }
}

TEST_F(ListFixture, UpdatePassStripsSidesGoneFromDisk)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"s/both", "1"}, {"s/left", "1"}});
    vdtest::WriteTree(dir / "b", {{"s/both", "1"}, {"s/right", "1"}});
    const wxString a = (dir / "a").string() + "/", b = (dir / "b").string() + "/";
    directory_result_file_data* root = Root(a.wc_str(), b.wc_str());
    directory_result_file_data* sub = Folder(root, L"s", L"s");
    File(sub, L"both", true, true);
    File(sub, L"left", true, false);
    File(sub, L"right", false, true);
    list.ClearUpdated(root);
    std::filesystem::remove_all(dir / "b/s");
    EXPECT_EQ(list.UpdateResultList(root, true, false, false, false, false, false, false), 0);
    ASSERT_EQ(root->pFirstFolder, sub);
    EXPECT_EQ(sub->dwStatus & 0x3, 0x1u);
    std::vector<std::wstring> names;
    for (const auto* f = sub->pFirstFile; f; f = f->pNextItem) {
        names.push_back(f->ptsFileName1 ? f->ptsFileName1 : L"?");
        EXPECT_FALSE(f->dwStatus & Bit(1));
    }
    EXPECT_EQ(names, (std::vector<std::wstring>{L"both", L"left"})) << "the row only on side 2 is gone";
    // A folder that exists on no side any more is removed with everything under it.
    std::filesystem::remove_all(dir / "a/s");
    EXPECT_EQ(list.UpdateResultList(root, true, false, false, false, false, false, false), 0);
    EXPECT_EQ(root->pFirstFolder, nullptr);
}

TEST_F(ListFixture, UpdatePassDropsSyncIdenticalRowsAndTheThirdSide)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"same", "1"}, {"kept", "1"}});
    vdtest::WriteTree(dir / "b", {{"same", "1"}, {"kept", "1"}});
    const wxString a = (dir / "a").string() + "/", b = (dir / "b").string() + "/";
    directory_result_file_data* root = Root(a.wc_str(), b.wc_str());
    File(root, L"kept", true, true);
    File(root, L"same", true, true);
    list.ClearUpdated(root);
    root->pFirstFile->pNextItem->btAuxFlags |= 0x80; // found identical by a sync re-compare
    EXPECT_EQ(list.UpdateResultList(root, true, false, false, false, false, false, false), 0);
    ASSERT_NE(root->pFirstFile, nullptr);
    EXPECT_STREQ(root->pFirstFile->ptsFileName1, L"kept");
    EXPECT_EQ(root->pFirstFile->pNextItem, nullptr);
    // Dropping the third side of a row that has only it removes the row.
    session.SetCompareMode(2);
    session.SetFileNameSet(3, true);
    directory_result_file_data* third = root->pFirstFile;
    third->dwStatus = (third->dwStatus & ~std::uint64_t(0x3)) | 0x4;
    third->ptsFileName3 = DupWideText(L"kept");
    std::free(DirSlot(root, 3));
    DirSlot(root, 3) = DupWideText(b.wc_str());
    root->dwStatus |= 0x4;
    EXPECT_EQ(list.UpdateResultList(root, true, true, false, false, false, false, false), 0);
    EXPECT_EQ(root->pFirstFile, nullptr);
}

TEST(FolderNames, PairingBitsTellWhoWaitsWhoIsAloneAndWhoPairs)
{
    const struct {
        const wchar_t *a, *b, *c;
        unsigned char loaded;
        std::uint32_t bits;
    } cases[] = {
        {L"a", L"b", L"c", 7, 0x00E}, {L"a", L"a", L"b", 7, 0x0C4}, {L"b", L"a", L"a", 7, 0x181},
        {L"a", L"a", L"a", 7, 0x1C0}, {L"a", L"b", nullptr, 3, 0x00A}, {L"b", L"a", nullptr, 3, 0x011},
        {L"a", L"a", nullptr, 3, 0x0C0}, {nullptr, nullptr, nullptr, 0, 0}, {L"B", L"a", nullptr, 3, 0x00A},
        // A smaller name after a pair starts the pairing afresh; a side not loaded is passed over, its name too.
        {L"b", L"b", L"a", 7, 0x023}, {L"b", L"a", L"b", 7, 0x015}, {L"a", L"a", L"a", 5, 0x140},
        {L"b", L"a", L"a", 5, 0x021}, {nullptr, L"a", L"a", 7, 0x180},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CDirResultNew::CompareNames(c.a, c.b, c.c, c.loaded), c.bits)
            << (c.a ? c.a : L"-") << " " << (c.b ? c.b : L"-");
}

} // namespace
