// Listing one side of a folder compare: name order, counts, and the troubles a side can hold (links that loop or
// leave the tree, names that are not UTF-8, folders that cannot be read), each kept on its node while the
// listing goes on.
#include "folders/FolderScan.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "FolderTrees.h"
#include "support/ChildWork.h"
#include "support/UsualUmask.h"
#include "folders/FolderRowSides.h"
#include "folders/ScanNodeSlabs.h"
#include "foundation/paths/NativePath.h"

namespace {

namespace fsys = std::filesystem;
namespace fs = vd::folderstatus;

using Scanned = vdtest::ScannedTree;
using vdtest::Scan;

std::vector<std::wstring> Names(const directory_file_data* first)
{
    std::vector<std::wstring> out;
    for (const directory_file_data* n = first; n; n = n->pNextItem)
        out.push_back(n->FileData.ptszFileName ? n->FileData.ptszFileName : L"");
    return out;
}

const directory_file_data* Find(const directory_file_data* first, const wchar_t* name)
{
    for (const directory_file_data* n = first; n; n = n->pNextItem)
        if (n->FileData.ptszFileName && std::wcscmp(n->FileData.ptszFileName, name) == 0)
            return n;
    return nullptr;
}

TEST(FolderScan, ListsInCodePointOrderWithCountsAndHiddenEntries)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "t", {{"Zeta", "1"}, {"alpha", "22"}, {"Beta", "333"}, {".hidden", ""}, {"sub/", ""},
                                  {"full/x", "4"}, {"full/y/", ""}});
    Scanned s;
    Scan(s, dir / "t");
    ASSERT_NE(s.root, nullptr);
    EXPECT_EQ(Names(s.root->pFirstFile), (std::vector<std::wstring>{L".hidden", L"Beta", L"Zeta", L"alpha"}));
    EXPECT_EQ(Names(s.root->pFirstFolder), (std::vector<std::wstring>{L"full", L"sub"}));
    EXPECT_EQ(Find(s.root->pFirstFile, L"Beta")->FileData.nFileSize, 3u);
    EXPECT_EQ(Find(s.root->pFirstFolder, L"sub")->dwItemsCount, 0u);
    EXPECT_EQ(Find(s.root->pFirstFolder, L"full")->dwItemsCount, 2u);
    // Root + 4 files + 2 folders + 2 entries under full.
    EXPECT_EQ(s.added, 9u);
    EXPECT_EQ(s.root->dwItemsCount, 9u);

    Scanned empty;
    vdtest::WriteTree(dir / "empty", {});
    Scan(empty, dir / "empty");
    EXPECT_EQ(empty.root->dwItemsCount, 1u);

    Scanned flat;
    stScanOptions options;
    options.bRecursive = false;
    Scan(flat, dir / "t", options);
    const directory_file_data* full = Find(flat.root->pFirstFolder, L"full");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->pFirstFile, nullptr);
    EXPECT_EQ(full->ptszPath, nullptr);
}

