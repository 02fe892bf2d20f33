// A whole search on real trees: search folders, filters, links, special files and the groups found.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "duplicates/DuplicateCriteria.h"
#include "duplicates/DuplicateScan.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Each group as the sorted paths of its files relative to the root, as found (a link stays a link), the groups
// sorted.
using GroupSet = std::set<std::vector<std::string>>;

GroupSet Found(const DuplicateMatcher& m, const fs::path& root)
{
    GroupSet out;
    for (const auto& [key, files] : m.Groups()) {
        std::vector<std::string> names;
        for (const stDupFileData& f : files)
            names.push_back(fs::path(f.sFilePath.ToStdString()).lexically_relative(root).string());
        std::sort(names.begin(), names.end());
        out.insert(names);
    }
    return out;
}

vdxDuplicateCriteria ByContent(const fs::path& root)
{
    vdxDuplicateCriteria c;
    c.m_bFileContent = 1;
    c.m_sSearchFolderPaths.Add(root.string());
    return c;
}

GroupSet Search(const vdxDuplicateCriteria& criteria, const fs::path& root, DuplicateScanStats* stats = nullptr)
{
    DuplicateScanControl control;
    DuplicateScan scan(criteria, control);
    EXPECT_TRUE(scan.Run());
    if (stats)
        *stats = scan.Stats();
    return Found(scan.Matcher(), root);
}

TEST(DuplicateScan, SearchFoldersInsideAnotherAreSearchedOnce)
{
    wxArrayString folders;
    for (const char* f : {"/data/photos", "/data", "/data2", "/data2/data", "/dat"})
        folders.Add(f);
    const wxArrayString kept = SearchFoldersToScan(folders);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0], "/data2");
    EXPECT_EQ(kept[1], "/data");
    EXPECT_EQ(kept[2], "/dat");
}

TEST(DuplicateScan, OneFileReachedTwiceIsNeverItsOwnDuplicate)
{
    vdtest::TempDir dir;
    const fs::path root = dir.path();
    dir.write("a/one.txt", "payload");
    dir.write("b/copy.txt", "payload");
    dir.write("c/alone.txt", "other");
    fs::create_hard_link(root / "a/one.txt", root / "a/hard.txt");
    fs::create_symlink(root / "c/alone.txt", root / "c/link.txt");
    fs::create_directory_symlink(root, root / "a/loop"); // a link back up the tree is never entered
    ASSERT_EQ(mkfifo((root / "b/pipe").c_str(), 0600), 0); // opening it would block the search
    vdxDuplicateCriteria criteria = ByContent(root);
    criteria.m_sSearchFolderPaths.Add((root / "a").string()); // nested in the first: searched once
    DuplicateScanStats stats;
    const GroupSet groups = Search(criteria, root, &stats);
    ASSERT_EQ(groups.size(), 1u);
    const std::vector<std::string>& g = *groups.begin();
    ASSERT_EQ(g.size(), 2u);
    EXPECT_TRUE((g == std::vector<std::string>{"a/one.txt", "b/copy.txt"}) ||
                (g == std::vector<std::string>{"a/hard.txt", "b/copy.txt"}));
    EXPECT_EQ(stats.sameFileAgain, 2u); // the hard link and the link to alone.txt
    EXPECT_EQ(stats.notRegularFiles, 1u);
}

// A file reached first through a link and then under its own path is kept under its own path: by name it is
// then a duplicate of its copy, which the link's name would have hidden. The search folders go in reverse text
// order, so b, with the link, is walked before a.
TEST(DuplicateScan, AFileReachedThroughALinkFirstIsKeptUnderItsOwnPath)
{
    vdtest::TempDir dir;
    const fs::path root = dir.path();
    dir.write("a/h1.txt", "payload");
    dir.write("b/h1.txt", "payload");
    fs::create_symlink(root / "a/h1.txt", root / "b/alias.txt");
    struct Case {
        const char* name;
        bool byName;
    };
    for (const Case& c : {Case{"by name", true}, Case{"by content", false}}) {
        SCOPED_TRACE(c.name);
        vdxDuplicateCriteria criteria;
        criteria.m_bFileName = c.byName ? 1 : 0;
        criteria.m_bFileContent = c.byName ? 0 : 1;
        criteria.m_sSearchFolderPaths.Add((root / "a").string());
        criteria.m_sSearchFolderPaths.Add((root / "b").string());
        DuplicateScanStats stats;
        const GroupSet groups = Search(criteria, root, &stats);
        EXPECT_EQ(groups, (GroupSet{{"a/h1.txt", "b/h1.txt"}}));
        EXPECT_EQ(stats.sameFileAgain, 1u);
    }
}

