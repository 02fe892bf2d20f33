// Launching programs from argument vectors, captured output, the activation hold and the process helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>
#include <cerrno>
#include <system_error>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/utils.h>

#include "foundation/services/AppServices.h"
#include "foundation/system/OwnEnvironment.h"
#include "foundation/system/ProcessLaunch.h"
#include "support/ChildWork.h"
#include "support/FakeProgram.h"
#include "support/InChildProcess.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

using namespace korta_util;
using Args = std::vector<std::string>;

namespace {

// A folder put first on PATH, so a program named there is the one that runs.
class FakeProgramsFirstOnPath {
public:
    FakeProgramsFirstOnPath() : path_("PATH", folder_.path().string() + ":" + std::getenv("PATH")) {}
    const std::filesystem::path& Folder() const { return folder_.path(); }

private:
    vdtest::TempDir folder_;
    vdtest::ScopedEnv path_;
};

// Arguments that a command line split on spaces, or read by a shell, would break apart or reinterpret.
const Args kHostileArgs = {"/tmp/My \"quoted\" file's name.txt", "-rf", "--", "two  spaces", "$HOME", "*",
                           "line\nbreak", ""};

// Waits for a program started in the background to leave its record.
std::optional<Args> WaitForRecord(const std::filesystem::path& folder, const std::string& name)
{
    for (int i = 0; i < 200; ++i) {
        if (auto args = vdtest::RecordedArgs(folder, name))
            return args;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
}

class InstalledServices {
public:
    InstalledServices() { vd::InstallAppServices(&app_); }
    ~InstalledServices() { vd::InstallAppServices(nullptr); }
    std::atomic<int>& Hold() { return app_.m_iDisableOnActivate; }

private:
    vd::AppServices app_;
};

} // namespace

TEST(ProcessLaunch, ArgumentVectorsArriveWhole)
{
    FakeProgramsFirstOnPath path;
    vdtest::WriteFakeProgram(path.Folder(), "vdfake");

    std::vector<const char*> narrow{"vdfake"};
    for (const std::string& a : kHostileArgs)
        narrow.push_back(a.c_str());
    narrow.push_back(nullptr);
    EXPECT_EQ(VDxExecute(narrow.data(), wxEXEC_SYNC, nullptr, nullptr), 0);
    EXPECT_EQ(vdtest::RecordedArgs(path.Folder(), "vdfake"), kHostileArgs);

    std::vector<std::wstring> wideStore;
    for (const std::string& a : kHostileArgs)
        wideStore.push_back(wxString::FromUTF8(a).ToStdWstring());
    std::vector<const wchar_t*> wide{L"vdfake"};
    for (const std::wstring& a : wideStore)
        wide.push_back(a.c_str());
    wide.push_back(nullptr);
    std::filesystem::remove(path.Folder() / "vdfake.argv");
    EXPECT_EQ(VDxExecute(wide.data(), wxEXEC_SYNC, nullptr, nullptr), 0);
    EXPECT_EQ(vdtest::RecordedArgs(path.Folder(), "vdfake"), kHostileArgs);

    // The capturing vector form: the same arguments, and the child's output and error lines back.
    wxArrayString argv, output, error;
    argv.Add("vdfake");
    for (const std::string& a : kHostileArgs)
        argv.Add(wxString::FromUTF8(a));
    std::filesystem::remove(path.Folder() / "vdfake.argv");
    EXPECT_EQ(VDxExecute(argv, output, error, 0, nullptr), 0);
    EXPECT_EQ(vdtest::RecordedArgs(path.Folder(), "vdfake"), kHostileArgs);
    ASSERT_GE(output.size(), 2u);
    EXPECT_EQ(output[0], wxString::FromUTF8("out:" + kHostileArgs[0]));
    EXPECT_EQ(output[1], "out:-rf");
    EXPECT_EQ(error, wxArrayString(1, wxString("err")));
}

TEST(ProcessLaunch, CommandTextIsSplitByTheToolkitNotAShell)
{
    FakeProgramsFirstOnPath path;
    vdtest::WriteFakeProgram(path.Folder(), "vdfake", 3);
    wxArrayString output, error;
    // Quotes group; a ";" or "$" is an ordinary character, not a shell's.
    EXPECT_EQ(VDxExecute("vdfake \"a b\" c;touch x $HOME", output, error, 0, nullptr), 3);
    EXPECT_EQ(vdtest::RecordedArgs(path.Folder(), "vdfake"), (Args{"a b", "c;touch", "x", "$HOME"}));
    EXPECT_EQ(output.size(), 4u);
    EXPECT_EQ(error.size(), 1u);

    std::filesystem::remove(path.Folder() / "vdfake.argv");
    EXPECT_EQ(VDxExecute("vdfake 'single quoted'", wxEXEC_SYNC, nullptr, nullptr, true, 1), 3);
    EXPECT_TRUE(vdtest::RecordedArgs(path.Folder(), "vdfake").has_value());
}

TEST(ProcessLaunch, MissingProgramsReportNotStarted)
{
    InstalledServices app;
    const char* missing[] = {"vd-no-such-program-anywhere", "x", nullptr};
    EXPECT_EQ(VDxExecute(missing, wxEXEC_SYNC, nullptr, nullptr), -1);
    EXPECT_EQ(VDxExecute(missing, wxEXEC_ASYNC, nullptr, nullptr), 0);
    EXPECT_EQ(VDxExecute("vd-no-such-program-anywhere x", wxEXEC_ASYNC, nullptr, nullptr, true, 2), 0);
    EXPECT_EQ(VDxExecute("/no/such/folder/prog", wxEXEC_SYNC, nullptr, nullptr, true, 2), -1);
    wxArrayString argv, output, error;
    argv.Add("vd-no-such-program-anywhere");
    EXPECT_EQ(VDxExecute(argv, output, error, 0, nullptr), -1);
    EXPECT_TRUE(output.empty());
    EXPECT_EQ(app.Hold().load(), 0) << "the hold is released after a failed start too";
}

TEST(ProcessLaunch, ActivationHoldLevels)
{
    InstalledServices app;
    FakeProgramsFirstOnPath path;
    vdtest::WriteFakeProgram(path.Folder(), "vdfake");
    struct Row {
        const char* name;
        int before;
        int mode;
        bool release;
        int after;
    } rows[] = {
        {"a plain launch leaves a longer hold alone", 2, 1, true, 2},
        {"a detached launch takes level 2 and releases it", 0, 2, true, 0},
        {"without release the hold stays taken", 0, 2, false, 2},
        {"a higher level replaces a lower one", 1, 3, false, 3},
    };
    for (const Row& r : rows) {
        app.Hold() = r.before;
        VDxExecute("vdfake", wxEXEC_SYNC, nullptr, nullptr, r.release, r.mode);
        EXPECT_EQ(app.Hold().load(), r.after) << r.name;
    }
    // The other launchers: level 1, released unless a longer hold is in place.
    wxArrayString argv, output;
    argv.Add("vdfake");
    app.Hold() = 3;
    VDxExecute(argv, output, 0, nullptr);
    EXPECT_EQ(app.Hold().load(), 3);
    app.Hold() = 0;
    VDxExecute(argv, output, 0, nullptr);
    EXPECT_EQ(app.Hold().load(), 0);
}

TEST(ProcessLaunch, ShellExecuteHandsTheOpenerOnePath)
{
    InstalledServices app;
    FakeProgramsFirstOnPath path;
    vdtest::WriteFakeProgram(path.Folder(), "xdg-open");
    const std::string spaced = "/tmp/a folder/My \"quoted\" file.txt";
    EXPECT_TRUE(ShellExecute(nullptr, L"open", wxString::FromUTF8(spaced).wc_str(), nullptr, nullptr, 1));
    EXPECT_EQ(WaitForRecord(path.Folder(), "xdg-open"), (Args{spaced}));

    // The opener takes no "--": a name that looks like an option is passed so that it cannot be one.
    std::filesystem::remove(path.Folder() / "xdg-open.argv");
    EXPECT_TRUE(ShellExecute(nullptr, L"explore", L"-n evil", nullptr, nullptr, 1));
    EXPECT_EQ(WaitForRecord(path.Folder(), "xdg-open"), (Args{"./-n evil"}));

    std::filesystem::remove(path.Folder() / "xdg-open.argv");
    EXPECT_FALSE(ShellExecute(nullptr, L"", L"/tmp/x", nullptr, nullptr, 1));
    EXPECT_FALSE(ShellExecute(nullptr, L"open", nullptr, nullptr, nullptr, 1));
    // Give a wrongly started opener time to leave its record before checking that none did.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(vdtest::RecordedArgs(path.Folder(), "xdg-open").has_value());
    EXPECT_EQ(app.Hold().load(), 0);
}

TEST(ProcessLaunch, WaitingLoopTicksAndEnvironmentHelpers)
{
    CVDxPrcessInWhile wait(nullptr);
    EXPECT_EQ(wait.m_wsDescription, "");
    int ticks = 0, firstTick = -1;
    for (int call = 1; call <= 2002; ++call) {
        if (wait.ProcessInWhile(false, false, false)) {
            ++ticks;
            if (firstTick < 0)
                firstTick = call;
        }
    }
    EXPECT_EQ(firstTick, 1001);
    EXPECT_EQ(ticks, 2) << "then again after the next 1000 calls";

    vdtest::ScopedEnv restore("VD_TEST_VALUE", std::nullopt);
    EXPECT_TRUE(SetEnvironmentVariable(L"VD_TEST_VALUE", L"0123456789"));
    wchar_t small[4] = {L'x', L'x', L'x', L'x'};
    EXPECT_EQ(GetEnvironmentVariable(L"VD_TEST_VALUE", small, 4), 3u);
    EXPECT_EQ(std::wstring(small), L"012");
    EXPECT_FALSE(SetEnvironmentVariable(L"VD_TEST_VALUE", nullptr));
    wchar_t whole[32] = {0};
    EXPECT_EQ(GetEnvironmentVariable(L"VD_TEST_VALUE", whole, 32), 10u) << "a refused set leaves the value";
    EXPECT_EQ(GetEnvironmentVariable(L"VD_NOT_SET_ANYWHERE", whole, 32), 0u);
    EXPECT_FALSE(SetEnvironmentVariable(L"", L"x"));
}

namespace {

constexpr const char* kOwnVariable = "VD_OWN_SETTING";
// What a started shell prints of the variable: its value, or "unset".
const std::string kPrintIt = std::string("printf %s \"${") + kOwnVariable + "-unset}\"";

std::string Joined(const wxArrayString& lines)
{
    std::string all;
    for (const wxString& line : lines)
        all += line.utf8_string();
    return all;
}

std::string FileText(const std::filesystem::path& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

wxArrayString Shell(const std::string& line)
{
    wxArrayString words;
    for (const char* word : {"sh", "-c", line.c_str()})
        words.Add(wxString::FromUTF8(word));
    return words;
}

// The shell line that writes what it sees of the variable into `file`, whole once it is there.
std::string PrintInto(const std::filesystem::path& file)
{
    return kPrintIt + " > '" + file.string() + ".part' && mv '" + file.string() + ".part' '" + file.string() + "'";
}

std::string WrittenInto(const std::filesystem::path& file)
{
    for (int i = 0; i < 200 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return std::filesystem::exists(file) ? FileText(file) : "never written";
}

// What each launcher's child sees of the variable, in the order the checks name them.
std::vector<std::string> SeenByEveryLauncher(const std::filesystem::path& folder)
{
    std::vector<std::string> seen;
    wxArrayString output;
    VDxExecute(Shell(kPrintIt), output, 0, nullptr);
    seen.push_back(Joined(output));

    // A caller's whole environment, made from the process's own.
    wxExecuteEnv whole;
    wxGetEnvMap(&whole.env);
    whole.env["VD_CALLERS_OWN"] = "1";
    output.clear();
    VDxExecute(Shell(kPrintIt + " $VD_CALLERS_OWN"), output, 0, &whole);
    seen.push_back(Joined(output));

    const std::string inFolderLine = PrintInto("seen");
    const char* inFolderArgs[] = {"sh", "-c", inFolderLine.c_str(), nullptr};
    wxExecuteEnv inFolder;
    inFolder.cwd = wxString::FromUTF8(folder.string());
    VDxExecute(inFolderArgs, wxEXEC_SYNC, nullptr, &inFolder);
    seen.push_back(WrittenInto(folder / "seen"));

    const std::string inheritedLine = PrintInto(folder / "inherited");
    const char* inheritedArgs[] = {"sh", "-c", inheritedLine.c_str(), nullptr};
    VDxExecute(inheritedArgs, wxEXEC_ASYNC, nullptr, nullptr);
    seen.push_back(WrittenInto(folder / "inherited"));

    {
        std::ofstream opener(folder / "xdg-open");
        opener << "#!/bin/sh\n" << PrintInto(folder / "opened") << "\n";
    }
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    ShellExecute(nullptr, L"open", L"/tmp/x", nullptr, nullptr, 1);
    seen.push_back(WrittenInto(folder / "opened"));
    return seen;
}

} // namespace

// A variable the program sets for itself reaches no program it starts, whichever launcher starts it; one the user
// had set already, empty or not, stays theirs and is passed on.
TEST(ProcessLaunch, StartedProgramsSeeTheUsersVariablesButNotTheProgramsOwn)
{
    const struct {
        const char* name;
        std::optional<std::string> users;
        std::string seen;
    } cases[] = {
        {"set by the program", std::nullopt, "unset"},
        {"the user's", "user's value", "user's value"},
        {"the user's empty one", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_IN_CHILD_PROCESS({
            InstalledServices app;
            FakeProgramsFirstOnPath path;
            vdtest::ScopedEnv users(kOwnVariable, c.users);
            vd::SetForThisProcessOnly(kOwnVariable, "program's value");
            const char* value = std::getenv(kOwnVariable);
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(std::string(value), c.users.value_or("program's value")) << "the process itself sees it";
            EXPECT_EQ(vd::IsOwnVariable(kOwnVariable), !c.users.has_value());
            const std::vector<std::string> seen = SeenByEveryLauncher(path.Folder());
            const std::vector<std::string> expected = {c.seen, c.seen + "1", c.seen, c.seen, c.seen};
            EXPECT_EQ(seen, expected) << "captured; a whole environment given; in a folder; inherited; the opener";
        });
    }
}

namespace {

// The lines the child wrote into `file` once it has ended, each "NAME=value" of its environment after its folder.
std::vector<std::string> Lines(const std::filesystem::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool HasName(const std::vector<std::string>& lines, const std::string& name)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(name + "=", 0) == 0; });
}

} // namespace

// The child starts in the caller's folder with the caller's whole environment, less the program's own variables;
// without a whole one it has the process's, again less them.
TEST(ProcessLaunch, ChildrenStartInTheCallersFolderWithTheCallersEnvironment)
{
    EXPECT_IN_CHILD_PROCESS({
        vdtest::TempDir folder;
        vdtest::ScopedEnv inherited("VD_INHERITED_ONLY", std::string("from the process"));
        vd::SetForThisProcessOnly("VD_OWN_SETTING", "program's value");
        const std::filesystem::path record = folder.path() / "seen";
        const std::string line = "pwd > '" + record.string() + "'; exec env >> '" + record.string() + "'";
        const char* argv[] = {"sh", "-c", line.c_str(), nullptr};

        wxExecuteEnv whole;
        whole.cwd = wxString::FromUTF8(folder.path().string());
        whole.env["PATH"] = wxString::FromUTF8(std::getenv("PATH"));
        whole.env["VD_GIVEN"] = "a value with spaces = and more";
        whole.env["VD_OWN_SETTING"] = "the caller's copy";
        EXPECT_EQ(VDxExecute(argv, wxEXEC_SYNC, nullptr, &whole), 0);
        std::vector<std::string> seen = Lines(record);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen[0], std::filesystem::canonical(folder.path()).string());
        EXPECT_TRUE(Has(seen, "VD_GIVEN=a value with spaces = and more"));
        EXPECT_FALSE(HasName(seen, "VD_INHERITED_ONLY")) << "a whole environment replaces the process's";
        EXPECT_FALSE(HasName(seen, "VD_OWN_SETTING")) << "the program's own stays behind even when given";

        std::filesystem::remove(record);
        wxExecuteEnv folderOnly;
        folderOnly.cwd = whole.cwd;
        const wchar_t* wide[] = {L"sh", L"-c", nullptr, nullptr};
        const wxString wideLine = wxString::FromUTF8(line);
        wide[2] = wideLine.wc_str();
        EXPECT_EQ(VDxExecute(wide, wxEXEC_SYNC, nullptr, &folderOnly), 0);
        seen = Lines(record);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen[0], std::filesystem::canonical(folder.path()).string());
        EXPECT_TRUE(Has(seen, "VD_INHERITED_ONLY=from the process"));
        EXPECT_FALSE(HasName(seen, "VD_OWN_SETTING"));
    });
}

