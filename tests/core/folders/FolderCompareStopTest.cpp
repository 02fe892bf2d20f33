// A stop during a large folder compare ends it soon, without a verdict and with no worker left.
#include <algorithm>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "FolderTrees.h"
#include "folders/FileHash.h"
#include "folders/FolderRowSides.h"
#include "folders/ScanNodeSlabs.h"

namespace {

// Rows of a large compare: many small files in many folders and a few large ones, alike on both sides.
std::vector<vdtest::TreeEntry> LargeTree()
{
    std::vector<vdtest::TreeEntry> entries;
    for (int folder = 0; folder < 60; ++folder)
        for (int file = 0; file < 50; ++file)
            entries.push_back({"d" + std::to_string(folder) + "/f" + std::to_string(file), std::string(200, 'x'), 0});
    for (int big = 0; big < 2; ++big)
        entries.push_back({"big" + std::to_string(big), std::string(16 << 20, 'b'), 0});
    return entries;
}

// Every verdict bit a folder row gets from its children: newer, older, identical, different, content.
constexpr std::uint64_t kVerdictBits = 0x3FFF8ull | (0x7ull << 27);

// Until the pass has compared a few hundred items or ended. The wait sleeps between looks: on a machine of few
// busy cores a yielding poll takes the core from the compare it waits for.
void WaitUntilUnderWay(const CDirResultNew& builder)
{
    while (builder.IsCompareRunning() && builder.ProgressPosition() < 200)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

TEST(FolderCompareStop, StopDuringTheCompareEndsItWithoutVerdict)
{
    vdtest::TempDir dir;
    const auto tree = LargeTree();
    vdtest::WriteTree(dir / "a", tree);
    vdtest::WriteTree(dir / "b", tree);
    vdFolderSession session;
    vdtest::NameBothSidesForARecursiveFullCompare(session);
    CDirResultNew builder(&session);
    bool started = false;
    builder.GetDirResult({.paths = {wxString((dir / "a").string() + "/"), wxString((dir / "b").string() + "/")}},
                         started);
    ASSERT_TRUE(started);
    // Stop once the pass is under way, well before its end.
    WaitUntilUnderWay(builder);
    ASSERT_TRUE(builder.IsCompareRunning()) << "the compare ended before the stop";
    const auto asked = std::chrono::steady_clock::now();
    session.RequestStop();
    const int result = builder.WaitForCompare();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(builder.IsCompareRunning());
    EXPECT_EQ(session.m_nFMSThreadsCounter.load(), 0);
    const directory_result_file_data* root = builder.GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->dwStatus & kVerdictBits, 0u);
    EXPECT_LT(builder.ProgressPosition(), 2u * tree.size());
    // The stop is read per item; the bound only catches a pass that ignores it.
    EXPECT_LT(seconds, 5.0);
    std::printf("stop took %.3f s\n", seconds);
}

// The compare starts while the sides are still listed and waits for each folder; a stop during that wait ends
// it as soon, and the listing workers with it, every scan node given back.
TEST(FolderCompareStop, StopWhileTheCompareWaitsForAListingEndsIt)
{
    vdtest::TempDir dir;
    // Checksummed while listed, the large files at the root hold its listing long enough to stop in.
    std::vector<vdtest::TreeEntry> tree = LargeTree();
    for (int big = 2; big < 4; ++big)
        tree.push_back({"big" + std::to_string(big), std::string(16 << 20, 'c'), 0});
    vdtest::WriteTree(dir / "a", tree);
    vdtest::WriteTree(dir / "b", tree);
    vdFolderSession session;
    vdtest::NameBothSidesForARecursiveFullCompare(session);
    const std::uint64_t slabsBefore = vd::LiveScanSlabs();
    CDirResultNew builder(&session);
    bool started = false;
    builder.GetDirResult({.paths = {wxString((dir / "a").string() + "/"), wxString((dir / "b").string() + "/")},
                          .crcMode = 1,
                          .integrityMode = kHashCRC32},
                         started);
    ASSERT_TRUE(started);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(builder.IsCompareRunning()) << "the compare ended before the stop";
    EXPECT_EQ(builder.ProgressPosition(), 0u) << "the compare waits for the root's listing";
    const auto asked = std::chrono::steady_clock::now();
    session.RequestStop();
    EXPECT_EQ(builder.WaitForCompare(), 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
    EXPECT_FALSE(builder.IsCompareRunning());
    EXPECT_EQ(session.m_nFMSThreadsCounter.load(), 0);
    EXPECT_EQ(builder.GetReCompare(), 1);
    EXPECT_EQ(vd::LiveScanSlabs(), slabsBefore);
    // The listing ends after the file it is checksumming.
    EXPECT_LT(seconds, 5.0);
}

TEST(FolderCompareStop, StopBeforeTheBuildScansNothingAndStartsNoCompare)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"f", "1"}});
    vdtest::WriteTree(dir / "b", {{"f", "1"}});
    vdFolderSession session;
    session.SetFileNameSet(1, true);
    session.SetFileNameSet(2, true);
    session.RequestStop();
    CDirResultNew builder(&session);
    bool started = false;
    EXPECT_EQ(builder.GetDirResult(
                  {.paths = {wxString((dir / "a").string() + "/"), wxString((dir / "b").string() + "/")}}, started),
              0);
    EXPECT_FALSE(started);
    EXPECT_EQ(builder.WaitForCompare(), 0);
    EXPECT_EQ(session.m_nFMSThreadsCounter.load(), 0);
}