// The same for an archive: its members, found first through a link to it, are listed inside the archive
// itself once it is met under its own path.
TEST(DuplicateScan, AnArchiveReachedThroughALinkFirstListsItsMembersUnderItsOwnPath)
{
    vdtest::TempDir dir;
    const fs::path root = dir.path();
    dir.write("src/h1.txt", "payload");
    dir.write("src/h2.txt", "other");
    dir.write("b/h1.txt", "payload");
    fs::create_directories(root / "a");
    const std::string tar = "tar -C '" + (root / "src").string() + "' -cf '" + (root / "a/pack.tar").string() +
                            "' h1.txt h2.txt";
    ASSERT_EQ(std::system(tar.c_str()), 0);
    fs::create_symlink(root / "a/pack.tar", root / "b/alias.tar");
    vdxDuplicateCriteria criteria;
    criteria.m_bFileName = 1;
    criteria.m_sSearchFolderPaths.Add((root / "a").string());
    criteria.m_sSearchFolderPaths.Add((root / "b").string());
    DuplicateScanStats stats;
    EXPECT_EQ(Search(criteria, root, &stats), (GroupSet{{"a/pack.tar/h1.txt", "b/h1.txt"}}));
    EXPECT_EQ(stats.sameFileAgain, 1u);
}

TEST(DuplicateScan, FiltersAndIgnoreOptionsLeaveFilesOut)
{
    vdtest::TempDir dir;
    const fs::path root = dir.path();
    for (const char* name : {"keep/a.jpg", "keep/b.JPG", ".hidden/a.jpg", "keep/.c.jpg", "build/a.jpg",
                             "keep/x.png", "keep/y.png", "sub/deep/z.jpg", "keep/tmp1.jpg"})
        dir.write(name, "same bytes");
    dir.write("keep/e1.jpg", "");
    dir.write("keep/e2.jpg", "");
    dir.write("keep/pack.tar.gz", "same bytes"); // an archive is not compared as a file
    dir.write("keep/pack2.zip", "same bytes");

    vdxDuplicateCriteria criteria = ByContent(root);
    criteria.m_bIgnoreHiddenFiles = 1;
    criteria.m_bIgnoreZeroByte = 1;
    criteria.m_vecAddIncludeList.Add("*.jpg");
    criteria.m_vecAddExcludeList.Add("tmp*");
    criteria.m_vecAddExcludeFolder.Add("BUILD");
    EXPECT_EQ(Search(criteria, root), GroupSet({{"keep/a.jpg", "keep/b.JPG", "sub/deep/z.jpg"}}));

    criteria.m_bIgnoreSubFolders = 1;
    criteria.m_sSearchFolderPaths.Clear();
    criteria.m_sSearchFolderPaths.Add((root / "keep").string());
    EXPECT_EQ(Search(criteria, root / "keep"), GroupSet({{"a.jpg", "b.JPG"}}));

    vdxDuplicateCriteria all = ByContent(root);
    EXPECT_EQ(Search(all, root),
              GroupSet({{".hidden/a.jpg", "build/a.jpg", "keep/.c.jpg", "keep/a.jpg", "keep/b.JPG",
                         "keep/tmp1.jpg", "keep/x.png", "keep/y.png", "sub/deep/z.jpg"},
                        {"keep/e1.jpg", "keep/e2.jpg"}}));
}

TEST(DuplicateScan, FilesInTheTrashAreLeftOutWhenAsked)
{
    vdtest::TempDir dir;
    const fs::path root = dir.path();
    dir.write("data/Trash/a", "x");
    dir.write("data/Trash2/a", "x");
    dir.write("work/a", "x");
    vdxDuplicateCriteria criteria = ByContent(root);
    criteria.m_bIgnoreRecyclebinFiles = 1;
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    const GroupSet groups = Search(criteria, root);
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(groups, GroupSet({{"data/Trash2/a", "work/a"}}));
}

TEST(DuplicateScan, ACancelledSearchEndsAndSaysSo)
{
    vdtest::TempDir dir;
    for (int i = 0; i < 50; ++i)
        dir.write("f" + std::to_string(i), "x");
    vdxDuplicateCriteria criteria = ByContent(dir.path());
    DuplicateScanControl control;
    control.Cancel();
    DuplicateScan scan(criteria, control);
    EXPECT_FALSE(scan.Run());
    EXPECT_TRUE(scan.Matcher().Groups().empty());
}