TEST(FolderScan, LinksAreFollowedInsideTheTreeOnly)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "t", {{"real/file", "in"}});
    vdtest::WriteTree(dir / "outside", {{"secret", "out"}});
    fsys::create_directory_symlink("..", dir / "t/real/loop");
    fsys::create_directory_symlink(dir / "outside", dir / "t/away");
    fsys::create_symlink("real/file", dir / "t/alias");
    fsys::create_symlink("nowhere", dir / "t/dangling");
    Scanned s;
    Scan(s, dir / "t");
    const directory_file_data* real = Find(s.root->pFirstFolder, L"real");
    ASSERT_NE(real, nullptr);
    const directory_file_data* loop = Find(real->pFirstFolder, L"loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->FileData.btScanError, fs::kScanLinkLoop);
    EXPECT_EQ(loop->pFirstFolder, nullptr);
    // A link out of the tree is listed as itself: a file of its target text's size, never listed below.
    EXPECT_EQ(Find(s.root->pFirstFolder, L"away"), nullptr);
    const directory_file_data* away = Find(s.root->pFirstFile, L"away");
    ASSERT_NE(away, nullptr);
    EXPECT_EQ(away->FileData.btScanError, 0);
    EXPECT_EQ(away->FileData.nFileSize, (dir / "outside").string().size());
    EXPECT_EQ(away->pFirstFile, nullptr);
    const directory_file_data* alias = Find(s.root->pFirstFile, L"alias");
    ASSERT_NE(alias, nullptr);
    EXPECT_EQ(alias->FileData.btScanError, 0);
    EXPECT_EQ(alias->FileData.nFileSize, 2u);
    ASSERT_NE(Find(s.root->pFirstFile, L"dangling"), nullptr);
    EXPECT_EQ(Find(s.root->pFirstFile, L"dangling")->FileData.btScanError, fs::kScanDanglingLink);

    Scanned followed;
    stScanOptions options;
    options.bFollowOutsideLinks = true;
    Scan(followed, dir / "t", options);
    const directory_file_data* awayFollowed = Find(followed.root->pFirstFolder, L"away");
    ASSERT_NE(awayFollowed, nullptr);
    EXPECT_EQ(awayFollowed->FileData.btScanError, 0);
    EXPECT_NE(Find(awayFollowed->pFirstFile, L"secret"), nullptr);
}

// A compare walks the tree while it is listed and goes into a folder only once it is marked: every folder
// gets its mark however its listing ends (listed, a loop, not recursive, unlisted), or the compare would wait
// for it until stopped. A link out of the tree is no folder of it.
TEST(FolderScan, EveryFolderIsMarkedForTheCompareThatWaitsOnIt)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "t", {{"x/y/f", "1"}, {"z/g", "2"}, {"empty/", ""}, {"real/file", "3"}});
    vdtest::WriteTree(dir / "outside", {{"secret", "out"}});
    fsys::create_directory_symlink("..", dir / "t/real/loop");
    fsys::create_directory_symlink(dir / "outside", dir / "t/away");
    const wxString path((dir / "t").string() + "/");
    std::function<int(const directory_file_data*)> unmarked = [&](const directory_file_data* folder) {
        int n = vd::CScanListed::IsListed(folder) ? 0 : 1;
        for (const directory_file_data* f = folder->pFirstFolder; f; f = f->pNextItem)
            n += unmarked(f);
        return n;
    };
    for (const int workers : {1, 3})
        for (const bool recursive : {true, false}) {
            SCOPED_TRACE(std::to_string(workers) + (recursive ? " workers, recursive" : " workers"));
            vd::CScanListed listed;
            stScanOptions options;
            options.nWorkers = workers;
            options.bRecursive = recursive;
            options.pListed = &listed;
            Scanned s;
            s.root = CFolderScan::MakeRoot(path);
            ASSERT_NE(s.root, nullptr);
            EXPECT_FALSE(vd::CScanListed::IsListed(s.root));
            CFolderScan scan(options);
            std::thread lister([&] { scan.ListRoot(s.root, path); });
            const std::atomic<bool> never{false};
            EXPECT_TRUE(listed.Wait(s.root, &never));
            lister.join();
            EXPECT_EQ(unmarked(s.root), 0);
            EXPECT_EQ(Names(s.root->pFirstFolder),
                      (std::vector<std::wstring>{L"empty", L"real", L"x", L"z"}));
            const directory_file_data* x = Find(s.root->pFirstFolder, L"x");
            ASSERT_NE(x, nullptr);
            EXPECT_EQ(x->pFirstFolder != nullptr, recursive);
        }
}

// The wait ends with the folder's mark from another thread, or at once with a stop.
TEST(FolderScan, AWaitForAListingEndsWithItsMarkOrAStop)
{
    vd::CScanListed listed;
    directory_file_data folder{};
    std::atomic<bool> stop{false};
    std::thread marker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        listed.Mark(&folder);
    });
    EXPECT_TRUE(listed.Wait(&folder, &stop));
    marker.join();
    EXPECT_TRUE(vd::CScanListed::IsListed(&folder));

    directory_file_data never{};
    stop = true;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(listed.Wait(&never, &stop));
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.5);
}

