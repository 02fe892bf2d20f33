// The folder session controller built without a window: its modes, compare starts, refusals, on-demand
// sub-folder compares, stops, and the pane path check it runs first.
#include "folders/DirModes.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "FolderOpHostStub.h"
#include "FolderTrees.h"
#include "folders/FolderPathCheck.h"
#include "folders/FolderRecords.h"
#include "folders/FolderResult.h"
#include "folders/FolderRowSides.h"

namespace {

TEST(DirModes, ModesFollowTheFlagsAndCompareNeedsTwoSides)
{
    const struct {
        int dir3, sync, mode;
    } cases[] = {{0, 0, 1}, {1, 0, 2}, {0, 1, 7}};
    for (const auto& c : cases) {
        CDirModes modes(nullptr, c.dir3, c.sync);
        EXPECT_EQ(modes.GetCompareMode(), c.mode);
        EXPECT_EQ(modes.GetSyncMode(), c.sync == 1);
        EXPECT_EQ(modes.m_lstActions[1], "Copy->");
        EXPECT_EQ(modes.m_lstActions[4], "None");
    }
    CDirModes modes(nullptr, 1, 0);
    const bool expected[8] = {true, true, true, false, true, false, false, false};
    for (int set = 0; set < 8; ++set) {
        for (int side = 1; side <= 3; ++side)
            modes.SetSidePath(side, (set >> (side - 1)) & 1 ? "/tmp/" : "");
        modes.InitAll();
        EXPECT_EQ(modes.CompareNothing(), expected[set]) << "sides " << set;
    }
}

TEST(DirModes, CompareRunsOnAWorkerAndFillsTheResult)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"f", "1"}, {"s/g", "2"}});
    vdtest::WriteTree(dir / "b", {{"f", "1"}, {"s/g", "3"}});
    CDirModes modes(nullptr, 0, 0);
    modes.Session().View().SetRecursy(1);
    modes.Session().View().SetFMSCompareMode(kFMSFull);
    modes.SetSidePath(1, (dir / "a").string() + "/");
    modes.SetSidePath(2, (dir / "b").string() + "/");
    ASSERT_TRUE(modes.Compare(0, 0, false));
    EXPECT_EQ(modes.WaitForCompare(), 1);
    EXPECT_FALSE(modes.IsInProgress());
    vd::stRowCounts counts;
    const auto rows = vd::ListFileRows(modes.GetDirResult()->GetRootItem(), false, counts);
    EXPECT_EQ(counts.same, 1u);
    EXPECT_EQ(counts.different, 1u);
    // A list-only start lists without comparing; the next full compare compares the kept result again.
    modes.m_bAppNoCompareOnLoad = true;
    ASSERT_TRUE(modes.Compare(0, 0, true));
    modes.WaitForCompare();
    EXPECT_TRUE(modes.m_bFMSForceRecompareAfterLoad);
    ASSERT_TRUE(modes.Compare(0, 0, false));
    EXPECT_EQ(modes.WaitForCompare(), 1);
    EXPECT_FALSE(modes.m_bFMSForceRecompareAfterLoad);
}

// A folder whose path is longer than the system takes cannot be read. A recursive compare goes into every other
// folder, so the summary's count of folders not compared is where that one is told: the report says it too.
TEST(DirModes, AFolderThatCannotBeReadIsCountedAsNotCompared)
{
    vdtest::TempDir dir;
    for (const char* side : {"a", "b"}) {
        vdtest::WriteTree(dir / side, {{"same/x.txt", "x", 1}});
        // Made step by step from each folder, as no path that long can be named whole.
        int fd = ::open((dir / side).c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(fd, 0);
        for (std::size_t length = (dir / side).string().size(); length <= PATH_MAX; length += 201) {
            const std::string name(200, 'd');
            ASSERT_EQ(::mkdirat(fd, name.c_str(), 0755), 0);
            const int next = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY);
            ::close(fd);
            ASSERT_GE(next, 0);
            fd = next;
        }
        ::close(fd);
    }
    CDirModes modes(nullptr, 0, 0);
    vdtest::CompareInModes(modes, dir / "a", dir / "b");
    const int* counts = vd::folderrow::NumFiles(modes.GetDirResult()->GetRootItem());
    ASSERT_NE(counts, nullptr);
    const int notCompared = vd::folderstatus::kFolderCounters + vd::folderstatus::kNoVerdict;
    EXPECT_EQ(counts[notCompared], 1) << "the folder that could not be read, and none above it";
    EXPECT_EQ(counts[notCompared + 1], 1);
    EXPECT_EQ(counts[vd::folderstatus::kFolderCounters + vd::folderstatus::kIdentical], 1) << "same";
}

