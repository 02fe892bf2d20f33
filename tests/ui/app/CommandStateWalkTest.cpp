// Every command of the command table asked for its state through the main frame, with no session, a compared
// text session, a three-way one and a Git conflict session: the answers equal the reviewed tables kept beside the
// tests (tests/golden/commands). VD_WRITE_GOLDEN=1 writes what the frame answers instead, for review.
#include <gtest/gtest.h>

#include <sstream>

#include "EditCommandsFixture.h"
#include "commands/CommandTable.h"
#include "support/GitRepo.h"
#include "support/GoldenFile.h"

namespace vdtest {
namespace {

class CommandStateWalk : public MainFrameEditCommands {
protected:
    // One line a command: id string, enabled (1, 0, or ? when not answered), checked (likewise).
    std::string Walk()
    {
        std::ostringstream out;
        for (const Commands* row = GetCommandIdLookupTable(); row->strMenu; ++row) {
            if (!row->strIDString || !row->strIDNum)
                continue;
            wxUpdateUIEvent update(static_cast<int>(std::wcstol(row->strIDNum, nullptr, 10)));
            update.SetEventObject(frame_);
            frame_->GetEventHandler()->ProcessEvent(update);
            const auto state = [](bool set, bool value) { return set ? (value ? '1' : '0') : '?'; };
            out << wxString(row->strIDString).Trim().ToStdString() << '\t'
                << state(update.GetSetEnabled(), update.GetEnabled()) << '\t'
                << state(update.GetSetChecked(), update.GetChecked()) << '\n';
        }
        return out.str();
    }
    void ExpectGolden(const std::string& name, const std::string& walked)
    {
        vdtest::ExpectGolden(GoldenRoot() / "commands" / (name + ".txt"), walked);
    }
};

TEST_F(CommandStateWalk, WithoutASession)
{
    StartFrame();
    Pump();
    ExpectGolden("no-session", Walk());
}

TEST_F(CommandStateWalk, ComparedTextSession)
{
    ASSERT_NE(Open({"1\n2\n3\n", "1\nX\n3\n"}), nullptr);
    ExpectGolden("text", Walk());
}

TEST_F(CommandStateWalk, ComparedThreeWaySession)
{
    ASSERT_NE(Open({"1\n2\n3\n", "1\nX\n3\n", "1\nX\nY\n"}), nullptr);
    ExpectGolden("text-three-way", Walk());
}

TEST_F(CommandStateWalk, GitConflictSession)
{
    TempDir repo;
    MakeGitConflict(repo, "one\ntwo\nthree\n", "one\ntwo main\nthree\n", "one\nTWO side\nthree\n");
    StartFrame();
    ASSERT_TRUE(RunCommandLine({"-gitc", (repo / "f.txt").string()}));
    VeldaneXApp::StartStartupSession(frame_);
    ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), 1u);
    ASSERT_TRUE(WaitForCompare(Page(0)));
    Pump();
    ExpectGolden("git-conflict", Walk());
}

} // namespace
} // namespace vdtest