TEST(FolderScan, NameThatIsNotUtf8IsKeptApartAndMarked)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "t", {{"good", "1"}});
    const std::string bad = (dir / "t").string() + "/bad\xff" + "name";
    FILE* f = std::fopen(bad.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    Scanned s;
    Scan(s, dir / "t");
    const std::wstring escaped = std::wstring(L"bad") + wchar_t(0xDCFF) + L"name";
    const directory_file_data* node = Find(s.root->pFirstFile, escaped.c_str());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->FileData.btScanError, fs::kScanBadName);
    EXPECT_EQ(Find(s.root->pFirstFile, L"good")->FileData.btScanError, 0);
    bool badName = false;
    EXPECT_EQ(NameFromBytes("caf\xc3\xa9", badName), L"caf\u00e9");
    EXPECT_FALSE(badName);
}

// A row's name goes through the file-name converter to reach its file: the converter must read every name as the
// scan does and write it back as the same bytes, or opening, copying or deleting a row reaches another file.
TEST(FolderScan, RowNamesReachTheirOwnFilesThroughTheConverter)
{
    korta_util::UseBytewiseFileNames();
    const char* names[] = {"\xF4\x80\x81\x81", "\xF4\x80\x80\x80x", "a\xF4\x80\x81\x81\xFF", "bad\xFFname",
                           "\xF0\x9F\x98\x80", "\xF4\x8F\xBF\xBF"};
    for (const char* bytes : names) {
        SCOPED_TRACE(testing::PrintToString(std::string(bytes)));
        bool badName = false;
        const std::wstring scanned = NameFromBytes(bytes, badName);
        EXPECT_EQ(korta_util::NativeToPath(bytes).ToStdWstring(), scanned);
        EXPECT_EQ(korta_util::PathToNative(wxString(scanned)), bytes);
    }
}

// The listing of a tree (args: its folder) with a folder "locked" that cannot be read beside one "open".
VD_CHILD_WORK(ListTreeWithLockedFolder)
{
    Scanned s;
    Scan(s, args.at(0));
    const directory_file_data* locked = Find(s.root->pFirstFolder, L"locked");
    const directory_file_data* open = Find(s.root->pFirstFolder, L"open");
    if (!locked || !open)
        return 11;
    if (locked->FileData.btScanError != fs::kScanUnreadable || locked->pFirstFile)
        return 12;
    return open->pFirstFile && open->FileData.btScanError == 0 ? 0 : 13;
}

// Root reads any folder, so the listing that must fail runs in a child as nobody.
TEST(FolderScan, UnreadableFolderIsMarkedAndItsSiblingsListed)
{
    const vdtest::UsualUmask umask; // the fixture readable for nobody
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "t", {{"locked/inner", "1"}, {"open/file", "2"}});
    ::chmod((dir / "t").c_str(), 0755);
    ::chmod(dir.path().c_str(), 0755);
    ::chmod((dir / "t/locked").c_str(), 0);
    const int code = vdtest::ExitCodeAsNobody(ListTreeWithLockedFolder, {(dir / "t").string()});
    ::chmod((dir / "t/locked").c_str(), 0755);
    EXPECT_EQ(code, 0);
}

// The listing of a folder that can be read but not entered (args: the folder holding the sides "a" and "b",
// "a/shut" the one), and the compare of the sides.
VD_CHILD_WORK(ListFolderNotEntered)
{
    const std::filesystem::path dir = args.at(0);
    {
        Scanned s;
        Scan(s, dir / "a/shut");
        const directory_file_data* f = Find(s.root->pFirstFile, L"f.txt");
        const directory_file_data* inner = Find(s.root->pFirstFolder, L"inner");
        if (!f || !inner)
            return 11;
        if (f->FileData.btScanError != fs::kScanUnreadable || f->FileData.ftLastWriteTime.IsValid() ||
            inner->FileData.btScanError != fs::kScanUnreadable || inner->pFirstFile)
            return 12;
        if (s.root->FileData.btScanError != fs::kScanUnreadable)
            return 14;
    }
    const vdtest::CompareRun run = vdtest::RunFolderCompare({dir / "a", dir / "b"}, kFMSFull);
    // The folder not entered on the left is not listed there: the right's file in it stands alone, below a
    // folder shown with its trouble.
    const std::vector<std::string> expected = {"=\topen.txt", ">\tshut/inner/g.txt", "?\tshut/",
                                               "?\tshut/f.txt", "?\tshut/inner/"};
    return run.lines == expected ? 0 : 13;
}

