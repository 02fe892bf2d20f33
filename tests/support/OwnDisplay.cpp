// Starts and stops the private Xvfb of one window test process.
#include "support/OwnDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace vdtest {
namespace {

// A loaded machine starting many servers at once can take a while per server.
constexpr auto kStartLimit = std::chrono::seconds(60);

// The server's handler only sets a flag: a signal that lands just before it goes to sleep waiting for clients is
// seen at the next client request, and a test whose clients are gone would wait forever. Each repeat wakes it;
// a server that still has not gone after some seconds is killed.
void StopServer(pid_t server)
{
    constexpr auto kRepeat = std::chrono::milliseconds(200);
    constexpr int kRepeatsBeforeKill = 25;
    for (int repeat = 0;; ++repeat) {
        ::kill(server, repeat < kRepeatsBeforeKill ? SIGTERM : SIGKILL);
        const auto next = std::chrono::steady_clock::now() + kRepeat;
        do {
            const pid_t gone = ::waitpid(server, nullptr, WNOHANG);
            if (gone == server || (gone < 0 && errno != EINTR))
                return;
            ::usleep(5000);
        } while (std::chrono::steady_clock::now() < next);
    }
}

// Xvfb writes its display number to the pipe when it is ready; empty when it exits or the limit passes first.
std::string ReadDisplayNumber(int fd)
{
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return {};
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return {};
        char c = 0;
        const ssize_t n = ::read(fd, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return {};
        if (c == '\n')
            return number;
        number += c;
    }
}

// What Xvfb said, for a start that failed.
void PrintLog(int log)
{
    char buffer[4096];
    ssize_t n = 0;
    ::lseek(log, 0, SEEK_SET);
    while ((n = ::read(log, buffer, sizeof buffer)) > 0)
        std::fwrite(buffer, 1, static_cast<size_t>(n), stderr);
}

} // namespace

OwnDisplay::OwnDisplay(const char* screen)
{
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) {
        std::fprintf(stderr, "own display: pipe: %s\n", std::strerror(errno));
        return;
    }
    // The server's chatter stays out of the test's output unless it fails to start.
    const int log = ::memfd_create("xvfb-log", MFD_CLOEXEC);
    // Everything the child needs is made before the fork: it only calls what is safe there.
    const std::string fd = std::to_string(ready[1]);
    // No key repeat: a busy machine can hold back a simulated key's release past the repeat delay, and the
    // server would then type the key again and again, and a typed path would name a file that is not there.
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
                          "-noreset", "-r", nullptr};
    static constexpr char kNoServer[] = "own display: cannot run Xvfb\n";
    const pid_t parent = ::getpid();
    const pid_t server = ::fork();
    if (server == 0) {
        // The kernel ends the server when the test process ends, also by a crash, an abort or a runner's kill.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(127);
        const int devnull = ::open("/dev/null", O_RDONLY);
        ::dup2(devnull, STDIN_FILENO);
        // Nor may it hold the runner's pipes open after the test has ended.
        ::dup2(log >= 0 ? log : devnull, STDOUT_FILENO);
        ::dup2(log >= 0 ? log : devnull, STDERR_FILENO);
        ::fcntl(ready[1], F_SETFD, 0);
        ::execvp(argv[0], const_cast<char* const*>(argv));
        (void)!::write(STDERR_FILENO, kNoServer, sizeof kNoServer - 1);
        ::_exit(127);
    }
    ::close(ready[1]);
    if (server < 0) {
        std::fprintf(stderr, "own display: fork: %s\n", std::strerror(errno));
        ::close(ready[0]);
        if (log >= 0)
            ::close(log);
        return;
    }
    const std::string number = ReadDisplayNumber(ready[0]);
    ::close(ready[0]);
    if (number.empty()) {
        StopServer(server);
        std::fprintf(stderr, "own display: Xvfb did not come up within %lld s; it said:\n",
                     static_cast<long long>(kStartLimit.count()));
        if (log >= 0)
            PrintLog(log);
    } else {
        server_ = server;
        ::setenv("DISPLAY", (":" + number).c_str(), 1);
        // The toolkit and the programs the tests start use this server only, never a desktop session's.
        ::unsetenv("WAYLAND_DISPLAY");
        ::unsetenv("XAUTHORITY");
        ::setenv("GDK_BACKEND", "x11", 1);
        // The server has no graphics card, so the browser engine's accelerated compositing would run the software
        // GL renderer in two more threads of every page's process: a few per cent of a window test's processor
        // time. Pages are drawn the direct way instead.
        ::setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 1);
    }
    if (log >= 0)
        ::close(log);
}

OwnDisplay::~OwnDisplay()
{
    if (server_ > 0)
        StopServer(server_);
}

const char* OwnDisplayScreen()
{
    const char* screen = std::getenv("VD_TEST_SCREEN");
    return screen && *screen ? screen : kDefaultOwnScreen;
}

bool OwnDisplayWanted()
{
    const char* wanted = std::getenv("VD_TEST_OWN_DISPLAY");
    return wanted && std::strcmp(wanted, "1") == 0;
}

} // namespace vdtest