// A synchronous run answers the exit code as the toolkit tells it; one that cannot start answers -1, an
// asynchronous one 0, whatever the reason.
TEST(ProcessLaunch, SynchronousRunsAnswerTheExitCodeAndFailedStartsMinusOne)
{
    const struct {
        const char* name;
        const char* line;
        long code;
    } cases[] = {
        {"a plain end", "exit 0", 0},
        {"a code of its own", "exit 3", 3},
        {"the highest code reads as a signed byte", "exit 255", -1},
        {"ended by a signal", "kill -TERM $$", -15},
    };
    for (const auto& c : cases) {
        const char* argv[] = {"sh", "-c", c.line, nullptr};
        EXPECT_EQ(VDxExecute(argv, wxEXEC_SYNC, nullptr, nullptr), c.code) << c.name;
    }
    vdtest::TempDir folder;
    wxExecuteEnv gone;
    gone.cwd = wxString::FromUTF8((folder.path() / "no such folder").string());
    const char* argv[] = {"sh", "-c", "exit 0", nullptr};
    EXPECT_EQ(VDxExecute(argv, wxEXEC_SYNC, nullptr, &gone), -1) << "never run in another folder than asked";
    EXPECT_EQ(VDxExecute(argv, wxEXEC_ASYNC, nullptr, &gone), 0);
    EXPECT_EQ(VDxExecute("sh -c true", wxEXEC_ASYNC, nullptr, &gone, true, 1), 0);
}