// A folder that may be read but not entered names its entries and nothing more: each is listed with the trouble
// and no time, a folder as a folder, the folder itself is marked, and the compare shows them with '?' rather than
// their twins on the other side as alone. As nobody, for root enters any folder.
TEST(FolderScan, EntriesOfAFolderThatCannotBeEnteredAreMarked)
{
    const vdtest::UsualUmask umask; // the fixture readable for nobody, the modes as expected
    vdtest::TempDir dir;
    for (const char* side : {"a", "b"})
        vdtest::WriteTree(dir / side, {{"shut/f.txt", "1"}, {"shut/inner/g.txt", "2"}, {"open.txt", "o"}});
    ::chmod(dir.path().c_str(), 0755);
    for (const char* side : {"a", "b"})
        ::chmod((dir / side).c_str(), 0755);
    ::chmod((dir / "a/shut").c_str(), 0644);
    const int code = vdtest::ExitCodeAsNobody(ListFolderNotEntered, {dir.path().string()});
    ::chmod((dir / "a/shut").c_str(), 0755);
    EXPECT_EQ(code, 0) << "11: an entry not listed, 12: listed without its trouble, 13: the rows, 14: the folder "
                          "not marked";
}

// Troubles reach the rows: such a side is shown with '?' and never judged, and the other rows are compared.
TEST(FolderScan, TroubledEntriesGiveRowsWithoutVerdict)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"real/f", "1"}, {"ok", "x"}});
    vdtest::WriteTree(dir / "b", {{"real/f", "1"}, {"ok", "y"}});
    fsys::create_symlink("nowhere", dir / "a/link");
    fsys::create_symlink("nowhere", dir / "b/link");
    fsys::create_directory_symlink("..", dir / "a/real/up");
    fsys::create_directory_symlink("..", dir / "b/real/up");
    const auto run = vdtest::RunFolderCompare({dir / "a", dir / "b"}, kFMSFull);
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.lines, (std::vector<std::string>{"!\tok", "=\treal/f", "?\tlink", "?\treal/up/"}));
}

} // namespace

