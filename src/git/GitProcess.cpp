// Starting a child with posix_spawn, its working folder and environment given to the child only, and
// draining both of its pipes at once so that neither can fill up and stall it.
#include "git/GitProcess.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "foundation/system/OwnEnvironment.h"
#include "foundation/system/PipeDrain.h"

namespace vdgit {

namespace {

struct Pipe {
    int fd[2] = {-1, -1};
    ~Pipe()
    {
        for (int f : fd)
            if (f >= 0)
                ::close(f);
    }
    bool Open() { return ::pipe2(fd, O_CLOEXEC) == 0; }
    void CloseRead()
    {
        if (fd[0] >= 0)
            ::close(fd[0]);
        fd[0] = -1;
    }
    void CloseWrite()
    {
        if (fd[1] >= 0)
            ::close(fd[1]);
        fd[1] = -1;
    }
};

} // namespace

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& folder, const EnvOverrides& env,
                         const std::vector<std::string>& removed)
{
    ProcessResult result;
    if (argv.empty() || argv[0].empty())
        return result;
    Pipe out, err;
    if (!out.Open() || !err.Open())
        return result;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out.fd[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err.fd[1], 2);
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const std::vector<std::string> envText = vd::ChildEnvironment(env, removed);
    std::vector<char*> envp;
    for (const std::string& e : envText)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = argv[0].find('/') == std::string::npos
                            ? ::posix_spawnp(&pid, argv[0].c_str(), &actions, nullptr, args.data(), envp.data())
                            : ::posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // A folder the child cannot enter fails the start as a missing program does.
    if (spawned != 0)
        return result;
    out.CloseWrite();
    err.CloseWrite();
    vd::DrainPipes(out.fd[0], err.fd[0], result.out, result.err);

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.started = true;
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.exitCode = 128 + WTERMSIG(status);
    return result;
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

} // namespace vdgit