// A folder whose name is not valid UTF-8 is listed but not gone into: its files are not compared, and it is
// counted with the folders whose content was not compared, once, and as nothing else.
TEST(DirModes, AFolderNotGoneIntoForItsNameIsCountedAsNotCompared)
{
    vdtest::TempDir dir;
    for (const char* side : {"a", "b"})
        vdtest::WriteTree(dir / side, {{"same/x.txt", "x", 1}, {"bad\xff/y.txt", "y", 1}});
    CDirModes modes(nullptr, 0, 0);
    vdtest::CompareInModes(modes, dir / "a", dir / "b");
    const int* counts = vd::folderrow::NumFiles(modes.GetDirResult()->GetRootItem());
    ASSERT_NE(counts, nullptr);
    const int folders = vd::folderstatus::kFolderCounters;
    EXPECT_EQ(counts[folders + vd::folderstatus::kNoVerdict], 1);
    EXPECT_EQ(counts[folders + vd::folderstatus::kIdentical], 1) << "same";
    EXPECT_EQ(counts[vd::folderstatus::kIdentical], 1) << "x.txt only: y.txt was not compared";
}

// A compare run again over the kept result (as F5 does) drops what is gone from disk: a file deleted on one side
// loses that side, a file deleted on both and a folder removed with its files leave no rows.
TEST(DirModes, ACompareAgainDropsWhatIsGoneFromDisk)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"keep", "1"}, {"both", "2"}, {"one", "3"}, {"d/x", "4"}});
    vdtest::WriteTree(dir / "b", {{"keep", "1"}, {"both", "2"}, {"one", "3"}, {"d/x", "4"}});
    CDirModes modes(nullptr, 0, 0);
    modes.Session().View().SetRecursy(1);
    modes.Session().View().SetFMSCompareMode(kFMSFull);
    modes.SetSidePath(1, (dir / "a").string() + "/");
    modes.SetSidePath(2, (dir / "b").string() + "/");
    ASSERT_TRUE(modes.Compare(0, 0, false));
    ASSERT_EQ(modes.WaitForCompare(), 1);
    for (const char* gone : {"a/both", "b/both", "b/one"})
        std::filesystem::remove(dir / gone);
    std::filesystem::remove_all(dir / "a" / "d");
    std::filesystem::remove_all(dir / "b" / "d");
    ASSERT_TRUE(modes.Compare(0, 0, false));
    ASSERT_EQ(modes.WaitForCompare(), 1);
    EXPECT_EQ(vdtest::StateLines(modes.GetDirResult()->GetRootItem()), (std::vector<std::string>{"<\tone", "=\tkeep"}));
}

int RowsMarkedBeingCompared(const directory_result_file_data* row)
{
    int marked = 0;
    for (; row; row = row->pNextItem)
        marked += ((row->btInsertUpdated & vd::folderstatus::kBeingCompared) != 0) +
                  RowsMarkedBeingCompared(row->pFirstFolder);
    return marked;
}

// Work of a folder compare that throws on its thread, two folders deep, ends the compare as failed, naming what it
// threw: the session hears its end once, is idle again, no folder still reads as being compared, and it compares
// afresh.
TEST(DirModes, ACompareWhoseWorkThrowsEndsAsFailedAndSaysWhy)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"sub/deeper/f.txt", "one\n"}});
    vdtest::WriteTree(dir / "b", {{"sub/deeper/f.txt", "two\n"}});
    CDirModes modes(nullptr, 0, 0);
    modes.Session().View().SetFMSCompareMode(kFMSSmart);
    modes.Session().View().SetRecursy(1);
    modes.SetSidePath(1, (dir / "a").string() + "/");
    modes.SetSidePath(2, (dir / "b").string() + "/");
    int ends = 0;
    modes.m_onCompareEnd = [&ends](bool, directory_result_file_data*) { ++ends; };
    modes.Session().DetectFileType = [](const wxString&) -> int { throw std::runtime_error("no detector"); };
    ASSERT_TRUE(modes.Compare(0, 0, false));
    EXPECT_EQ(modes.WaitForCompare(), 0);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(modes.LastCompareFailed());
    EXPECT_EQ(modes.LastCompareFailure(), L"std::runtime_error: no detector");
    EXPECT_FALSE(modes.IsInProgress());
    EXPECT_EQ(modes.Session().m_nFMSThreadsCounter.load(), 0);
    ASSERT_NE(modes.GetDirResult()->GetRootItem(), nullptr);
    EXPECT_EQ(RowsMarkedBeingCompared(modes.GetDirResult()->GetRootItem()), 0);

    modes.Session().DetectFileType = [](const wxString&) { return 1; };
    ASSERT_TRUE(modes.Compare(0, 0, false));
    EXPECT_EQ(modes.WaitForCompare(), 1);
    EXPECT_FALSE(modes.LastCompareFailed());
    EXPECT_TRUE(modes.LastCompareFailure().empty());
    vd::stRowCounts counts;
    vd::ListFileRows(modes.GetDirResult()->GetRootItem(), false, counts);
    EXPECT_EQ(counts.different, 1u);
}

