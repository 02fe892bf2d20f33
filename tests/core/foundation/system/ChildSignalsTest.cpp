// The handler of ended child processes put behind one that lets one thread at a time in: signals taken on many
// threads at once reach it one after another, each of them, and a launch's handler installed anew is put behind it
// again.
#include <gtest/gtest.h>

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

#include "foundation/system/ChildSignals.h"
#include "foundation/system/OwnEnvironment.h"
#include "foundation/system/ProcessLaunch.h"

namespace {

std::atomic<int> g_inside{0};
std::atomic<int> g_mostInside{0};
std::atomic<int> g_calls{0};

// Stands for the toolkit's handler: stays a while, so that two threads in it at once would show.
extern "C" void CountingHandler(int)
{
    const int now = g_inside.fetch_add(1) + 1;
    for (int was = g_mostInside.load(); now > was && !g_mostInside.compare_exchange_weak(was, now);)
        ;
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(200);
    while (std::chrono::steady_clock::now() < until)
        ;
    g_inside.fetch_sub(1);
    g_calls.fetch_add(1);
}

void InstallCounting()
{
    struct sigaction counting {};
    counting.sa_handler = &CountingHandler;
    counting.sa_flags = SA_RESTART;
    sigemptyset(&counting.sa_mask);
    ASSERT_EQ(::sigaction(SIGCHLD, &counting, nullptr), 0);
}

using Handler = void (*)(int);

Handler InstalledHandler()
{
    struct sigaction now {};
    ::sigaction(SIGCHLD, nullptr, &now);
    return now.sa_handler;
}

// Signals the same moment on `threads` threads of their own; answers once every one has run its handler.
void SignalOnThreadsAtOnce(int threads)
{
    std::atomic<int> ready{0};
    std::atomic<bool> done{false};
    std::vector<pthread_t> ids(static_cast<std::size_t>(threads));
    std::vector<std::thread> waiting;
    for (int i = 0; i < threads; ++i)
        waiting.emplace_back([&, i] {
            ids[static_cast<std::size_t>(i)] = pthread_self();
            ready.fetch_add(1);
            while (!done.load())
                std::this_thread::yield();
        });
    while (ready.load() < threads)
        std::this_thread::yield();
    const int before = g_calls.load();
    for (pthread_t id : ids)
        pthread_kill(id, SIGCHLD);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (g_calls.load() < before + threads && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    done.store(true);
    for (std::thread& t : waiting)
        t.join();
}

} // namespace

TEST(ChildSignals, ATakenSignalReachesTheHandlerOneThreadAtATimeAfterEachLaunch)
{
    struct sigaction before {};
    ::sigaction(SIGCHLD, nullptr, &before);
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(testing::Message() << "launch " << launch);
        // A launch installs the toolkit's handler anew, in place of the one in front.
        InstallCounting();
        vd::SerializeChildSignalHandler();
        EXPECT_NE(InstalledHandler(), &CountingHandler);
        // Called again with its handler in front, nothing changes.
        const Handler inFront = InstalledHandler();
        vd::SerializeChildSignalHandler();
        EXPECT_EQ(InstalledHandler(), inFront);

        g_mostInside = 0;
        const int calls = g_calls.load();
        SignalOnThreadsAtOnce(8);
        EXPECT_EQ(g_calls.load(), calls + 8) << "every thread's signal reached the handler";
        EXPECT_EQ(g_mostInside.load(), 1) << "two threads were in the handler at once";
    }
    ::sigaction(SIGCHLD, &before, nullptr);
    // With no handler of its own installed there is nothing to put in front of.
    struct sigaction none {};
    none.sa_handler = SIG_DFL;
    ::sigaction(SIGCHLD, &none, &before);
    vd::SerializeChildSignalHandler();
    EXPECT_EQ(InstalledHandler(), SIG_DFL);
    ::sigaction(SIGCHLD, &before, nullptr);
}

// A program started with the signal ignored would have its children reaped by the kernel, and every exit status
// read as 0.
TEST(ChildSignals, AnIgnoredChildSignalIsRestoredSoAChildsFailureIsRead)
{
    struct sigaction before {};
    ASSERT_EQ(::sigaction(SIGCHLD, nullptr, &before), 0);
    ::signal(SIGCHLD, SIG_IGN);
    vd::RestoreChildSignalDefault();
    struct sigaction after {};
    ::sigaction(SIGCHLD, nullptr, &after);
    const korta_util::CapturedRun run =
        korta_util::RunAndCaptureBytes({"sh", "-c", "exit 3"}, std::string(), vd::ChildEnvironment());
    ::sigaction(SIGCHLD, &before, nullptr);
    EXPECT_EQ(after.sa_handler, SIG_DFL);
    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 3);
}