// An asynchronous launch whose waiter thread cannot be made (args: none): 0 when the launch answers "not started"
// and leaves no child behind, it ended and reaped; 2 when a thread could be made after all, so nothing was shown.
VD_CHILD_WORK(LaunchWithoutAWaiter)
{
    try {
        std::thread([] {}).join();
        return 2;
    } catch (const std::system_error&) {
    }
    const char* argv[] = {"sleep", "30", nullptr};
    if (VDxExecute(argv, wxEXEC_ASYNC, nullptr, nullptr) != 0)
        return 3;
    int status = 0;
    return ::waitpid(-1, &status, WNOHANG) < 0 && errno == ECHILD ? 0 : 4;
}

// A started program nobody could watch would never be told ended: it is not left running, and the launch says so.
// Threads are made impossible in a child whose stack limit (each new thread's stack size) exceeds any memory.
TEST(ProcessLaunch, ALaunchWhoseWaiterCannotStartEndsTheChildAndAnswersNotStarted)
{
    constexpr rlim_t kBeyondAnyMemory = rlim_t{1} << 44; // 16 TiB
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_STACK, &before), 0);
    if (before.rlim_max != RLIM_INFINITY && before.rlim_max < kBeyondAnyMemory)
        GTEST_SKIP() << "the stack limit cannot be raised that far here";
    rlimit huge = before;
    huge.rlim_cur = kBeyondAnyMemory;
    ASSERT_EQ(::setrlimit(RLIMIT_STACK, &huge), 0);
    // The limit is read by a program as it starts: this process's own threads keep their stacks as they were.
    const int code = vdtest::ExitCodeInChild(LaunchWithoutAWaiter);
    ::setrlimit(RLIMIT_STACK, &before);
    EXPECT_EQ(code, 0);
}

