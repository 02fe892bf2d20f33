// Programs started in the background: their end and exit code reach the process object on the main thread, its
// redirected streams and priority are the child's, and a kill by the id ends it.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <vector>
#include <wx/app.h>
#include <wx/log.h>
#include <wx/process.h>
#include <wx/thread.h>
#include <wx/txtstrm.h>

#include "foundation/system/ProcessLaunch.h"
#include "foundation/threads/MainThreadCalls.h"
#include "support/InChildProcess.h"
#include "support/PumpUntil.h"

namespace vdtest {
namespace {

// What a process object was told of its end, kept by the test: the object itself frees itself then.
struct EndSeen {
    std::optional<int> pid;
    std::optional<int> code;
    bool onMainThread = false;
    bool idFreedWhenTold = false;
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
        seen_.idFreedWhenTold = ::kill(pid, 0) < 0 && errno == ESRCH;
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

// Whether the child has ended but is not yet reaped (its id still taken).
bool Unreaped(long pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto close = line.rfind(')');
    return close != std::string::npos && line.compare(close, 4, ") Z ") == 0;
}

// A process object the test owns, so its streams can be read after the end.
class OwnedProcess : public wxProcess {
public:
    void OnTerminate(int, int) override { ended = true; }
    bool ended = false;
};

// Counts the errors the toolkit would show the user.
class ErrorCount : public wxLog {
public:
    int errors = 0;

protected:
    void DoLogRecord(wxLogLevel level, const wxString&, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Error)
            ++errors;
    }
};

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

TEST(ProcessEnd, AnEndedChildsIdStaysTakenUntilItsEndIsTold)
{
    EndSeen seen;
    const long pid = Start("exit 0", wxEXEC_ASYNC, new RecordingProcess(seen));
    ASSERT_GT(pid, 0);
    // Events are not handled here, so the end cannot have been told yet.
    bool unreaped = false;
    for (int i = 0; i < 500 && !(unreaped = Unreaped(pid)); ++i)
        wxMilliSleep(10);
    EXPECT_TRUE(unreaped) << "the id was given up before the owner heard of the end";
    ASSERT_TRUE(PumpUntil([&] { return seen.pid.has_value(); }));
    EXPECT_TRUE(seen.idFreedWhenTold) << "the child is reaped just before the owner is told";
    EXPECT_EQ(seen.code, 0);
}

// Once the application exits, the queue an end would be told through is going: a child that ends then is reaped by
// its waiter and its process object told nothing. In a process of its own, for the exit is for good.
TEST(ProcessEnd, AChildEndingAfterTheApplicationsExitIsReapedAndToldToNobody)
{
    EXPECT_IN_CHILD_PROCESS({
        EndSeen seen;
        auto* process = new RecordingProcess(seen);
        process->Redirect();
        const long pid = Start("read line", wxEXEC_ASYNC, process);
        ASSERT_GT(pid, 0);
        vd::StopMainThreadCalls();
        process->CloseOutput(); // the child reads the end of its input and ends
        EXPECT_TRUE(PumpUntil([&] { return ::kill(static_cast<pid_t>(pid), 0) < 0 && errno == ESRCH; }))
            << "the ended child was never reaped";
        bool queuedBehind = false;
        wxTheApp->CallAfter([&] { queuedBehind = true; });
        EXPECT_TRUE(PumpUntil([&] { return queuedBehind; }));
        EXPECT_FALSE(seen.code.has_value()) << "an end was told after the exit";
    });
}

TEST(ProcessEnd, PipeStreamsReachTheirEndAndAFullInputIsAShortWrite)
{
    OwnedProcess ended;
    ended.Redirect();
    ASSERT_GT(Start("printf abc", wxEXEC_ASYNC, &ended), 0);
    ASSERT_TRUE(PumpUntil([&] { return ended.ended; }));
    wxInputStream* out = ended.GetInputStream();
    std::string text;
    char buffer[64];
    for (int tries = 0; tries < 1000 && !out->Eof(); ++tries)
        if (out->CanRead()) {
            out->Read(buffer, sizeof buffer);
            text.append(buffer, out->LastRead());
        }
    EXPECT_TRUE(out->Eof()) << "a reader waiting for the end spins for ever";
    EXPECT_EQ(text, "abc");

    OwnedProcess deaf;
    deaf.Redirect();
    const long pid = Start("exec sleep 30", wxEXEC_ASYNC, &deaf);
    ASSERT_GT(pid, 0);
    ErrorCount* log = new ErrorCount;
    wxLog* previous = wxLog::SetActiveTarget(log);
    const std::vector<char> block(1 << 20, 'x');
    wxOutputStream* in = deaf.GetOutputStream();
    in->Write(block.data(), block.size());
    const size_t written = in->LastWrite();
    const wxStreamError state = in->GetLastError();
    wxLog::FlushActive();
    const int errors = log->errors;
    delete wxLog::SetActiveTarget(previous);
    EXPECT_GT(written, 0u);
    EXPECT_LT(written, block.size()) << "the pipe holds less than a megabyte";
    EXPECT_EQ(state, wxSTREAM_NO_ERROR);
    EXPECT_EQ(errors, 0) << "a full pipe is no error to show";
    wxProcess::Kill(static_cast<int>(pid), wxSIGKILL);
    ASSERT_TRUE(PumpUntil([&] { return deaf.ended; }));
}

} // namespace vdtest
