// Folder records: sorted insertion of scanned items, the counter table, depth and merge-dim marks.
#include "folders/FolderRecords.h"

#include <atomic>
#include <cstring>
#include <cwchar>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "folders/FolderRowSides.h"

using namespace korta_util;
namespace fs = vd::folderstatus;

namespace {

// Returns a malloc block holding the text and its terminator. The tests hand it to a node or row
// slot, which owns it from then on. The renaming test releases such a slot with std::free, so a
// copy made with new[] would not match. The text must not be null, since wcslen reads it at once.
wchar_t* Dup(const wchar_t* text)
{
    wchar_t* p = static_cast<wchar_t*>(std::malloc((std::wcslen(text) + 1) * sizeof(wchar_t)));
    std::wcscpy(p, text);
    return p;
}

// A scan folder that frees its chains at the end of a test.
struct ScanFolder {
    directory_file_data* root = nullptr;
    directory_file_data* lastAdded = nullptr;
    directory_file_data* spare = nullptr; // the recycled node the tree did not keep
    // True means the last node in spare went into the tree and belongs to it. False means spare is
    // still this struct's own. It starts true while spare is null, so a folder that was never
    // filled frees no spare.
    bool wasAdded = true;

    ScanFolder() { root = new directory_file_data{}; }
    ~ScanFolder()
    {
        // The next pointer is read before the node is freed, because the freed node can no longer
        // be followed. Both chains hang off root, so root itself goes last.
        for (directory_file_data* chain : {root->pFirstFile, root->pFirstFolder})
            while (chain) {
                directory_file_data* next = chain->pNextItem;
                FreeScanDirFileData(chain);
                chain = next;
            }
        // After a successful insert, spare may still point at a node in the chains freed above,
        // and freeing it here would release it twice.
        if (!wasAdded)
            FreeScanDirFileData(spare);
        delete root;
    }
    // Returns the result of InsertItemToList: 1 for a new name, 0 when the name is already in the
    // chain. The node is initialised first, as that step supplies or empties it, and the name,
    // size and parent set earlier would be lost. The same asFolder must reach both calls.
    int Add(const wchar_t* name, std::uint64_t size, bool& exists, bool asFolder = false)
    {
        EXPECT_EQ(InitScanDirFileData(spare, wasAdded, asFolder), 1);
        spare->FileData.ptszFileName = Dup(name);
        spare->FileData.nFileSize = size;
        spare->pParent = root;
        return InsertItemToList(root, spare, root, lastAdded, wasAdded, asFolder, exists);
    }
    // Copies the names in chain order, so a comparison checks the position of each file as well as
    // its presence. The folder chain is not looked at.
    std::vector<std::wstring> Files() const
    {
        std::vector<std::wstring> names;
        for (directory_file_data* n = root->pFirstFile; n; n = n->pNextItem)
            names.emplace_back(n->FileData.ptszFileName);
        return names;
    }
};

TEST(FolderRecords, ScannedNamesStayInCodePointOrder)
{
    ScanFolder folder;
    bool exists = false;
    // The order takes in an empty chain (b), a new head (a), a new tail (c) and a new head again
    // (B). Capital B has a lower code than a, so a comparison that ignores case would give a
    // different order.
    for (const wchar_t* name : {L"b", L"a", L"c", L"B"})
        EXPECT_EQ(folder.Add(name, 1, exists), 1);
    EXPECT_EQ(folder.Files(), (std::vector<std::wstring>{L"B", L"a", L"b", L"c"}));

    // A second b is not linked in: the call returns 0, the chain stays at four names, and
    // lastAdded leads to a node with the new size 42 instead of 1. The unused node stays in spare
    // for the destructor.
    EXPECT_EQ(folder.Add(L"b", 42, exists), 0);
    EXPECT_TRUE(exists);
    EXPECT_FALSE(folder.wasAdded);
    EXPECT_EQ(folder.lastAdded->FileData.nFileSize, 42u);
    EXPECT_EQ(folder.Files().size(), 4u);
    EXPECT_EQ(folder.root->pFirstFolder, nullptr);
}

// One row to count and the table entries it must raise. file is 1 for a file and 0 for a folder;
// loaded is a mask of the sides in use, 3 for two sides and 7 for three. entries must be in
// ascending order, because the test collects the raised indices that way.
struct CountCase {
    const char* what;
    int file;
    std::uint64_t status;
    std::uint64_t loaded;
    bool recursive;
    std::vector<int> entries;
};

TEST(FolderRecords, ChildRowsCountIntoTheirEntries)
{
    const std::uint64_t p1 = 1, p2 = 2;
    const CountCase cases[] = {
        {"folder only on side 1", 0, fs::kFolder | p1, 3, true, {30, 43}},
        {"file only on side 2", 1, p2, 3, true, {1, 12}},
        {"file newer on side 1", 1, p1 | p2 | (1u << 3), 3, true, {3}},
        {"folder content different on side 2", 0, fs::kFolder | p1 | p2 | (1u << 28), 3, true, {58}},
        {"folder without verdict, not recursive", 0, fs::kFolder | p1 | p2 | (1u << 18), 3, false, {48}},
        {"folder without verdict, recursive", 0, fs::kFolder | p1 | p2 | (1u << 18), 3, true, {}},
        {"file without verdict, not recursive", 1, p1 | p2 | (1u << 18), 3, false, {18}},
        {"file without verdict, recursive", 1, p1 | p2 | (1u << 18), 3, true, {18}},
        {"three-way: missing on side 3", 1, p1 | p2, 7, true, {1, 14}},
        {"different on side 1 carries to side 2", 1, p1 | p2 | (1u << 12), 3, true, {12, 13}},
    };
    // Twice over: the second round is answered from what the first kept, and must count the same.
    for (int round = 0; round < 2; ++round)
        for (const CountCase& c : cases) {
            // A zeroed table for each case lets a raised entry be traced to that case alone.
            int table[fs::kNumFilesCount] = {};
            CreateNumFiles(c.file, c.status, table, c.loaded, c.recursive);
            std::vector<int> got;
            for (int k = 0; k < fs::kNumFilesCount; ++k) {
                EXPECT_TRUE(table[k] == 0 || table[k] == 1) << c.what;
                if (table[k])
                    got.push_back(k);
            }
            EXPECT_EQ(got, c.entries) << c.what << " (round " << round << ")";
        }
    // Nothing is asserted here: the check is that the call returns at all.
    CreateNumFiles(1, p1, nullptr, 3, true); // a missing table is ignored

    int sub[fs::kNumFilesCount] = {}, parent[fs::kNumFilesCount] = {};
    sub[5] = 2;
    parent[5] = 1;
    // The counts are added to the parent's, not written over them: 1 + 2 gives 3.
    CopyNumFiles(sub, parent);
    EXPECT_EQ(parent[5], 3);
}

TEST(FolderRecords, RecycledRowsAreEmptiedAndFoldersMarked)
{
    directory_result_file_data* row = nullptr;
    bool added = false;
    ASSERT_EQ(InitDirFileData(row, added, true), 1);
    EXPECT_EQ(row->dwStatus, fs::kFolder);
    EXPECT_EQ(row->btItemState, fs::kOwnsPaths);
    EXPECT_EQ(row->btAutodetect, 4);
    // Fills a name, a path, a type text and a counter table, so that the next initialisation has
    // something of each kind to empty. The row takes ownership of the heap copies and of the
    // table, which is made with new[] unlike the names.
    row->ptsFileName1 = Dup(L"name");
    vd::folderrow::DirSlot(row, 1) = Dup(L"/owned/");
    vd::folderrow::TypeTextSlot(row) = L"Text";
    vd::folderrow::NumFilesSlot(row) = new int[fs::kNumFilesCount]();
    // Kept to show that the second call hands back the same row and not a new one at another
    // address.
    directory_result_file_data* same = row;
    ASSERT_EQ(InitDirFileData(row, added, false), 1); // not kept by the tree: reused, emptied
    EXPECT_EQ(row, same);
    EXPECT_EQ(row->ptsFileName1, nullptr);
    EXPECT_EQ(vd::folderrow::Dir(row, 1), nullptr);
    EXPECT_EQ(vd::folderrow::NumFiles(row), nullptr);
    EXPECT_EQ(row->pExtras, nullptr);
    EXPECT_EQ(row->dwStatus, 0u);
    // The extras a row carries go once nothing is left in them: shown texts cleared, the checksum stays.
    vd::folderrow::CrcSlot(row, 2) = Dup(L"AB12");
    vd::folderrow::TypeTextSlot(row) = L"Text";
    vd::folderrow::SetStatusTexts(row, L"shared", L"");
    // Drops the type text and the status texts. The checksum is still in the extras, so the record
    // has to survive.
    ClearOutPutDirFileData(row);
    ASSERT_NE(row->pExtras, nullptr);
    EXPECT_EQ(vd::folderrow::TypeText(row), nullptr);
    EXPECT_EQ(vd::folderrow::StatusText(row, 12), nullptr);
    EXPECT_STREQ(vd::folderrow::Crc(row, 2), L"AB12");
    // The full clear takes the checksum as well, which leaves the extras empty and so released.
    ClearDirFileData(row);
    EXPECT_EQ(row->pExtras, nullptr);
    vd::folderrow::TypeTextSlot(row) = L"Text";
    ClearOutPutDirFileData(row);
    EXPECT_EQ(row->pExtras, nullptr) << "a type text alone keeps no extras once cleared";
    // The pointer is passed by reference and comes back null, so the caller keeps no dangling row.
    FreeDirFileData(row);
    EXPECT_EQ(row, nullptr);
}

// Every shown row has status texts: they are a set kept once, which the row names by number, so they make no
// extras record; a row whose texts were never made (or were cleared) has none, which reads as not compared.
TEST(FolderRecords, StatusTextsAreKeptOnceAndMakeNoExtras)
{
    // These rows live on the stack and are never freed, which works because status texts leave
    // nothing in a row but a number. fresh keeps the number 0, the value for no texts.
    directory_result_file_data a{}, b{}, c{}, fresh{};
    vd::folderrow::SetStatusTexts(&a, L"First - File-Newer, Second - File-Older", L"");
    vd::folderrow::SetStatusTexts(&b, L"First - File-Newer, Second - File-Older", L"");
    // The texts are given in the order 12, 23, 13, and the last may be left out. c shares its
    // first text with a and b but differs in the others, so it needs a set of its own.
    vd::folderrow::SetStatusTexts(&c, L"First - File-Newer, Second - File-Older", L"Second - x, Third - y", L"z");
    EXPECT_EQ(a.pExtras, nullptr);
    EXPECT_EQ(a.nStatusTexts, b.nStatusTexts);
    // Compares the pointers, not the characters, so two equal copies would fail.
    EXPECT_EQ(vd::folderrow::StatusText(&a, 12), vd::folderrow::StatusText(&b, 12)) << "one copy for both";
    EXPECT_NE(a.nStatusTexts, c.nStatusTexts) << "sets differing in one text are two sets";
    EXPECT_STREQ(vd::folderrow::StatusText(&a, 12), L"First - File-Newer, Second - File-Older");
    ASSERT_NE(vd::folderrow::StatusText(&a, 23), nullptr) << "a set has every pair, empty where it has no text";
    EXPECT_STREQ(vd::folderrow::StatusText(&a, 23), L"");
    EXPECT_STREQ(vd::folderrow::StatusText(&c, 23), L"Second - x, Third - y");
    EXPECT_STREQ(vd::folderrow::StatusText(&c, 13), L"z");
    for (int pair : {12, 23, 13})
        EXPECT_EQ(vd::folderrow::StatusText(&fresh, pair), nullptr) << pair;
    EXPECT_EQ(vd::folderrow::StatusText(nullptr, 12), nullptr);
    // Clearing resets the number in b alone. The set stays in the store, and a still reaches it
    // through the same number.
    vd::folderrow::ClearStatusTexts(&b);
    EXPECT_EQ(vd::folderrow::StatusText(&b, 12), nullptr);
    EXPECT_STREQ(vd::folderrow::StatusText(&a, 12), L"First - File-Newer, Second - File-Older") << "a's set stays";
}

// The sets are read without a lock from blocks that never move: sets kept while others are read, past the end of
// a block, read back as kept, and each is found again by its texts.
TEST(FolderRecords, StatusTextSetsKeptWhileRowsAreReadStayReadable)
{
    constexpr int kSets = 700; // past two blocks
    // Sized once before the reader starts, so the rows do not move while the other thread walks
    // them.
    std::vector<directory_result_file_data> rows(kSets);
    std::atomic<bool> done{false};
    std::atomic<int> misread{0};
    std::thread reader([&] {
        while (!done.load())
            for (directory_result_file_data& row : rows) {
                // Pairs with the atomic store in the loop below. A reader that sees a number also
                // sees what was written before it was stored, including the texts of that set.
                // Zero means the row has no set yet.
                const std::uint32_t n = std::atomic_ref<std::uint32_t>(row.nStatusTexts).load();
                if (n == 0)
                    continue;
                // The lookup runs on a private row, so it does not read the shared field without
                // an atomic while the writer may be storing to it.
                directory_result_file_data copy{};
                copy.nStatusTexts = n;
                const wchar_t* text = vd::folderrow::StatusText(&copy, 12);
                // The reader does not know which set it has got, so it checks the prefix that the
                // sets of this test share.
                if (!text || std::wcsncmp(text, L"set ", 4) != 0)
                    ++misread;
            }
    });
    for (int i = 0; i < kSets; ++i) {
        const std::uint32_t n = vd::folderrow::KeepStatusTexts(L"set " + std::to_wstring(i), L"", L"");
        std::atomic_ref<std::uint32_t>(rows[static_cast<std::size_t>(i)].nStatusTexts).store(n);
    }
    // Must come before the join, or the reader would loop for good. After the join the rows can be
    // read without atomics.
    done = true;
    reader.join();
    EXPECT_EQ(misread.load(), 0);
    for (int i = 0; i < kSets; ++i) {
        const std::wstring text = L"set " + std::to_wstring(i);
        EXPECT_STREQ(vd::folderrow::StatusText(&rows[static_cast<std::size_t>(i)], 12), text.c_str());
        // Keeping the same text again must return the number already in the row, also for sets
        // that lie beyond the first block.
        EXPECT_EQ(vd::folderrow::KeepStatusTexts(text, L"", L""), rows[static_cast<std::size_t>(i)].nStatusTexts);
    }
}

// Sides named alike hold one copy of the name: writing one side leaves the others their name, and clearing
// the row frees each distinct name once (the sanitizers of the test build report a double free or a leak).
TEST(FolderRecords, SidesNamedAlikeShareOneNameAndAWriteGivesItsSideACopy)
{
    using vd::folderrow::Name;
    const struct {
        const char* what;
        // Indexed by side - 1. In {0, 1, 1} side 1 has its own name and sides 2 and 3 take it. The
        // source must be a lower side, because the rows are filled from side 1 upwards.
        int shareFrom[3]; // per side: the side whose name it takes (0: a name of its own)
        int written; // 0: cleared as it is
    } cases[] = {
        {"sides 1 and 2 alike, cleared as they are", {0, 1, 0}, 0},
        {"sides 1 and 2 alike, side 1 written", {0, 1, 0}, 1},
        {"sides 1 and 2 alike, side 2 written", {0, 1, 0}, 2},
        {"all three alike, side 2 written", {0, 1, 1}, 2},
        {"all three alike, side 1 written", {0, 1, 1}, 1},
        {"sides 2 and 3 alike, side 3 written", {0, 0, 2}, 3},
        {"nothing shared", {0, 0, 0}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        directory_result_file_data* row = nullptr;
        bool added = true;
        ASSERT_EQ(InitDirFileData(row, added, false), 1);
        const wchar_t* own[3] = {L"one", L"two", L"three"};
        for (int side = 1; side <= 3; ++side) {
            if (c.shareFrom[side - 1]) {
                // Asked before sharing, while this side has no name yet: the lookup must find the
                // source side from the text.
                EXPECT_EQ(vd::folderrow::SideNamedAlike(row, side, Name(row, c.shareFrom[side - 1])),
                          c.shareFrom[side - 1]);
                vd::folderrow::ShareName(row, side, c.shareFrom[side - 1]);
            } else {
                vd::folderrow::NameSlot(row, side) = Dup(own[side - 1]);
            }
        }
        // Copies the texts, not the pointers, since the write below frees a name and a kept
        // pointer could dangle.
        std::wstring before[3];
        for (int side = 1; side <= 3; ++side)
            before[side - 1] = Name(row, side);
        if (c.written) {
            // Asking for the slot is what parts a shared name: the side gets its own copy, so
            // freeing it leaves the other sides' name intact. Fetch the slot before freeing. With
            // all three alike and side 1 written, side 1 reads "renamed" while sides 2 and 3 still
            // read "one".
            wchar_t*& slot = vd::folderrow::NameSlot(row, c.written);
            std::free(slot);
            slot = Dup(L"renamed");
        }
        for (int side = 1; side <= 3; ++side)
            EXPECT_EQ(std::wstring(Name(row, side)), side == c.written ? L"renamed" : before[side - 1])
                << "side " << side;
        FreeDirFileData(row);
    }
    // On a row without names nothing matches, and 0 stands for no side. A null name gives 0 too.
    directory_result_file_data row{};
    EXPECT_EQ(vd::folderrow::SideNamedAlike(&row, 2, L"x"), 0);
    EXPECT_EQ(vd::folderrow::SideNamedAlike(&row, 2, nullptr), 0);
}

// A file row reads its folder row's paths, whatever the folder row holds now; a folder row reads only its own.
TEST(FolderRecords, AFileRowReadsItsFolderRowsPaths)
{
    directory_result_file_data* folder = nullptr;
    directory_result_file_data* file = nullptr;
    directory_result_file_data* sub = nullptr;
    bool added = true;
    ASSERT_EQ(InitDirFileData(folder, added, true), 1);
    added = true;
    ASSERT_EQ(InitDirFileData(file, added, false), 1);
    added = true;
    ASSERT_EQ(InitDirFileData(sub, added, true), 1);
    file->pParent = sub->pParent = folder;
    // The parent has no paths yet, so there is nothing to read through to.
    EXPECT_EQ(vd::folderrow::Dir(file, 1), nullptr);
    vd::folderrow::DirSlot(folder, 1) = Dup(L"/a/");
    vd::folderrow::DirSlot(folder, 2) = Dup(L"/b/");
    vd::folderrow::RelPathSlot(folder) = Dup(L"x/");
    // Equal pointers show that the file row reads the parent's own string and holds no copy.
    EXPECT_EQ(vd::folderrow::Dir(file, 1), vd::folderrow::Dir(folder, 1));
    EXPECT_EQ(vd::folderrow::RelPath(file), vd::folderrow::RelPath(folder));
    EXPECT_EQ(vd::folderrow::Dir(sub, 1), nullptr) << "a folder row without paths takes none from its parent";
    EXPECT_EQ(vd::folderrow::RelPath(sub), nullptr);
    // Swaps the two pointers in the folder row only. The file row follows at once because it looks
    // the path up on each read.
    std::swap(vd::folderrow::DirSlot(folder, 1), vd::folderrow::DirSlot(folder, 2));
    EXPECT_STREQ(vd::folderrow::Dir(file, 1), L"/b/");
    EXPECT_STREQ(vd::folderrow::Dir(file, 2), L"/a/");
    EXPECT_EQ(vd::folderrow::NumFiles(file), nullptr);
    EXPECT_EQ(file->pFolderData, nullptr) << "reading never gives a file row paths of its own";
    // Only pParent was linked, and the folder's child chains are empty, so each row has to be
    // freed by itself.
    FreeDirFileData(file);
    FreeDirFileData(sub);
    FreeDirFileData(folder);
}

TEST(FolderRecords, DepthInEachPane)
{
    directory_result_file_data root{}, rootPath{}, row{};
    rootPath.btItemState = fs::kRootPathMark1; // side-1 root-path row
    rootPath.pParent = &root;
    row.pParent = &rootPath;
    // The chain from row up to root has three rows. Pane 2 counts them all and gives 3; pane 1
    // leaves out the row marked for side 1 and gives 2. A pane number outside the three sides
    // gives 1.
    EXPECT_EQ(GetFMSParentsCount(1, &row), 2);
    EXPECT_EQ(GetFMSParentsCount(2, &row), 3);
    EXPECT_EQ(GetFMSParentsCount(9, &row), 1);
    root.btItemState = fs::kRootPathMark1;
    EXPECT_EQ(GetFMSParentsCount(1, &row), 2); // all marked: 1, plus one for the marked top
}

TEST(FolderRecords, MergeDimMarks)
{
    directory_result_file_data folder{}, child{};
    folder.dwStatus = fs::kFolder;
    folder.pFirstFile = &child;
    // The arguments run from, to, row, set. A nonzero result means a mark changed. The query takes
    // the target side and returns the source, here 2 for target 3, and -1 where that target has no
    // mark. The child gets the same mark through the folder.
    EXPECT_NE(SetDimOnMergingBitForAll(2, 3, &folder, true), 0);
    EXPECT_EQ(GetDimOnMergingFrom(3, &folder), 2);
    EXPECT_EQ(GetDimOnMergingFrom(1, &folder), -1);
    EXPECT_EQ(GetDimOnMergingFrom(2, &folder), -1);
    EXPECT_EQ(GetDimOnMergingFrom(3, &child), 2);

    // Set to 0 by hand so that a second pass over the child would show.
    child.btUpdated = 0;
    EXPECT_EQ(SetDimOnMergingBitForAll(2, 3, &folder, true), 0); // already marked: children untouched
    EXPECT_EQ(child.btUpdated, 0);

    // Together with 2 to 3 above, these cover all six ordered pairs of sides.
    const struct {
        int from, to, target, expected;
    } directions[] = {{1, 2, 2, 1}, {3, 2, 2, 3}, {1, 3, 3, 1}, {2, 1, 1, 2}, {3, 1, 1, 3}};
    for (const auto& d : directions) {
        directory_result_file_data r{};
        SetDimOnMergingBitForItem(d.from, d.to, &r, true);
        EXPECT_EQ(GetDimOnMergingFrom(d.target, &r), d.expected) << d.from << "->" << d.to;
        // Clearing a mark that is set reports 1, and the row ends with btUpdated at 0 as it began.
        EXPECT_EQ(SetDimOnMergingBitForItem(d.from, d.to, &r, false), 1);
        EXPECT_EQ(r.btUpdated, 0);
    }
    EXPECT_EQ(GetDimOnMergingFrom(2, nullptr), -1);
}

TEST(FolderRecords, MergeDestinationPaths)
{
    wxString dst;
    // A given relative path is appended, with the missing separator put in between.
    AddRelPathToInitialPath(dst, "/dst", "", "", L"sub/dir/", true, true);
    EXPECT_EQ(dst, "/dst/sub/dir/");
    // The output is replaced, not extended, and a base that already ends in a slash gets no second
    // one.
    AddRelPathToInitialPath(dst, "/dst/", "", "", nullptr, false, true);
    EXPECT_EQ(dst, "/dst/");
    // Without a relative path it is taken from the two source paths: removing "/src/left" from
    // "/src/left/a/b" leaves "/a/b", which goes after "/dst" and gets a closing slash.
    AddRelPathToInitialPath(dst, "/dst", "/src/left", "/src/left/a/b", nullptr, false, false);
    EXPECT_EQ(dst, "/dst/a/b/");
}

} // namespace
