// A whole search on real trees: search folders, filters, links, special files and the groups found.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "duplicates/DuplicateCriteria.h"
#include "duplicates/DuplicateScan.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Each group as the sorted names of its files relative to the root, the groups sorted.
using GroupSet = std::set<std::vector<std::string>>;

GroupSet Found(const DuplicateMatcher& m, const fs::path& root)
{
    GroupSet out;
    for (const auto& [key, files] : m.Groups()) {
        std::vector<std::string> names;
        for (const stDupFileData& f : files)
            names.push_back(fs::relative(f.sFilePath.ToStdString(), root).string());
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

} // namespace