namespace {

// An archive side cannot be listed until there is an archive reader: its root shows why, and the other side's
// rows are still listed.
TEST(FolderScan, NodesGoBackAsTheyAreFreedWhateverTheOrder)
{
    // Enough entries for three slabs at least, listed by three workers in folders of their own.
    vdtest::TempDir dir;
    std::vector<vdtest::TreeEntry> entries;
    for (int f = 0; f < 5; ++f)
        for (int n = 0; n < 1300; ++n)
            entries.push_back({"d" + std::to_string(f) + "/f" + std::to_string(n), ""});
    vdtest::WriteTree(dir / "t", entries);
    const std::uint64_t before = vd::LiveScanSlabs();
    {
        Scanned s;
        stScanOptions options;
        options.nWorkers = 3;
        Scan(s, dir / "t", options);
        ASSERT_EQ(s.added, 1u + 5u + 5u * 1300u);
        EXPECT_GE(vd::LiveScanSlabs(), before + 3);
        // Every other file of each folder first, as a compare may leave some nodes for later: nothing yet goes
        // back that still holds a node, and the names read back intact.
        for (directory_file_data* folder = s.root->pFirstFolder; folder; folder = folder->pNextItem)
            for (directory_file_data* f = folder->pFirstFile; f && f->pNextItem; f = f->pNextItem) {
                directory_file_data* gone = f->pNextItem;
                f->pNextItem = gone->pNextItem;
                korta_util::FreeScanDirFileData(gone);
            }
        std::size_t kept = 0;
        for (directory_file_data* folder = s.root->pFirstFolder; folder; folder = folder->pNextItem)
            for (directory_file_data* f = folder->pFirstFile; f; f = f->pNextItem, ++kept)
                EXPECT_EQ(f->FileData.ptszFileName[0], L'f');
        EXPECT_EQ(kept, 5u * 650u);
        EXPECT_GT(vd::LiveScanSlabs(), before);
    }
    EXPECT_EQ(vd::LiveScanSlabs(), before) << "a freed tree keeps no slab";
}

TEST(FolderScan, EmptiedSlabsServeTheListingsStillRunningAndGoBackWithTheLast)
{
    vdtest::TempDir dir;
    std::vector<vdtest::TreeEntry> entries;
    for (int f = 0; f < 4; ++f)
        for (int n = 0; n < 1000; ++n)
            entries.push_back({"d" + std::to_string(f) + "/f" + std::to_string(n), ""});
    vdtest::WriteTree(dir / "t", entries);
    const std::uint64_t before = vd::LiveScanSlabs();
    ASSERT_EQ(vd::IdleScanSlabs(), 0u);
    {
        // Stands for a listing of another side that runs on after this tree is freed.
        vd::CScanNodeCursor running;
        for (int round = 0; round < 2; ++round) {
            Scanned s;
            stScanOptions options;
            options.nWorkers = 3;
            Scan(s, dir / "t", options);
            ASSERT_EQ(s.added, 1u + 4u + 4u * 1000u);
            // The second round lists into the slabs the first one emptied: its nodes are whole and fresh.
            std::size_t files = 0;
            for (directory_file_data* folder = s.root->pFirstFolder; folder; folder = folder->pNextItem)
                for (directory_file_data* f = folder->pFirstFile; f; f = f->pNextItem, ++files) {
                    ASSERT_EQ(f->FileData.ptszFileName[0], L'f');
                    EXPECT_EQ(f->pFirstFile, nullptr);
                    EXPECT_EQ(f->ptszPath, nullptr);
                }
            EXPECT_EQ(files, 4u * 1000u);
        }
        EXPECT_EQ(vd::LiveScanSlabs(), before);
        EXPECT_GT(vd::IdleScanSlabs(), 0u) << "emptied slabs are kept while a listing runs";
        // A node taken from a slab that held others reads as new.
        directory_file_data* node = running.NewNode();
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->btInSlab, 1);
        EXPECT_EQ(node->FileData.ptszFileName, nullptr);
        EXPECT_EQ(node->FileData.nFileSize, 0u);
        EXPECT_EQ(node->pNextItem, nullptr);
        EXPECT_EQ(node->btListed, 0);
        korta_util::FreeScanDirFileData(node);
    }
    EXPECT_EQ(vd::IdleScanSlabs(), 0u) << "the last listing's end gives the kept slabs back";
    EXPECT_EQ(vd::LiveScanSlabs(), before);
}

TEST(FolderScan, ArchiveSideThatCannotBeReadIsShownUnreadable)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"f", "1"}});
    dir.write("b.zip", "PK\x03\x04");
    vdFolderSession session;
    session.SetFileNameSet(1, true);
    session.SetFileNameSet(2, true);
    CDirResultNew builder(&session);
    bool started = false;
    builder.GetDirResult({.paths = {wxString((dir / "a").string() + "/"), wxString((dir / "b.zip").string())}},
                         started);
    ASSERT_TRUE(started);
    EXPECT_EQ(builder.WaitForCompare(), 1);
    const directory_result_file_data* root = builder.GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->btError2, fs::kScanUnreadable);
    vd::stRowCounts counts;
    const auto rows = vd::ListFileRows(root, false, counts);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].sState + rows[0].sPath, "<f");
}

} // namespace
