// The handler of ended child processes run by one thread at a time.
#include "foundation/system/ChildSignals.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>

namespace vd {

namespace {

using Handler = void (*)(int);

std::atomic<Handler> g_forward{nullptr};
std::atomic_flag g_running = ATOMIC_FLAG_INIT;

extern "C" void OneThreadAtATime(int signal)
{
    const int savedErrno = errno;
    while (g_running.test_and_set(std::memory_order_acquire)) {
        // Another thread is in it: a few instructions and a write. This one's signal is masked while it waits, so
        // no thread waits for itself.
    }
    if (const Handler forward = g_forward.load(std::memory_order_acquire))
        forward(signal);
    g_running.clear(std::memory_order_release);
    errno = savedErrno;
}

} // namespace

void SerializeChildSignalHandler()
{
    static std::mutex installing;
    const std::lock_guard<std::mutex> hold(installing);
    struct sigaction now {};
    if (::sigaction(SIGCHLD, nullptr, &now) != 0 || (now.sa_flags & SA_SIGINFO))
        return;
    if (now.sa_handler == SIG_DFL || now.sa_handler == SIG_IGN || now.sa_handler == &OneThreadAtATime)
        return;
    g_forward.store(now.sa_handler, std::memory_order_release);
    struct sigaction inFront = now;
    inFront.sa_handler = &OneThreadAtATime;
    ::sigaction(SIGCHLD, &inFront, nullptr);
}

void RestoreChildSignalDefault()
{
    struct sigaction now {};
    if (::sigaction(SIGCHLD, nullptr, &now) != 0 || (now.sa_flags & SA_SIGINFO) || now.sa_handler != SIG_IGN)
        return;
    ::signal(SIGCHLD, SIG_DFL);
}

} // namespace vd
