// When the system gives no thread: a folder compare is told and not run, and a batch of copies still finishes
// with the result it gives with threads (done on the caller's thread), instead of ending the program.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FolderOpHostStub.h"
#include "FolderTrees.h"
#include "folders/DirModes.h"
#include "folders/FolderOpStage.h"
#include "folders/FolderResult.h"
#include "support/RecordingPrompt.h"
#include "support/ThreadsCannotStart.h"

namespace {

// Rows by state and path of a recursive compare run by the folder session's controller.
std::vector<std::string> ControllerRows(CDirModes& modes, const std::filesystem::path& a,
                                        const std::filesystem::path& b, int method)
{
    modes.Session().View().SetRecursy(1);
    modes.Session().View().SetFMSCompareMode(method);
    modes.SetSidePath(1, a.string() + "/");
    modes.SetSidePath(2, b.string() + "/");
    EXPECT_TRUE(modes.Compare(0, 0, false));
    modes.WaitForCompare();
    EXPECT_FALSE(modes.IsInProgress());
    vd::stRowCounts counts;
    std::vector<std::string> rows;
    if (const CDirResultNew* result = modes.GetDirResult())
        for (const vd::stFileRowLine& line : vd::ListFileRows(result->GetRootItem(), false, counts))
            rows.push_back(line.sState + "\t" + line.sPath);
    return rows;
}

// Without a thread for its worker a compare is not run on the window's thread, which it would hold for the
// whole compare: the user is told, nothing is compared, and its end comes as a failed compare's, so the session
// is idle again; with threads the same trees compare as usual.
TEST(FolderWithoutThreads, ACompareWithoutAWorkerIsToldAndEndsAsFailed)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"d/f", "1"}, {"same", "s"}});
    vdtest::WriteTree(dir / "b", {{"d/f", "22"}, {"same", "s"}});
    for (const int method : {kFMSFull, kFMSBasic}) {
        SCOPED_TRACE(method);
        CDirModes threaded(nullptr, 0, 0);
        EXPECT_EQ(ControllerRows(threaded, dir / "a", dir / "b", method),
                  (std::vector<std::string>{"=\tsame", "!\td/f"}));
        CDirModes alone(nullptr, 0, 0);
        int ends = 0;
        alone.m_onCompareEnd = [&ends](bool, directory_result_file_data*) { ++ends; };
        vdtest::RecordingPrompt prompt;
        std::vector<std::string> rows;
        {
            vdtest::ThreadsCannotStart noThreads;
            rows = ControllerRows(alone, dir / "a", dir / "b", method);
        }
        EXPECT_TRUE(rows.empty()) << "nothing compared";
        EXPECT_TRUE(alone.LastCompareFailed());
        EXPECT_EQ(ends, 1) << "the end is told as a worker's";
        EXPECT_EQ(prompt.asked, 1);
        EXPECT_EQ(prompt.message, L"Error in creating main compare thread");
    }
}

// The result builder asked for a build when no thread starts: neither its listings nor its compare run on the
// caller's thread (a session's worker or a window's), the user is told once, the build ends as a stopped one
// (no rows, nothing counted as running) and the next build, with threads, compares the trees whole.
TEST(FolderWithoutThreads, ABuildWhoseThreadsCannotStartIsToldAndLeavesNothingRunning)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"d/f", "1"}, {"same", "s"}});
    vdtest::WriteTree(dir / "b", {{"d/f", "22"}, {"same", "s"}});
    vdFolderSession session;
    vdtest::NameBothSidesForARecursiveFullCompare(session);
    CDirResultNew builder(&session);
    const wxString a((dir / "a").string() + "/"), b((dir / "b").string() + "/");
    vdtest::RecordingPrompt prompt;
    bool started = true;
    {
        vdtest::ThreadsCannotStart noThreads;
        builder.GetDirResult({.paths = {a, b}}, started);
    }
    EXPECT_FALSE(started) << "no compare thread runs";
    EXPECT_FALSE(builder.IsCompareRunning());
    EXPECT_EQ(builder.WaitForCompare(), 0);
    EXPECT_EQ(session.m_nFMSThreadsCounter.load(), 0) << "a later build is not refused";
    EXPECT_EQ(prompt.asked, 1);
    EXPECT_EQ(prompt.message, L"Error in creating main compare thread");
    vd::stRowCounts counts;
    EXPECT_TRUE(vd::ListFileRows(builder.GetRootItem(), false, counts).empty());

    builder.GetDirResult({.paths = {a, b}}, started);
    ASSERT_TRUE(started);
    EXPECT_EQ(builder.WaitForCompare(), 1);
    std::vector<std::string> rows;
    for (const vd::stFileRowLine& line : vd::ListFileRows(builder.GetRootItem(), false, counts))
        rows.push_back(line.sState + "\t" + line.sPath);
    EXPECT_EQ(rows, (std::vector<std::string>{"=\tsame", "!\td/f"}));
    EXPECT_EQ(prompt.asked, 1);
}

TEST(FolderWithoutThreads, StagedCopiesArriveWhenNoWorkerOrRenamerStarts)
{
    constexpr int kFiles = 80; // enough for the renames to be shared out among threads
    for (const bool workersStarted : {false, true}) {
        SCOPED_TRACE(workersStarted ? "workers started, renamers refused" : "no worker started");
        vdtest::TempDir dir;
        std::vector<vdtest::TreeEntry> src;
        for (int i = 0; i < kFiles; ++i)
            src.push_back({"f" + std::to_string(i % 7) + "/s" + std::to_string(i), "bytes " + std::to_string(i), i});
        vdtest::WriteTree(dir / "a", src);
        vdtest::WriteTree(dir / "b", {});
        for (int f = 0; f < 7; ++f)
            std::filesystem::create_directories(dir / "b" / ("f" + std::to_string(f)));
        std::vector<int> arrived(kFiles, 0);
        {
            std::optional<vdtest::ThreadsCannotStart> noThreads;
            if (!workersStarted)
                noThreads.emplace();
            vd::folderop::vdStagedCopies stage(vd::folderop::vdStagedCopies::kWorkers);
            stage.OnDone = [&](std::size_t tag, bool ok) { arrived[tag] += ok ? 1 : 100; };
            for (int i = 0; i < kFiles; ++i)
                ASSERT_TRUE(stage.Add((dir / "a" / src[i].path).string(), (dir / "b" / src[i].path).string(), 0,
                                      false, i));
            if (workersStarted)
                noThreads.emplace();
            EXPECT_TRUE(stage.Flush());
        }
        for (int i = 0; i < kFiles; ++i) {
            EXPECT_EQ(arrived[i], 1) << i;
            EXPECT_EQ(vdtest::readBytes(dir / "b" / src[i].path), src[i].bytes) << i;
        }
    }
}

} // namespace
