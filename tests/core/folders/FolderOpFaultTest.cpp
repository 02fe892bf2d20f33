// Copies that overwrite under faults: a disk that fills up during a merge, and the merge tool killed at random
// points. Every target ends with its old bytes or its new ones, never a mix or nothing, and the next start
// leaves no temporary file beside it.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <random>
#include <thread>

#include "FolderOpHostStub.h"
#include "FolderTrees.h"
#include "folders/DirModes.h"
#include "folders/FolderOpExecutor.h"
#include "folders/FolderOpStage.h"
#include "folders/FolderResult.h"
#include "support/RecordingPrompt.h"
#include "support/TestDirs.h"

extern char** environ;

namespace {

using vdtest::TreeState;

std::string Bytes(char c, int i, std::size_t size)
{
    std::string s(size, c);
    for (std::size_t k = 0; k < size; k += 97)
        s[k] = static_cast<char>('0' + (i + k) % 10); // no two files alike
    return s;
}

// Old and new trees of the same names: the new one newer and different in every file.
void WriteTrees(const std::filesystem::path& a, const std::filesystem::path& b, int files, std::size_t oldSize,
                std::size_t newSize, bool writeA = true)
{
    std::vector<vdtest::TreeEntry> oldTree, newTree;
    for (int i = 0; i < files; ++i) {
        const std::string name = "d" + std::to_string(i % 3) + "/f" + std::to_string(i);
        newTree.push_back({name, Bytes('n', i, newSize), 50});
        oldTree.push_back({name, Bytes('o', i, oldSize), 10});
    }
    if (writeA)
        vdtest::WriteTree(a, newTree);
    vdtest::WriteTree(b, oldTree);
}

// Every file of b is whole: its old bytes or its new ones; no staging file is left.
void ExpectOldOrNew(const std::filesystem::path& b, int files, std::size_t oldSize, std::size_t newSize,
                    int& nNew, const std::string& when)
{
    nNew = 0;
    const auto state = TreeState(b);
    int seen = 0;
    for (const auto& [name, st] : state) {
        if (name.back() == '/')
            continue;
        ++seen;
        EXPECT_FALSE(vd::folderop::IsStageName(std::filesystem::path(name).filename().string())) << when << name;
        const int i = std::stoi(std::filesystem::path(name).filename().string().substr(1));
        const bool isNew = st.bytes == Bytes('n', i, newSize);
        EXPECT_TRUE(isNew || st.bytes == Bytes('o', i, oldSize)) << when << name << " has " << st.bytes.size();
        nNew += isNew ? 1 : 0;
    }
    EXPECT_EQ(seen, files) << when;
}

int MergeTrees(const std::filesystem::path& a, const std::filesystem::path& b, CDirMergeD3M** out = nullptr)
{
    CDirModes modes(nullptr, 0, 0);
    vdtest::CompareInModes(modes, a, b, kFMSBasic);
    vdtest::FolderOpHostStub host;
    host.pSession = &modes.Session();
    auto merge = modes.PrepareMerge(&host, 1, true, {modes.GetDirResult()->GetRootItem()});
    merge->prompt_newer = 0;
    int updated = 0;
    const int r = merge->merge(merge->m_ullTotalSize, updated, nullptr);
    if (out)
        *out = merge.release();
    return r;
}

TEST(FolderOpFaults, AFullDiskLeavesEachTargetOldOrNew)
{
    vdtest::TempDir dir;
    const std::filesystem::path small = dir / "small";
    std::filesystem::create_directories(small);
    if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=2m") != 0)
        GTEST_SKIP() << "no small tmpfs can be mounted here (" << std::strerror(errno) << ")";
    struct Unmount {
        std::filesystem::path p;
        ~Unmount() { ::umount2(p.c_str(), MNT_DETACH); }
    } unmount{small};
    // Six new files of 512 KiB over old ones of 64 KiB: the disk holds only some of them.
    constexpr int kFiles = 6;
    constexpr std::size_t kOld = 64 << 10, kNew = 512 << 10;
    WriteTrees(dir / "a", small / "b", kFiles, kOld, kNew);
    vdtest::RecordingPrompt prompt(wxID_OK);
    CDirMergeD3M* m = nullptr;
    MergeTrees(dir / "a", small / "b", &m);
    std::unique_ptr<CDirMergeD3M> merge(m);
    int nNew = 0;
    ExpectOldOrNew(small / "b", kFiles, kOld, kNew, nNew, "full disk: ");
    EXPECT_LT(nNew, kFiles);
    EXPECT_EQ(merge->m_stMergeStatInfo.uiFilesCopied, static_cast<unsigned>(nNew));
    EXPECT_NE(merge->m_sMergeStatErrors.Find("no space left"), wxNOT_FOUND) << merge->m_sMergeStatErrors;
    EXPECT_EQ(prompt.asked, 1); // told once, not once per file
    // The space the failed copies took is given back: a small file still fits.
    FILE* f = std::fopen((small / "b/fits.txt").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const std::string fits(64 << 10, 'x');
    const bool written = std::fwrite(fits.data(), 1, fits.size(), f) == fits.size();
    EXPECT_TRUE(std::fclose(f) == 0 && written);
}

TEST(FolderOpFaults, KilledAtRandomPointsTheTargetsAreOldOrNewAndTheNextStartSweeps)
{
    vdtest::TempDir dir;
    const std::string tool = vdtest::BinaryDir() + "/bench/bench-foldersync";
    ASSERT_TRUE(std::filesystem::exists(tool)) << tool;
    constexpr int kFiles = 24;
    constexpr std::size_t kOld = 96 << 10, kNew = 160 << 10;
    const std::filesystem::path a = dir / "a", b = dir / "b", journal = dir / "journal";
    WriteTrees(a, b, kFiles, kOld, kNew);
    vd::folderop::SetStageJournalFolder(journal.string());
    const std::string env = "VD_STAGE_JOURNAL=" + journal.string();
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e)
        envp.push_back(*e);
    envp.push_back(const_cast<char*>(env.c_str()));
    envp.push_back(nullptr);
    auto start = [&]() {
        pid_t pid = 0;
        const char* argv[] = {tool.c_str(), a.c_str(), b.c_str(), nullptr};
        EXPECT_EQ(::posix_spawn(&pid, tool.c_str(), nullptr, nullptr, const_cast<char**>(argv), envp.data()), 0);
        return pid;
    };
    // Whole runs tell how long a run takes once the caches are warm.
    double whole = 0;
    int status = 0, nNew = 0;
    for (int warm = 0; warm < 2; ++warm) {
        WriteTrees(a, b, kFiles, kOld, kNew, false);
        const auto t0 = std::chrono::steady_clock::now();
        ::waitpid(start(), &status, 0);
        whole = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ExpectOldOrNew(b, kFiles, kOld, kNew, nNew, "whole run: ");
        ASSERT_EQ(nNew, kFiles);
    }

    std::mt19937 random(52);
    std::uniform_real_distribution<double> when(0.0, whole);
    int partial = 0, swept = 0;
    for (int run = 0; run < 30; ++run) {
        WriteTrees(a, b, kFiles, kOld, kNew, false);
        const pid_t pid = start();
        std::this_thread::sleep_for(std::chrono::duration<double>(when(random)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        // The next start: what the killed run noted is swept.
        swept += vd::folderop::SweepAfterKilledRuns();
        const std::string label = "run " + std::to_string(run) + ": ";
        ExpectOldOrNew(b, kFiles, kOld, kNew, nNew, label);
        partial += nNew < kFiles ? 1 : 0;
        EXPECT_TRUE(std::filesystem::is_empty(journal) || !std::filesystem::exists(journal)) << label;
    }
    // Some kills landed before the end, or the runs proved nothing.
    EXPECT_GE(partial, 1) << "runs killed before the end; leftovers swept: " << swept;
    std::printf("killed runs: %d of 30 before the end, %d leftovers swept\n", partial, swept);
}

} // namespace
