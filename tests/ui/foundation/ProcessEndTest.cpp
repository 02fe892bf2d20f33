// Programs started in the background: their end and exit code reach the process object on the main thread, its
// redirected streams and priority are the child's, and a kill by the id ends it.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>

#include <wx/process.h>
#include <wx/thread.h>
#include <wx/txtstrm.h>

#include "foundation/system/ProcessLaunch.h"
#include "support/PumpUntil.h"

namespace vdtest {
namespace {

// What a process object was told of its end, kept by the test: the object itself frees itself then.
struct EndSeen {
    std::optional<int> pid;
    std::optional<int> code;
    bool onMainThread = false;
    std::string output;
    std::string errors;
};

std::string AllOf(wxInputStream* in)
{
    std::string all;
    if (!in)
        return all;
    char buffer[256];
    while (in->CanRead() && !in->Eof()) {
        in->Read(buffer, sizeof buffer);
        if (in->LastRead() == 0)
            break;
        all.append(buffer, in->LastRead());
    }
    return all;
}

class RecordingProcess : public wxProcess {
public:
    explicit RecordingProcess(EndSeen& seen) : seen_(seen) {}
    void OnTerminate(int pid, int status) override
    {
        seen_.pid = pid;
        seen_.code = status;
        seen_.onMainThread = wxThread::IsMain();
        seen_.output = AllOf(GetInputStream());
        seen_.errors = AllOf(GetErrorStream());
        delete this;
    }

private:
    EndSeen& seen_;
};

long Start(const char* line, int flags, wxProcess* process)
{
    const char* argv[] = {"sh", "-c", line, nullptr};
    return korta_util::VDxExecute(argv, flags, process, nullptr);
}

} // namespace

TEST(ProcessEnd, TheEndAndItsExitCodeReachTheProcessObjectOnTheMainThread)
{
    const struct {
        const char* line;
        int code;
    } cases[] = {{"exit 0", 0}, {"exit 7", 7}, {"kill -KILL $$", -9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EndSeen seen;
        const long pid = Start(c.line, wxEXEC_ASYNC, new RecordingProcess(seen));
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(PumpUntil([&] { return seen.code.has_value(); })) << "the end was never told";
        EXPECT_EQ(seen.pid, pid);
        EXPECT_EQ(seen.code, c.code);
        EXPECT_TRUE(seen.onMainThread);
    }
}

// A redirected run reads what it is sent and writes both streams back; it leads a session of its own when asked
// and runs at the lower priority asked of it (nice 10 for 25 of 100).
TEST(ProcessEnd, RedirectedStreamsPriorityAndSessionAreTheChilds)
{
    EndSeen seen;
    auto* process = new RecordingProcess(seen);
    process->Redirect();
    process->SetPriority(25);
    const long pid = Start("read line; echo \"got $line\"; awk '{print $6, $19}' /proc/self/stat; echo oops >&2",
                           wxEXEC_ASYNC | wxEXEC_MAKE_GROUP_LEADER, process);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(process->GetPid(), pid);
    wxOutputStream* in = process->GetOutputStream();
    ASSERT_NE(in, nullptr);
    wxTextOutputStream(*in).WriteString("hello\n");
    process->CloseOutput();
    ASSERT_TRUE(PumpUntil([&] { return seen.code.has_value(); }));
    EXPECT_EQ(seen.code, 0);
    EXPECT_EQ(seen.output, "got hello\n" + std::to_string(pid) + " 10\n");
    EXPECT_EQ(seen.errors, "oops\n");

    // Without redirection or a priority the child keeps the program's streams and nice value.
    EndSeen plain;
    ASSERT_GT(Start("exit 0", wxEXEC_ASYNC, new RecordingProcess(plain)), 0);
    ASSERT_TRUE(PumpUntil([&] { return plain.code.has_value(); }));
    EXPECT_EQ(plain.output, "") << "no streams were made";
}

TEST(ProcessEnd, AKillByTheIdEndsTheRunAndItsChildren)
{
    EndSeen seen;
    auto* process = new RecordingProcess(seen);
    process->Redirect();
    const long pid = Start("sleep 30 & echo $!; wait", wxEXEC_ASYNC | wxEXEC_MAKE_GROUP_LEADER, process);
    ASSERT_GT(pid, 0);
    // The child's own child is there once it has said its id.
    ASSERT_TRUE(PumpUntil([&] { return process->IsInputAvailable(); }));
    const long sleeper = std::stol(wxTextInputStream(*process->GetInputStream()).ReadLine().ToStdString());
    EXPECT_TRUE(wxProcess::Exists(static_cast<int>(sleeper)));
    EXPECT_EQ(wxProcess::Kill(static_cast<int>(pid), wxSIGTERM, wxKILL_CHILDREN), wxKILL_OK);
    ASSERT_TRUE(PumpUntil([&] { return seen.code.has_value(); }));
    EXPECT_EQ(seen.code, -static_cast<int>(wxSIGTERM));
    // The whole session was asked to end: its sleeping child goes too (reaped by whoever adopted it).
    EXPECT_TRUE(PumpUntil([&] { return !wxProcess::Exists(static_cast<int>(sleeper)); }, std::chrono::seconds(20)));
}

} // namespace vdtest