// A side's listing that throws on its worker (here asking for an archive's password) stops the compare that waits for
// it, which ends as failed naming what was thrown, never as a result missing that side's rows; the next compare runs.
TEST(DirModes, AListingThatThrowsEndsTheCompareAsFailedAndSaysWhy)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"sub/f.txt", "one\n"}});
    ASSERT_EQ(std::system(("cd '" + (dir / "a").string() + "' && zip -qr '" + (dir / "a.zip").string() + "' .").c_str()),
              0);
    CDirModes modes(nullptr, 0, 0);
    modes.Session().View().SetRecursy(1);
    modes.SetSidePath(1, (dir / "a").string() + "/");
    modes.SetSidePath(2, (dir / "a.zip").string());
    int ends = 0;
    modes.m_onCompareEnd = [&ends](bool, directory_result_file_data*) { ++ends; };
    modes.Session().ArchivePassword = [](int) -> wxString { throw std::runtime_error("no keyring"); };
    ASSERT_TRUE(modes.Compare(0, 0, false));
    EXPECT_EQ(modes.WaitForCompare(), 0);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(modes.LastCompareFailed());
    EXPECT_EQ(modes.LastCompareFailure(), L"std::runtime_error: no keyring");
    EXPECT_FALSE(modes.IsInProgress());
    EXPECT_EQ(modes.Session().m_nFMSThreadsCounter.load(), 0);

    modes.Session().ArchivePassword = nullptr;
    ASSERT_TRUE(modes.Compare(0, 0, false));
    EXPECT_EQ(modes.WaitForCompare(), 1);
    EXPECT_FALSE(modes.LastCompareFailed());
    vd::stRowCounts counts;
    vd::ListFileRows(modes.GetDirResult()->GetRootItem(), false, counts);
    EXPECT_EQ(counts.same, 1u);
}

// A listener that throws on hearing the end of a compare that finished is not told again, and the compare stands.
TEST(DirModes, AnEndListenerThatThrowsHearsTheEndOnce)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"f.txt", "one\n"}});
    vdtest::WriteTree(dir / "b", {{"f.txt", "two\n"}});
    CDirModes modes(nullptr, 0, 0);
    modes.Session().View().SetFMSCompareMode(kFMSSmart);
    modes.SetSidePath(1, (dir / "a").string() + "/");
    modes.SetSidePath(2, (dir / "b").string() + "/");
    int ends = 0;
    modes.m_onCompareEnd = [&ends](bool, directory_result_file_data*) {
        ++ends;
        throw std::runtime_error("view gone");
    };
    modes.Session().DetectFileType = [](const wxString&) { return 1; };
    ASSERT_TRUE(modes.Compare(0, 0, false));
    EXPECT_EQ(modes.WaitForCompare(), 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(modes.LastCompareFailed());
    EXPECT_FALSE(modes.IsInProgress());
}

TEST(DirModes, CompareIsRefusedWithoutUsablePanes)
{
    CDirModes modes(nullptr, 0, 0);
    EXPECT_FALSE(modes.Compare(0, 0, false));
    modes.SetSidePath(1, "/no/such/folder/");
    modes.SetSidePath(2, "/no/such/other/");
    EXPECT_FALSE(modes.Compare(0, 0, false));
    EXPECT_FALSE(modes.IsInProgress());
}

