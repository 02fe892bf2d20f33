// Resolving a conflicted file to one side on the take-one-side worker: a windowless Git session from the
// command line's words, the kept side written over the file a real git merge left, and the conflicts pane
// told only when that write happened.
#include <gtest/gtest.h>

#include <filesystem>
#include <chrono>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

#include "app/TakeSrcKeepTarget.h"
#include "foundation/compare/GitModeBits.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "support/ConfigHome.h"
#include "support/FileSizeLimit.h"
#include "support/GitRepo.h"

namespace {

class TakeSrcKeepTarget : public vdtest::ConfigHome {
protected:
    TakeSrcKeepTarget()
    {
        vd::SetHeadlessReceiver([this](vd::PostedMessage&& m) {
            // Told to the main frame (no target of its own), which hands it to the pane it still has.
            if (m.target || m.type != vdxWM_GIT_CFILE_DELETE_FROM_LIST)
                return;
            std::lock_guard<std::mutex> lock(lock_);
            resolved_.push_back(static_cast<stResolvedGitFile*>(m.record.GetData())->sPath.ToStdString());
        });
    }
    ~TakeSrcKeepTarget() override { vd::SetHeadlessReceiver(nullptr); }

    // Runs the body as the worker does; the block is the body's to free.
    void Resolve(std::vector<wxString> args, int side, bool toPane = true)
    {
        TakeSrcKeepTargetThread(
            new stTakeSrcKeepTargetThreadData(std::move(args), side, L"{request}", toPane));
    }
    std::vector<std::string> Resolved()
    {
        std::lock_guard<std::mutex> lock(lock_);
        return resolved_;
    }

