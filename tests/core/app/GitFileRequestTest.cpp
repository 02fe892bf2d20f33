// The command line and special mode a Git pane's file request becomes, and a keep-side request started from them.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/GitFileRequest.h"
#include "app/TakeSrcKeepTarget.h"
#include "foundation/compare/GitModeBits.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "support/ConfigHome.h"
#include "support/GitRepo.h"

namespace {

using GitFileRequest = vdtest::ConfigHome;

TEST_F(GitFileRequest, TheSwitchTheFileTheSpecialModeAndTheCreationFlagsFollowThePanesFlags)
{
    struct Case {
        const char* name;
        int git;
        const char* sw;
        // True when the file stays in the argument list. When false its slot holds an empty
        // string, so the list keeps its length and order, and the path moves to sVersionsFile.
        bool fileKept;
        int special;
        unsigned creationFlags;
    };
    // The bits translate one by one. In the diff rows 0x4 gives 0x10, 0x8 adds 0x20, 0x10 adds
    // 0x40 and 0x40 adds 0x100, while 0x20 adds 0x80 with or without a diff. So 0x4 | 0x8 | 0x20
    // becomes 0x10 + 0x20 + 0x80 = 0xB0. With 0x8 and 0x10 both set, 0x8 wins and the mode is
    // 0x30, not 0x70.
    const Case cases[] = {
        {"open the conflict", 0, "-gitc", true, 0, 0},
        {"from a pane", 0x20, "-gitc", true, 0x80, 4},
        {"keep the local side", 0x1, "-gitcng", true, 0, 0},
        {"keep the remote side from a pane", 0x2 | 0x20, "-gitcng", true, 0x80, 4},
        {"diff", 0x4, "-gitdiff", true, 0x10, 1},
        {"diff of versions", 0x4 | 0x8 | 0x10, "-gitdiff", false, 0x30, 1 | 2},
        {"diff, second variant", 0x4 | 0x10, "-gitdiff", false, 0x50, 1 | 2},
        {"diff, third variant", 0x4 | 0x40, "-gitdiff", false, 0x110, 1 | 8},
        {"diff of versions from a pane", 0x4 | 0x8 | 0x20, "-gitdiff", false, 0xB0, 1 | 2 | 4},
        {"diff wins over keeping a side", 0x4 | 0x1, "-gitdiff", true, 0x10, 1},
    };
    const wxString file = "/repo/my file.txt";
    for (const Case& c : cases) {
        const stGitFileRequest r = ComposeGitFileRequest(file, c.git);
        const std::vector<wxString> expected = {c.sw,     c.fileKept ? file : wxString(), "-isi", "-title1", "LOCAL",
                                                "-title2", "REMOTE",                      "-korta"};
        EXPECT_EQ(r.args, expected) << c.name;
        EXPECT_EQ(r.sVersionsFile, c.fileKept ? wxString() : file) << c.name << ": the set-up takes the file";
        EXPECT_EQ(r.iSpecialMode, c.special) << c.name;
        // The creation flags come from the special mode alone: 0x10 gives 1, 0x20 or 0x40 gives 2,
        // 0x80 gives 4 and 0x100 gives 8, so 0x110 yields 1 | 8.
        EXPECT_EQ(GitCreationFlagsOf(r.iSpecialMode), c.creationFlags) << c.name;
    }
}

TEST_F(GitFileRequest, AKeepSideRequestResolvesTheConflictedFileTellsThePaneAndCountsAsRunningUntilThen)
{
    wxEvtHandler pane;
    std::mutex lock;
    std::vector<std::string> resolved;
    // The receiver holds references to this test's locals and can run on the worker's thread,
    // hence the mutex and the reset to nullptr before the test ends.
    vd::SetHeadlessReceiver([&](vd::PostedMessage&& m) {
        // The type check must come before the cast below, which is only valid for this message's
        // record.
        if (m.target || m.type != vdxWM_GIT_CFILE_DELETE_FROM_LIST) // the main frame's, for its pane
            return;
        std::lock_guard<std::mutex> guard(lock);
        resolved.push_back(static_cast<stResolvedGitFile*>(m.record.GetData())->sPath.ToStdString());
    });
    const auto done = [&] {
        std::lock_guard<std::mutex> guard(lock);
        return !resolved.empty();
    };
    vdtest::TempDir repo;
    // The three texts differ only in their first line, so the sides collide there.
    const vdtest::GitConflict conflict = vdtest::MakeGitConflict(repo, "1\n2\n", "L1\n2\n", "R1\n2\n");
    const std::string file = (repo / "f.txt").string();
    // Both refusals are synchronous. Had either one reported the file, the exact comparison of
    // resolved at the end would fail.
    EXPECT_FALSE(StartGitKeepSide(wxString::FromUTF8(file), 0x20, &pane)) << "no side asked for";
    EXPECT_FALSE(StartGitKeepSide(wxString(), VD_GIT_PANE_KEEP_LOCAL, &pane)) << "no file";
    // Workers of earlier tests have ended.
    for (int i = 0; i < 1000 && IsTakeSrcKeepTargetRunning(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The running state is shared by the whole process, so a leftover worker would make the checks
    // after the start meaningless.
    ASSERT_FALSE(IsTakeSrcKeepTargetRunning());
    ASSERT_TRUE(StartGitKeepSide(wxString::FromUTF8(file), VD_GIT_PANE_KEEP_LOCAL | VD_GIT_PANE_FROM_PANE, &pane));
    // The order of the operands matters: a worker seen as no longer running must already have
    // reported. Asking done() first could miss a report made between the two calls.
    EXPECT_TRUE(IsTakeSrcKeepTargetRunning() || done()) << "a started worker counts until it has reported";
    for (int i = 0; i < 1000 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The worker counts as running until its body has returned, after it told the pane.
    for (int i = 0; i < 1000 && IsTakeSrcKeepTargetRunning(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(IsTakeSrcKeepTargetRunning());
    vd::SetHeadlessReceiver(nullptr);
    // One entry exactly: a second report for the same file would fail too.
    EXPECT_EQ(resolved, std::vector<std::string>{file});
    EXPECT_EQ(vdtest::readBytes(file), conflict.ours);
}

// Words that make no single-file Git session, or a conflicted file that is gone, resolve nothing: the worker ends
// without telling the pane and writes no file.
TEST_F(GitFileRequest, AKeepSideWorkerOnWordsOfAnotherSessionOrAMissingFileTellsNothing)
{
    std::mutex lock;
    int told = 0;
    vd::SetHeadlessReceiver([&](vd::PostedMessage&& m) {
        std::lock_guard<std::mutex> guard(lock);
        told += !m.target && m.type == vdxWM_GIT_CFILE_DELETE_FROM_LIST; // the main frame's, for its pane
    });
    vdtest::TempDir dir;
    const std::string a = dir.write("a.txt", "<<<<<<< HEAD\nL\n=======\nR\n>>>>>>> theirs\n").string();
    const std::string b = dir.write("b.txt", "x\n").string();
    // Two plain paths carry no Git switch, although a.txt holds conflict markers that could be
    // resolved.
    const std::vector<std::vector<wxString>> lines = {
        {wxString::FromUTF8(a), wxString::FromUTF8(b)},                      // a text session
        {"-gitcng", wxString::FromUTF8((dir / "gone.txt").string()), "-isi"}, // a file that is not there
    };
    for (const auto& words : lines) {
        for (int i = 0; i < 1000 && IsTakeSrcKeepTargetRunning(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The start succeeds for both rows, since the words are judged in the worker; the outcome
        // shows only after it has ended.
        ASSERT_TRUE(
            StartTakeSrcKeepTarget(new stTakeSrcKeepTargetThreadData(words, VD_GIT_PANE_KEEP_LOCAL, L"id", true)));
        for (int i = 0; i < 1000 && IsTakeSrcKeepTargetRunning(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_FALSE(IsTakeSrcKeepTargetRunning());
    }
    vd::SetHeadlessReceiver(nullptr);
    // Read without the lock, as the worker has ended and the receiver is gone.
    EXPECT_EQ(told, 0);
    EXPECT_EQ(vdtest::readBytes(a), "<<<<<<< HEAD\nL\n=======\nR\n>>>>>>> theirs\n");
    EXPECT_EQ(vdtest::readBytes(b), "x\n");
    // A missing file must not be created as an empty result either.
    EXPECT_FALSE(std::filesystem::exists(dir / "gone.txt"));
}

} // namespace