// The toolkit's files are opened without close-on-exec, so a child would hold them (and keep them from being
// removed or unlocked) unless the launch closes them.
TEST(ProcessLaunch, ChildrenHoldNoneOfTheProgramsOpenFiles)
{
    vdtest::TempDir folder;
    const std::string base = folder.path().string();
    wxFile wxf(wxString::FromUTF8(base + "/held-wxfile"), wxFile::write);
    wxFFile wxff(wxString::FromUTF8(base + "/held-wxffile"), "w");
    const int plain = ::open((base + "/held-plain").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_TRUE(wxf.IsOpened() && wxff.IsOpened() && plain >= 0);
    const int held[] = {wxf.fd(), ::fileno(wxff.fp()), plain};

    wxArrayString argv, output, error;
    for (const char* a : {"sh", "-c", "ls /proc/$$/fd"})
        argv.Add(a);
    ASSERT_EQ(RunAndCapture(argv, output, &error, nullptr), 0);
    EXPECT_NE(output.Index("1"), wxNOT_FOUND) << "the listing is the child's descriptors";
    for (int fd : held)
        EXPECT_EQ(output.Index(wxString::Format("%d", fd)), wxNOT_FOUND) << "descriptor " << fd << " reached the child";
    ::close(plain);
}

// Children are started while other threads allocate and free without pause: none may hang between its start and
// its program, as one made by a plain fork could on a lock a thread held at that moment.
TEST(ProcessLaunch, LaunchesWhileOtherThreadsAllocateNeverHang)
{
    EXPECT_IN_CHILD_PROCESS({
        vd::SetForThisProcessOnly("VD_OWN_SETTING", "program's value");
        std::atomic<bool> stop{false};
        std::vector<std::thread> allocators;
        for (int t = 0; t < 4; ++t)
            allocators.emplace_back([&stop, t] {
                std::vector<std::unique_ptr<char[]>> held(64);
                for (std::size_t i = 0; !stop.load(std::memory_order_relaxed); ++i) {
                    held[i % held.size()].reset(new char[16 + (i * 37 + t) % 70000]);
                    wxString text = wxString::Format("%zu", i);
                    (void)std::getenv("PATH");
                }
            });
        constexpr int kLaunches = 150;
        std::atomic<int> ended{0};
        std::atomic<int> wrong{0};
        // The launches run on a thread of their own, so that a hung one shows as a deadline passed.
        std::thread([&] {
            for (int i = 0; i < kLaunches; ++i) {
                const char* argv[] = {"sh", "-c", "exit 5", nullptr};
                if (VDxExecute(argv, wxEXEC_SYNC, nullptr, nullptr) != 5)
                    ++wrong;
                ++ended;
            }
        }).detach();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (ended.load() < kLaunches && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        stop = true;
        for (std::thread& t : allocators)
            t.join();
        EXPECT_EQ(ended.load(), kLaunches) << "a launch hung";
        EXPECT_EQ(wrong.load(), 0);
    });
}