// A second build of the same session is refused while the first one's compare runs.
TEST(FolderCompareStop, SecondBuildIsRefusedWhileOneRuns)
{
    vdtest::TempDir dir;
    const auto tree = LargeTree();
    vdtest::WriteTree(dir / "a", tree);
    vdtest::WriteTree(dir / "b", tree);
    vdFolderSession session;
    vdtest::NameBothSidesForARecursiveFullCompare(session);
    CDirResultNew builder(&session);
    const wxString a((dir / "a").string() + "/"), b((dir / "b").string() + "/");
    bool started = false;
    builder.GetDirResult({.paths = {a, b}}, started);
    ASSERT_TRUE(started);
    bool again = false;
    if (builder.IsCompareRunning()) {
        EXPECT_EQ(builder.GetDirResult({.paths = {a, b}}, again), 0);
    }
    EXPECT_FALSE(again);
    EXPECT_EQ(builder.WaitForCompare(), 1);
}

// What a stopped compare left is no result to build on: the next compare of the same folders lists every row.
TEST(FolderCompareStop, TheCompareAfterAStopGivesTheWholeResult)
{
    vdtest::TempDir dir;
    auto tree = LargeTree();
    vdtest::WriteTree(dir / "a", tree);
    tree[7].bytes = std::string(200, 'y'); // one difference, deep in the tree
    vdtest::WriteTree(dir / "b", tree);
    const vdtest::CompareRun fresh = vdtest::RunFolderCompare({dir / "a", dir / "b"}, kFMSFull);
    ASSERT_EQ(fresh.result, 1);
    vdFolderSession session;
    vdtest::NameBothSidesForARecursiveFullCompare(session);
    CDirResultNew builder(&session);
    const wxString a((dir / "a").string() + "/"), b((dir / "b").string() + "/");
    bool started = false;
    builder.GetDirResult({.paths = {a, b}}, started);
    ASSERT_TRUE(started);
    WaitUntilUnderWay(builder);
    ASSERT_TRUE(builder.IsCompareRunning()) << "the compare ended before the stop";
    session.RequestStop();
    ASSERT_EQ(builder.WaitForCompare(), 0);
    EXPECT_EQ(builder.GetReCompare(), 1) << "the next build starts afresh";

    session.ClearStop();
    started = false;
    builder.GetDirResult({.paths = {a, b}}, started);
    ASSERT_TRUE(started);
    ASSERT_EQ(builder.WaitForCompare(), 1);
    vd::stRowCounts counts;
    std::vector<std::string> lines;
    for (const vd::stFileRowLine& line : vd::ListFileRows(builder.GetRootItem(), false, counts))
        lines.push_back(line.sState + "\t" + line.sPath);
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, fresh.lines);
    EXPECT_EQ(counts.different, 1u);
    EXPECT_EQ(builder.GetReCompare(), 0);
}

} // namespace