TEST(DirModes, NestedCompareFillsTheFolderRowAndStopEndsTheWorker)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"s/g", "2"}, {"s/only", "1"}});
    vdtest::WriteTree(dir / "b", {{"s/g", "2"}});
    CDirModes modes(nullptr, 0, 0);
    modes.Session().View().SetFMSCompareMode(kFMSFull);
    modes.SetSidePath(1, (dir / "a").string() + "/");
    modes.SetSidePath(2, (dir / "b").string() + "/");
    ASSERT_TRUE(modes.Compare(0, 0, false)); // not recursive: the folder row s stays without rows
    EXPECT_EQ(modes.WaitForCompare(), 1);
    directory_result_file_data* root = modes.GetDirResult()->GetRootItem();
    ASSERT_NE(root, nullptr);
    directory_result_file_data* s = root->pFirstFolder;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->pFirstFile, nullptr);
    EXPECT_FALSE(modes.GetNestedResult("", "", "", nullptr));
    ASSERT_TRUE(modes.GetNestedResult((dir / "a/s").string() + "/", (dir / "b/s").string() + "/", "", s));
    EXPECT_EQ(modes.WaitForCompare(), 1);
    vd::stRowCounts counts;
    vd::ListFileRows(s, false, counts);
    EXPECT_EQ(counts.same, 1u);
    EXPECT_EQ(counts.first, 1u);
    modes.Stop();
    EXPECT_FALSE(modes.IsInProgress());
    EXPECT_EQ(modes.Session().m_nFMSThreadsCounter.load(), 0);
}

TEST(DirModes, LoadingPanesDecidesWhatTheInputIsAndComparesWhenAllAreLoaded)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"f", "1"}});
    vdtest::WriteTree(dir / "b", {{"f", "1"}});
    dir.write("c.zip", "PK");
    dir.write("plain.txt", "x");
    CDirModes modes(nullptr, 0, 0);
    EXPECT_EQ(modes.LoadFileDir((dir / "a").string(), 4, true, false, false), 0);
    EXPECT_EQ(modes.LoadFileDir((dir / "a").string(), 3, true, false, false), 0) << "no pane 3 in a two-way session";
    EXPECT_EQ(modes.LoadFileDir((dir / "missing").string(), 1, true, false, false), 0);
    EXPECT_EQ(modes.LoadFileDir((dir / "plain.txt").string(), 1, true, false, false), 0);
    EXPECT_FALSE(modes.Session().IsFileNameSet(1));
    EXPECT_EQ(modes.LoadFileDir((dir / "a").string(), 1, true, false, false), 1);
    EXPECT_EQ(modes.GetSidePath(1), (dir / "a").string() + "/");
    EXPECT_EQ(modes.LoadFileDir((dir / "c.zip").string() + "/", 2, true, true, false), 1) << "auto compare off";
    EXPECT_EQ(modes.GetSidePath(2), (dir / "c.zip").string());
    EXPECT_EQ(modes.GetArchiveType(2), 4u);
    EXPECT_EQ(modes.LoadFileDir("sftp://host/folder/", 2, false, true, false), 1);
    EXPECT_TRUE(modes.IsRemoteSide(2));
    EXPECT_EQ(modes.LoadFileDir((dir / "b").string() + "/", 2, true, false, false), 2) << "both panes: compare";
    EXPECT_EQ(modes.WaitForCompare(), 1);
    vd::stRowCounts counts;
    vd::ListFileRows(modes.GetDirResult()->GetRootItem(), false, counts);
    EXPECT_EQ(counts.same, 1u);
}

TEST(FolderPathCheck, PanesAreTrimmedAndJudged)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "d", {{"archive.zip", "PK"}});
    wxString texts[3] = {"  " + (dir / "d").string() + "/  ", (dir / "d/archive.zip").string(), "/no/such/file"};
    bool usable[3];
    EXPECT_EQ(vd::CheckValidDirectory(texts, 2, usable), 0);
    EXPECT_TRUE(usable[0]);
    EXPECT_EQ(texts[0], (dir / "d").string() + "/");
    EXPECT_TRUE(usable[1]);
    EXPECT_FALSE(usable[2]);
    EXPECT_TRUE(texts[2].empty());
    wxString remote[3] = {"sftp://host/path", "", "/tmp"};
    EXPECT_EQ(vd::CheckValidDirectory(remote, 1, usable), 0);
    EXPECT_TRUE(usable[0]);
    EXPECT_FALSE(usable[2]) << "pane 3 counts only in the three-way mode";
    wxString none[3] = {"", "/missing/", ""};
    EXPECT_EQ(vd::CheckValidDirectory(none, 1, usable), -1);

    // A name holding " , " stays one name.
    const wxString paths[3] = {"/missing/one , two/", "/missing/three/", "/missing/four/"};
    const bool noDownload[3] = {false, false, true};
    EXPECT_EQ(vd::MissingFolders(paths, 2, noDownload),
              (std::vector<wxString>{"/missing/one , two/", "/missing/three/"}));
    const bool remoteSecond[3] = {false, true, false};
    EXPECT_EQ(vd::MissingFolders(paths, 1, remoteSecond), std::vector<wxString>{"/missing/one , two/"});
}

} // namespace
