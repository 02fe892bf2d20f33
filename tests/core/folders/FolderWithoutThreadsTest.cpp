// When the system gives no thread, a folder compare and a batch of copies still finish with the result they
// give with threads (done on the caller's thread), instead of ending the program.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FolderOpHostStub.h"
#include "FolderTrees.h"
#include "folders/DirModes.h"
#include "folders/FolderOpStage.h"
#include "folders/FolderResult.h"
#include "support/ThreadsCannotStart.h"

namespace {

// Rows by state and path of a recursive compare run by the folder session's controller.
std::vector<std::string> ControllerRows(const std::filesystem::path& a, const std::filesystem::path& b, int method)
{
    CDirModes modes(nullptr, 0, 0);
    vdtest::CompareInModes(modes, a, b, method);
    EXPECT_FALSE(modes.IsInProgress());
    vd::stRowCounts counts;
    std::vector<std::string> rows;
    for (const vd::stFileRowLine& line : vd::ListFileRows(modes.GetDirResult()->GetRootItem(), false, counts))
        rows.push_back(line.sState + "\t" + line.sPath);
    return rows;
}

TEST(FolderWithoutThreads, ACompareGivesTheRowsItGivesWithThreads)
{
    vdtest::TempDir dir;
    std::vector<vdtest::TreeEntry> a, b;
    for (int folder = 0; folder < 6; ++folder)
        for (int file = 0; file < 8; ++file) {
            const std::string path = "d" + std::to_string(folder) + "/f" + std::to_string(file);
            a.push_back({path, "same size " + std::to_string(file % 3), 0});
            if (file != 7)
                b.push_back({path, file == 2 ? "same size 9" : "same size " + std::to_string(file % 3), 0});
        }
    b.push_back({"only-right/x", "x", 0});
    vdtest::WriteTree(dir / "a", a);
    vdtest::WriteTree(dir / "b", b);
    // By content the equal-sized pairs are read ahead on workers; by size and date none are read.
    for (const int method : {kFMSFull, kFMSBasic}) {
        const auto threaded = ControllerRows(dir / "a", dir / "b", method);
        ASSERT_GT(threaded.size(), 40u);
        std::vector<std::string> alone;
        {
            vdtest::ThreadsCannotStart noThreads;
            alone = ControllerRows(dir / "a", dir / "b", method);
        }
        EXPECT_EQ(alone, threaded) << "method " << method;
    }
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