// Cuts the named files short, or cancels, once the walk has listed them and before any is read.
class AfterTheWalk : public DuplicateScanEvents {
public:
    AfterTheWalk(std::vector<fs::path> cut, DuplicateScanControl* cancel = nullptr)
        : m_cut(std::move(cut)), m_cancel(cancel)
    {
    }
    void OnRange(unsigned) override
    {
        for (const fs::path& p : m_cut)
            fs::resize_file(p, 100);
        if (m_cancel)
            m_cancel->Cancel();
    }

private:
    std::vector<fs::path> m_cut;
    DuplicateScanControl* m_cancel;
};

TEST(DuplicateScan, FilesCutShortAfterTheWalkAreUnreadableAndNobodysDuplicate)
{
    // Larger than a first block, so that whole files are read: alone, side by side or hashed.
    const std::string same(10000, 's');
    std::string lastByte = same;
    lastByte.back() = 't';
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        std::vector<std::string> cut;
        GroupSet groups;
        std::uint64_t unreadable;
    } cases[] = {
        {"a pair, both whole", {{"a", same}, {"b", same}}, {}, {{"a", "b"}}, 0},
        {"a pair alike in the first block only", {{"a", same}, {"b", lastByte}}, {}, {}, 0},
        {"a pair with one cut", {{"a", same}, {"b", same}}, {"b"}, {}, 1},
        {"a pair alike in the first block, both cut", {{"a", same}, {"b", lastByte}}, {"a", "b"}, {}, 2},
        {"three alike with one cut", {{"a", same}, {"b", same}, {"c", same}}, {"a"}, {{"b", "c"}}, 1},
        {"two pairs of one size", {{"a", same}, {"b", lastByte}, {"c", same}, {"d", lastByte}}, {},
         {{"a", "c"}, {"b", "d"}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vdtest::TempDir dir;
        for (const auto& [name, bytes] : c.files)
            dir.write(name, bytes);
        std::vector<fs::path> cut;
        for (const std::string& name : c.cut)
            cut.push_back(dir / name);
        AfterTheWalk events(cut);
        vdxDuplicateCriteria criteria = ByContent(dir.path());
        DuplicateScanControl control;
        DuplicateScan scan(criteria, control, &events);
        EXPECT_TRUE(scan.Run());
        EXPECT_EQ(Found(scan.Matcher(), dir.path()), c.groups);
        EXPECT_EQ(scan.Stats().unreadableFiles, c.unreadable);
    }
}

TEST(DuplicateScan, CancellingWhileFilesAreReadEndsTheSearch)
{
    vdtest::TempDir dir;
    const std::string bytes(200000, 'x');
    for (int i = 0; i < 40; ++i)
        dir.write("f" + std::to_string(i), bytes);
    vdxDuplicateCriteria criteria = ByContent(dir.path());
    DuplicateScanControl control;
    AfterTheWalk events({}, &control);
    DuplicateScan scan(criteria, control, &events);
    EXPECT_FALSE(scan.Run());
}

TEST(DuplicateScan, OddNamesAreFoundAndReadUnderTheirOwnBytes)
{
    // Line breaks, tabs, non-ASCII and the bytes of a lone surrogate. Larger than a first block for the pair read
    // whole; three of one size told apart by their first block.
    const std::string big(9000, 'b');
    std::string bigOther = big;
    bigOther.back() = 'c';
    vdtest::TempDir dir;
    const std::vector<std::pair<std::string, std::string>> files = {
        {"odd/tab\t.bin", big},             {"odd/caf\xc3\xa9\nline.bin", big}, {"plain/x.bin", bigOther},
        {"odd/\xed\xa0\x80.txt", "small"}, {"plain/\xe2\x82\xac.txt", "small"}, {"plain/y.txt", "other"},
    };
    for (const auto& [name, bytes] : files)
        dir.write(name, bytes);
    const vdxDuplicateCriteria criteria = ByContent(dir.path());
    DuplicateScanControl control;
    DuplicateScan scan(criteria, control);
    ASSERT_TRUE(scan.Run());
    // Each file as the bytes the file system knows it by, relative to the root.
    GroupSet groups;
    const std::string root = dir.path().string() + "/";
    for (const auto& [key, members] : scan.Matcher().Groups()) {
        std::vector<std::string> names;
        for (const stDupFileData& f : members) {
            const std::string native(f.sFilePath.fn_str());
            ASSERT_EQ(native.rfind(root, 0), 0u) << native;
            names.push_back(native.substr(root.size()));
        }
        std::sort(names.begin(), names.end());
        groups.insert(names);
    }
    EXPECT_EQ(groups, GroupSet({{"odd/caf\xc3\xa9\nline.bin", "odd/tab\t.bin"},
                                {"odd/\xed\xa0\x80.txt", "plain/\xe2\x82\xac.txt"}}));
    EXPECT_EQ(scan.Stats().unreadableFiles, 0u);
}

} // namespace
