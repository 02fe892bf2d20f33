// Running the program as its own process from a test.
#include "ProgramProcesses.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <wx/utils.h>

#include "app/InstanceChannel.h"
#include "support/TestDirs.h"

namespace vdtest {

namespace fs = std::filesystem;

const std::string& ProgramPath()
{
    static const std::string path = vdtest::BinaryDir() + "/src/vdx";
    return path;
}

namespace {

pid_t Exec(const std::vector<std::string>& argv, const fs::path& cwd, const ProcessEnv& env, const fs::path& out,
           const fs::path& err)
{
    // Everything the child needs is made before the fork: after it, in a process with other threads, only calls
    // that take no lock may run (setenv allocates, and waited for ever on an allocator lock that another thread
    // held at the fork).
    std::map<std::string, std::string> vars;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        const std::size_t eq = text.find('=');
        if (eq != std::string::npos)
            vars[text.substr(0, eq)] = text.substr(eq + 1);
    }
    // The toolkit and D-Bus keep allocations until the process ends; their leak reports are noise.
    vars["ASAN_OPTIONS"] = "detect_leaks=0";
    for (const auto& [k, v] : env) {
        if (v)
            vars[k] = *v;
        else
            vars.erase(k);
    }
    std::vector<std::string> entries;
    for (const auto& [k, v] : vars)
        entries.push_back(k + "=" + v);
    std::vector<char*> envp;
    for (std::string& e : entries)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const std::string outPath = out.string(), errPath = err.string(), cwdPath = cwd.string();
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    // Nothing a started program asks on its input reaches the terminal the tests run from: git's own
    // questions (a merge tool's "Was the merge successful?") get no answer, as in any unattended run.
    const int in = ::open("/dev/null", O_RDONLY);
    ::dup2(in, 0);
    const int o = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int e = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(o, 1);
    ::dup2(e, 2);
    if (::chdir(cwdPath.c_str()) != 0)
        ::_exit(126);
    ::execve(args[0], args.data(), envp.data());
    ::_exit(127);
}

} // namespace

// The program finds a running instance through its runtime folder, or else its temporary folder: a started
// program left with this process's could hand its command line to one another test of the process left running.
void ExpectOwnChannel(const ProcessEnv& env)
{
    EXPECT_TRUE(env.count("TMPDIR") && env.count("XDG_RUNTIME_DIR"))
        << "a started program needs a temporary and a runtime folder of its own (or none) to meet no other";
}

pid_t Start(const std::vector<std::string>& args, const fs::path& cwd, const ProcessEnv& env, const fs::path& out,
            const fs::path& err)
{
    ExpectOwnChannel(env);
    std::vector<std::string> argv{ProgramPath()};
    argv.insert(argv.end(), args.begin(), args.end());
    return Exec(argv, cwd, env, out, err);
}

pid_t StartShell(const std::string& line, const fs::path& cwd, const ProcessEnv& env, const fs::path& out,
                 const fs::path& err)
{
    ExpectOwnChannel(env);
    return Exec({"/bin/sh", "-c", line}, cwd, env, out, err);
}

std::optional<int> WaitFor(pid_t pid, std::chrono::milliseconds limit)
{
    // Looked at once at least: a zero limit asks whether the process has ended by now.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void Stop(pid_t pid)
{
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

Outcome RunVdx(const std::vector<std::string>& args, const fs::path& cwd, const ProcessEnv& env)
{
    TempDir io;
    // Unless the test names them, the run has a temporary folder of its own and no runtime folder, so its
    // channel lies in that folder.
    ProcessEnv own = env;
    fs::create_directory(io / "tmp");
    own.try_emplace("TMPDIR", (io / "tmp").string());
    own.try_emplace("XDG_RUNTIME_DIR", std::nullopt);
    const pid_t pid = Start(args, cwd, own, io / "out", io / "err");
    Outcome r;
    const auto status = WaitFor(pid, std::chrono::seconds(60));
    if (!status)
        Stop(pid);
    r.status = status.value_or(-1);
    r.out = readBytes(io / "out");
    r.err = readBytes(io / "err");
    return r;
}

bool Listening(const wxString& service)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, service.fn_str(), sizeof addr.sun_path - 1);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

std::string SettingsText(bool bAllowMultipleInstances, bool bGitQuestionAnswered)
{
    return std::string("[Settings]\nConfig Version=5\nAllowMultipleInstance=") +
           (bAllowMultipleInstances ? "true" : "false") + "\n" +
           (bGitQuestionAnswered ? "[GITSettings]\nRun first scanning=false\n" : "");
}

SingleInstanceHome::SingleInstanceHome()
{
    home.write(".korta/vdx/vdx.conf", SettingsText(false));
    ::chmod(runtime.path().c_str(), 0700);
}

ProcessEnv SingleInstanceHome::Env() const
{
    return {{"HOME", home.path().string()}, {"XDG_RUNTIME_DIR", runtime.path().string()},
            {"TMPDIR", tmp.path().string()}};
}

wxString SingleInstanceHome::Service() const
{
    return runtime.path().string() + "/" + GetIPCServiceName(wxGetUserId()).AfterLast('/').ToStdString();
}

} // namespace vdtest