    std::mutex lock_;
    std::vector<std::string> resolved_;
};

TEST_F(TakeSrcKeepTarget, TheKeptSideReplacesTheConflictedFileAndThePaneHearsOfIt)
{
    struct Case {
        const char* name;
        int side;
        bool toPane;
    };
    const Case cases[] = {
        {"local side", VD_GIT_PANE_KEEP_LOCAL, true},
        {"remote side", VD_GIT_PANE_KEEP_REMOTE, true},
        {"no pane to tell: saved all the same", VD_GIT_PANE_KEEP_LOCAL, false},
    };
    for (const Case& c : cases) {
        resolved_.clear();
        vdtest::TempDir repo;
        const vdtest::GitConflict conflict =
            vdtest::MakeGitConflict(repo, "1\n2\n3\n4\n", "1\nL2\n3\n4\n", "1\nR2\n3\nR4\n");
        const std::string file = (repo / "f.txt").string();
        // A name with a space stays one word: nothing splits it again.
        const std::string spaced = (repo / "my file.txt").string();
        std::filesystem::rename(file, spaced);
        Resolve({"-gitc", wxString::FromUTF8(spaced)}, c.side, c.toPane);
        // The conflicts take the kept side; what git merged on its own stays.
        EXPECT_EQ(vdtest::readBytes(spaced),
                  vdtest::GitMergeFile(home_, conflict.ours, conflict.base, conflict.theirs,
                                       c.side == VD_GIT_PANE_KEEP_LOCAL ? "--ours" : "--theirs"))
            << c.name;
        EXPECT_EQ(vdtest::readBytes(spaced).find("<<<<<<<"), std::string::npos) << c.name;
        EXPECT_EQ(Resolved(), c.toPane ? std::vector<std::string>{spaced} : std::vector<std::string>{}) << c.name;
    }
}

TEST_F(TakeSrcKeepTarget, AStartedWorkerResolvesTheFileAndARequestWithoutASideStartsNone)
{
    vdtest::TempDir repo;
    const vdtest::GitConflict conflict = vdtest::MakeGitConflict(repo, "1\n2\n", "L1\n2\n", "R1\n2\n");
    const std::string file = (repo / "f.txt").string();
    EXPECT_FALSE(StartTakeSrcKeepTarget(new stTakeSrcKeepTargetThreadData({"-gitc", wxString::FromUTF8(file)}, 0,
                                                                          L"{none}", true)));
    EXPECT_FALSE(StartTakeSrcKeepTarget(nullptr));
    ASSERT_TRUE(StartTakeSrcKeepTarget(new stTakeSrcKeepTargetThreadData({"-gitc", wxString::FromUTF8(file)},
                                                                         VD_GIT_PANE_KEEP_REMOTE, L"{r}", true)));
    for (int i = 0; i < 1000 && Resolved().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(Resolved(), std::vector<std::string>{file});
    EXPECT_EQ(vdtest::readBytes(file), conflict.theirs);
}

// A file renamed to two names leaves its old name in the conflict, deleted by both sides: taking either side
// must not bring back a file both deleted, nor resolve the entry.
TEST_F(TakeSrcKeepTarget, AConflictWhoseFileBothSidesDeletedIsLeftAsItIs)
{
    vdtest::TempDir repo;
    ASSERT_EQ(vdtest::Git(repo, {"init", "-q"}), 0);
    vdtest::CommitFiles(repo, {{"ren.txt", "renamed\nbase\n"}}, "base");
    ASSERT_EQ(vdtest::Git(repo, {"checkout", "-qb", "theirs"}), 0);
    ASSERT_EQ(vdtest::Git(repo, {"mv", "ren.txt", "ren-theirs.txt"}), 0);
    ASSERT_EQ(vdtest::Git(repo, {"commit", "-qm", "theirs"}), 0);
    ASSERT_EQ(vdtest::Git(repo, {"checkout", "-q", "main"}), 0);
    ASSERT_EQ(vdtest::Git(repo, {"mv", "ren.txt", "ren-ours.txt"}), 0);
    ASSERT_EQ(vdtest::Git(repo, {"commit", "-qm", "ours"}), 0);
    ASSERT_NE(vdtest::Git(repo, {"merge", "-q", "theirs"}), 0);
    std::string unmerged;
    ASSERT_EQ(vdtest::Git(repo, {"ls-files", "-u", "--", "ren.txt"}, &unmerged), 0);
    ASSERT_FALSE(unmerged.empty());
    ASSERT_FALSE(std::filesystem::exists(repo / "ren.txt"));
    std::string before;
    ASSERT_EQ(vdtest::Git(repo, {"ls-files", "-u"}, &before), 0);

    for (const int side : {VD_GIT_PANE_KEEP_LOCAL, VD_GIT_PANE_KEEP_REMOTE}) {
        Resolve({"-gitc", wxString::FromUTF8((repo / "ren.txt").string())}, side);
        EXPECT_FALSE(std::filesystem::exists(repo / "ren.txt")) << side;
        std::string after;
        ASSERT_EQ(vdtest::Git(repo, {"ls-files", "-u"}, &after), 0);
        EXPECT_EQ(after, before) << side;
        EXPECT_TRUE(Resolved().empty()) << side;
    }
}

TEST_F(TakeSrcKeepTarget, NothingIsResolvedWhenTheSideIsNotWrittenOrTheRequestIsNotAConflictedFile)
{
    vdtest::TempDir repo;
    std::string ours = "1\n", theirs = "1\n";
    for (int i = 0; i < 2000; ++i) {
        ours += "local line " + std::to_string(i) + "\n";
        theirs += "remote line " + std::to_string(i) + "\n";
    }
    const vdtest::GitConflict conflict = vdtest::MakeGitConflict(repo, "1\n2\n", ours + "2\n", theirs + "2\n");
    const wxString file = wxString::FromUTF8((repo / "f.txt").string());
    {
        vdtest::FileSizeLimit full(4096);
        Resolve({"-gitc", file}, VD_GIT_PANE_KEEP_LOCAL);
    }
    EXPECT_TRUE(Resolved().empty()) << "a side that could not be written is not resolved";
    EXPECT_EQ(vdtest::readBytes(repo / "f.txt"), conflict.file);

    // A request that names no side, and command lines of no conflicted file, change nothing.
    Resolve({"-gitc", file}, 0);
    const std::string a = home_.write("a.txt", "a\n").string(), b = home_.write("b.txt", "b\n").string();
    Resolve({wxString::FromUTF8(a), wxString::FromUTF8(b)}, VD_GIT_PANE_KEEP_LOCAL);
    Resolve({}, VD_GIT_PANE_KEEP_LOCAL);
    Resolve({"-gitc", wxString::FromUTF8((repo / "missing.txt").string())}, VD_GIT_PANE_KEEP_LOCAL);
    EXPECT_TRUE(Resolved().empty());
    EXPECT_EQ(vdtest::readBytes(repo / "f.txt"), conflict.file);
    EXPECT_EQ(vdtest::readBytes(a), "a\n");
    EXPECT_EQ(vdtest::readBytes(b), "b\n");
    TakeSrcKeepTargetThread(nullptr);
}

} // namespace
