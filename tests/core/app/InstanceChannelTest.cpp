// The single-instance channel: private folder, message round trips, stale sockets and hand-over handling.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "CmdLineFixture.h"
#include "support/ChildWork.h"
#include "support/NoDescriptorsLeft.h"
#include "support/ScopedEnv.h"
#include "support/ThreadsCannotStart.h"
#include "app/InstanceChannel.h"
#include "app/NameTurn.h"
#include "app/SessionOpener.h"
#include "app/StartupSession.h"
#include "session/SessionDetails.h"

namespace {

using vdtest::TempDir;

struct Received {
    std::mutex lock;
    std::vector<InstanceRequest> requests;
};

// A socket bound at the path and not yet listening; closed at once it leaves a stale socket file behind.
int BoundSocket(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strcpy(addr.sun_path, path.c_str());
    return ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 ? fd : (::close(fd), -1);
}

TEST(InstanceChannel, PrivateFolderIsCheckedBeforeUse)
{
    TempDir dir;
    const auto priv = dir.path() / "run";
    std::filesystem::create_directory(priv);
    ::chmod(priv.c_str(), 0700);
    const auto open = dir.path() / "open";
    std::filesystem::create_directory(open);
    ::chmod(open.c_str(), 0755);
    const auto tmp = dir.path() / "tmp";
    std::filesystem::create_directory(tmp);
    vdtest::ScopedEnv tmpdir("TMPDIR", tmp.string());
    {
        vdtest::ScopedEnv runtime("XDG_RUNTIME_DIR", priv.string());
        wxString problem;
        EXPECT_EQ(GetPrivateRuntimeFolder(problem), wxString(priv.string()));
    }
    {
        // A runtime folder others can enter is not used: the fallback is made private.
        vdtest::ScopedEnv runtime("XDG_RUNTIME_DIR", open.string());
        wxString problem;
        const wxString got = GetPrivateRuntimeFolder(problem);
        ASSERT_FALSE(got.empty()) << problem;
        EXPECT_TRUE(got.StartsWith(wxString(tmp.string())));
        EXPECT_EQ(vdtest::ModeOf(got.ToStdString()) & 0777, 0700u);
    }
    {
        // A fallback name taken by a link (another user's trap) is refused, not followed.
        vdtest::ScopedEnv runtime("XDG_RUNTIME_DIR", std::nullopt);
        const auto fallback = tmp / ("vdx-" + std::to_string(::getuid()));
        std::filesystem::remove_all(fallback);
        std::filesystem::create_directory_symlink(priv, fallback);
        wxString problem;
        EXPECT_TRUE(GetPrivateRuntimeFolder(problem).empty());
        EXPECT_FALSE(problem.empty());
    }
}

TEST(InstanceChannel, MessagesKeepEveryArgumentWhole)
{
    InstanceRequest in{kIPCCopyData, "/home/ann/work dir", {"a b.txt", "say \"hi\".txt", "-t", "", "\xc3\xa4"}};
    in.args.back() = wxString::FromUTF8("ä;ö\n.txt");
    InstanceRequest out;
    ASSERT_TRUE(DecodeInstanceRequest(EncodeInstanceRequest(in), out));
    EXPECT_EQ(out.sKind, in.sKind);
    EXPECT_EQ(out.sWorkingFolder, in.sWorkingFolder);
    EXPECT_EQ(out.args, in.args);
}

TEST(InstanceChannel, MalformedMessagesAreRefused)
{
    const std::string good = EncodeInstanceRequest({kIPCCopyData, "/", {"a"}});
    std::string otherTopic = good;
    otherTopic[4] = 'X';
    std::string huge = good;
    huge[good.size() - 9] = '\xff'; // the argument count
    const std::string rows[] = {"", good.substr(0, good.size() - 1), good + "x", otherTopic, huge};
    for (const std::string& bytes : rows) {
        InstanceRequest r;
        EXPECT_FALSE(DecodeInstanceRequest(bytes, r)) << bytes.size();
    }
}

TEST(InstanceChannel, RequestReachesTheListenerBeforeTheSenderEnds)
{
    TempDir dir;
    const wxString service = wxString::FromUTF8((dir / "svc").string());
    Received got;
    InstanceChannelServer server([&](const InstanceRequest& r) {
        std::lock_guard<std::mutex> hold(got.lock);
        got.requests.push_back(r);
        return true;
    });
    ASSERT_TRUE(server.Create(service));
    EXPECT_EQ(vdtest::ModeOf((dir / "svc").string()) & 077, 0u);
    const InstanceRequest sent{kIPCCopyData, "/work", {"a b.txt", "x\"y.txt"}};
    ASSERT_TRUE(SendToRunningInstance(service, sent));
    std::lock_guard<std::mutex> hold(got.lock);
    ASSERT_EQ(got.requests.size(), 1u); // handled before the reply released the sender
    EXPECT_EQ(got.requests[0].args, sent.args);
    EXPECT_EQ(got.requests[0].sWorkingFolder, "/work");
}

// A listener at the path that reads a request and then answers as the row says: with a refusal, by going away
// unanswered (a program closing with the request still queued) or not at all until the sender gives up.
enum class PeerEnd { Refuses, HangsUp, Stalls };

void ServeOnce(int listenFd, PeerEnd end)
{
    const int fd = ::accept(listenFd, nullptr, nullptr);
    if (fd < 0)
        return;
    [[maybe_unused]] const ssize_t turn = ::send(fd, &kIPCAccepted, 1, MSG_NOSIGNAL);
    char buffer[4096];
    [[maybe_unused]] const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
    if (end == PeerEnd::Refuses) {
        const char no = 0;
        [[maybe_unused]] const ssize_t w = ::send(fd, &no, 1, MSG_NOSIGNAL);
    }
    if (end == PeerEnd::Stalls)
        while (::recv(fd, buffer, sizeof buffer, 0) > 0) {
        } // until the sender closes its end
    ::close(fd);
}

// Only a listener that took the request, or one too busy to say so in time, keeps the sender from starting on its
// own; a refused or dropped request would otherwise open nowhere while the sender reports success.
TEST(InstanceChannel, SenderCountsOnTheListenerOnlyWhenItTookTheRequest)
{
    struct Row {
        const char* name;
        PeerEnd end;
        bool handedOver;
    };
    const Row rows[] = {
        {"refused", PeerEnd::Refuses, false},
        {"closed unanswered", PeerEnd::HangsUp, false},
        {"no answer within the time-out", PeerEnd::Stalls, true},
    };
    for (const Row& row : rows) {
        TempDir dir;
        const std::string path = (dir / "svc").string();
        const int fd = BoundSocket(path);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::listen(fd, 1), 0);
        std::thread peer(ServeOnce, fd, row.end);
        EXPECT_EQ(SendToRunningInstance(wxString(path), {kIPCCopyData, "/", {"a.txt", "b.txt"}}), row.handedOver)
            << row.name;
        peer.join();
        ::close(fd);
    }
    // The program's own listener refuses through its handler, for one that has closed its window.
    TempDir dir;
    const wxString service = wxString::FromUTF8((dir / "svc").string());
    InstanceChannelServer closing([](const InstanceRequest&) { return false; });
    ASSERT_TRUE(closing.Create(service));
    EXPECT_FALSE(SendToRunningInstance(service, {kIPCAddSession, "/", {}}));
}

// Stands in for the program's main thread: posted work waits until the test runs it.
struct PostedWork {
    std::mutex lock;
    std::vector<std::function<void()>> tasks;

    std::function<void(std::function<void()>)> Poster()
    {
        return [this](std::function<void()> task) {
            std::lock_guard<std::mutex> hold(lock);
            tasks.push_back(std::move(task));
        };
    }
    std::size_t Count()
    {
        std::lock_guard<std::mutex> hold(lock);
        return tasks.size();
    }
    // Like the toolkit's pending-event pass: work posted while the pass runs is run in the same pass, so work that
    // posts itself again never lets the pass end. Bounded, so that such work fails the test instead of hanging it.
    void RunAll()
    {
        constexpr int kMostInOnePass = 1000;
        for (int n = 0;; ++n) {
            std::function<void()> task;
            {
                std::lock_guard<std::mutex> hold(lock);
                if (tasks.empty())
                    return;
                task = std::move(tasks.front());
                tasks.erase(tasks.begin());
            }
            if (n == kMostInOnePass) {
                ADD_FAILURE() << "posted work keeps posting itself: the loop's pass never ends";
                return;
            }
            task();
        }
    }
};

using Millis = std::chrono::milliseconds;

Millis Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now() - start);
}

// Whichever side settles a request first, the other must not: a request both refuse opens nowhere, one both take
// opens twice.
TEST(InstanceChannel, HandedOverWorkIsSettledByOneSideOnly)
{
    std::atomic<bool> closing = false;
    const auto isClosing = [&] { return closing.load(); };
    const auto always = [] { return true; };
    int ran = 0;
    {
        // The work's own refusal reaches the sender.
        const auto runAtOnce = [](std::function<void()> task) { task(); };
        EXPECT_FALSE(AwaitHandedOverWork(runAtOnce, [&] { return ++ran < 0; }, isClosing, Millis(3000)));
        EXPECT_EQ(ran, 1);
    }
    {
        // A live program too busy to get to it in time keeps it and opens it later.
        PostedWork main;
        ran = 0;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(AwaitHandedOverWork(main.Poster(), [&] { return ++ran > 0; }, isClosing, Millis(300)));
        EXPECT_GE(Since(start), Millis(300));
        main.RunAll();
        EXPECT_EQ(ran, 1);
    }
    {
        // Closing while the work already runs: the work has it, and its answer is the one given.
        ran = 0;
        std::thread worker;
        const auto runElsewhere = [&](std::function<void()> task) { worker = std::thread(std::move(task)); };
        const bool taken = AwaitHandedOverWork(
            runElsewhere,
            [&] {
                closing = true;
                std::this_thread::sleep_for(Millis(200));
                return ++ran > 0;
            },
            isClosing, Millis(3000));
        worker.join();
        EXPECT_TRUE(taken);
        EXPECT_EQ(ran, 1);
    }
    {
        // Closed before it was asked: nothing is posted to a program that will not run it.
        PostedWork main;
        EXPECT_FALSE(AwaitHandedOverWork(main.Poster(), always, isClosing, Millis(3000)));
        EXPECT_EQ(main.Count(), 0u);
    }
}

// A request that comes while the program has no window for it yet waits for the window and opens there, unless the
// program closes first (a start that failed): then its sender gets it back. Meanwhile the main thread's loop turns
// (as it does under a start-up dialog) and must get through its passes.
TEST(InstanceChannel, HandedOverWorkWaitsUntilTheProgramCanTakeIt)
{
    for (const bool closes : {false, true}) {
        std::atomic<bool> closing = false, windowMade = false;
        std::atomic<int> ran = 0;
        std::atomic<bool> stop = false;
        PostedWork main;
        HandOverGate gate(main.Poster());
        std::thread loop([&] {
            const auto start = std::chrono::steady_clock::now();
            bool settled = false;
            while (!stop) {
                main.RunAll();
                if (!settled && Since(start) > Millis(300)) {
                    settled = true;
                    if (closes) {
                        closing = true;
                        gate.Shut();
                    } else {
                        windowMade = true;
                        gate.Open();
                    }
                }
                std::this_thread::sleep_for(Millis(5));
            }
        });
        const auto start = std::chrono::steady_clock::now();
        const bool taken = AwaitHandedOverWork([&](std::function<void()> work) { gate.Give(std::move(work)); },
                                               [&] { return windowMade && ++ran > 0; },
                                               [&] { return closing.load(); }, Millis(3000));
        EXPECT_LT(Since(start), Millis(2000)) << closes << ": settled when the window came or the program closed";
        std::this_thread::sleep_for(Millis(50));
        stop = true;
        loop.join();
        main.RunAll();
        EXPECT_EQ(taken, !closes) << closes;
        EXPECT_EQ(ran, closes ? 0 : 1) << closes;
        // Once open, work goes straight to the loop; once shut, it is dropped.
        gate.Give([] {});
        EXPECT_EQ(main.Count(), closes ? 0u : 1u) << closes;
    }
}

// A program that closes while a request waits for its main thread refuses it at once: the sender opens the files
// itself, and the program's exit (which joins the listener) is not held up by the time-out.
TEST(InstanceChannel, RequestWaitingWhenTheProgramClosesIsOpenedByItsSender)
{
    TempDir dir;
    const wxString service = wxString::FromUTF8((dir / "svc").string());
    PostedWork main;
    std::atomic<bool> closing = false;
    int ran = 0;
    InstanceChannelServer server([&](const InstanceRequest&) {
        return AwaitHandedOverWork(
            main.Poster(), [&] { return ++ran > 0; }, [&] { return closing.load(); },
            std::chrono::seconds(kIPCTimeoutSeconds));
    });
    ASSERT_TRUE(server.Create(service));
    std::atomic<int> handedOver = -1;
    std::thread sender([&] { handedOver = SendToRunningInstance(service, {kIPCCopyData, "/", {"a.txt", "b.txt"}}); });
    const auto asked = std::chrono::steady_clock::now();
    while (main.Count() == 0 && Since(asked) < Millis(3000))
        std::this_thread::sleep_for(Millis(5));
    ASSERT_EQ(main.Count(), 1u);
    const auto start = std::chrono::steady_clock::now();
    closing = true;
    server.Close();
    EXPECT_LT(Since(start), Millis(2000));
    sender.join();
    EXPECT_EQ(handedOver, 0);
    main.RunAll();
    EXPECT_EQ(ran, 0) << "refused, so not opened here as well";
}

// The sender waits longer than the listener does: an answer the listener gives at its own time-out (it counts
// from reading the request) still reaches the sender, which would otherwise count a refused request as taken.
TEST(InstanceChannel, SenderHearsAnAnswerGivenAtTheListenersTimeOut)
{
    TempDir dir;
    const wxString service = wxString::FromUTF8((dir / "svc").string());
    InstanceChannelServer server([](const InstanceRequest&) {
        std::this_thread::sleep_for(std::chrono::seconds(kIPCTimeoutSeconds) + Millis(100));
        return false;
    });
    ASSERT_TRUE(server.Create(service));
    EXPECT_FALSE(SendToRunningInstance(service, {kIPCCopyData, "/", {"a.txt", "b.txt"}}));
}

// The listener serves one sender at a time. One queued behind another waits from when its turn comes, so a refusal
// given late in its turn still reaches it; and one still queued when the listener closes is let go at once.
TEST(InstanceChannel, QueuedSenderWaitsFromItsTurn)
{
    TempDir dir;
    const wxString service = wxString::FromUTF8((dir / "svc").string());
    std::atomic<int> served = 0;
    std::atomic<bool> release = false;
    InstanceChannelServer server([&](const InstanceRequest& r) {
        const int n = ++served;
        if (r.sKind == kIPCAddSession) { // held until the test lets it go
            while (!release)
                std::this_thread::sleep_for(Millis(5));
            return true;
        }
        std::this_thread::sleep_for(n == 1 ? Millis(3000) : Millis(4500));
        return n == 1;
    });
    ASSERT_TRUE(server.Create(service));
    std::atomic<int> first = -1;
    std::thread ahead([&] { first = SendToRunningInstance(service, {kIPCCopyData, "/", {"a.txt", "b.txt"}}); });
    const auto start = std::chrono::steady_clock::now();
    while (served == 0 && Since(start) < Millis(3000))
        std::this_thread::sleep_for(Millis(5));
    ASSERT_EQ(served, 1);
    // Queued for some 3 s, then refused 4.5 s into its turn: later than its time-out counted from its write.
    EXPECT_FALSE(SendToRunningInstance(service, {kIPCCopyData, "/", {"c.txt", "d.txt"}}));
    ahead.join();
    EXPECT_EQ(first, 1);

    std::thread holder([&] { first = SendToRunningInstance(service, {kIPCAddSession, "/", {}}); });
    while (served < 3 && Since(start) < Millis(15000))
        std::this_thread::sleep_for(Millis(5));
    ASSERT_EQ(served, 3);
    std::atomic<int> queued = -1;
    std::thread behind([&] { queued = SendToRunningInstance(service, {kIPCCopyData, "/", {"e.txt", "f.txt"}}); });
    std::this_thread::sleep_for(Millis(200));
    std::thread closer([&] { server.Close(); });
    std::this_thread::sleep_for(Millis(200));
    const auto let = std::chrono::steady_clock::now();
    release = true;
    closer.join();
    behind.join();
    holder.join();
    EXPECT_LT(Since(let), Millis(2000));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(queued, 0) << "never served: its sender opens it";
    EXPECT_EQ(served, 3);
}

TEST(InstanceChannel, StaleSocketIsReplacedAndOtherFilesAreNot)
{
    TempDir dir;
    const std::string stale = (dir / "stale").string();
    {
        // A socket file whose listener died.
        const int fd = BoundSocket(stale);
        ASSERT_GE(fd, 0);
        ::close(fd); // nobody listens: stale
    }
    EXPECT_FALSE(SendToRunningInstance(wxString(stale), {kIPCAddSession, "/", {}}));
    int handled = 0;
    InstanceChannelServer server([&](const InstanceRequest&) { return ++handled > 0; });
    ASSERT_TRUE(server.Create(wxString(stale)));
    EXPECT_TRUE(SendToRunningInstance(wxString(stale), {kIPCAddSession, "/", {}}));
    EXPECT_EQ(handled, 1);

    const auto plain = dir.write("plain", "keep me");
    InstanceChannelServer other([](const InstanceRequest&) { return true; });
    EXPECT_FALSE(other.Create(wxString(plain.string())));
    EXPECT_EQ(vdtest::readBytes(plain), "keep me");
}

// A live instance keeps its name unless the new one was asked to take it over; the one that lost the name, closing,
// leaves the newer one's socket alone.
TEST(InstanceChannel, LiveNameIsKeptUnlessTakenOverAndSurvivesTheOldListenersClose)
{
    TempDir dir;
    const wxString service = wxString::FromUTF8((dir / "svc").string());
    int first = 0, second = 0;
    auto older = std::make_unique<InstanceChannelServer>([&](const InstanceRequest&) { return ++first > 0; });
    ASSERT_TRUE(older->Create(service));
    InstanceChannelServer kept([](const InstanceRequest&) { return true; });
    EXPECT_FALSE(kept.Create(service, InstanceChannelServer::LiveName::Keep));
    EXPECT_TRUE(SendToRunningInstance(service, {kIPCAddSession, "/", {}}));
    EXPECT_EQ(first, 1) << "the live listener still has the name";

    InstanceChannelServer newer([&](const InstanceRequest&) { return ++second > 0; });
    ASSERT_TRUE(newer.Create(service, InstanceChannelServer::LiveName::TakeOver));
    older.reset();
    EXPECT_TRUE(SendToRunningInstance(service, {kIPCAddSession, "/", {}}));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1) << "the older listener's close removed the newer one's socket";
}

// A newer instance in a process of its own: takes the name over and listens until it is killed, which leaves its
// socket dead behind.
VD_CHILD_WORK(NewerInstanceUntilKilled)
{
    InstanceChannelServer newer([](const InstanceRequest&) { return true; });
    if (!newer.Create(wxString::FromUTF8(args.at(0)), InstanceChannelServer::LiveName::TakeOver))
        return 1;
    vdtest::TellStarted();
    for (;;)
        ::pause();
}

namespace {

// Sends until a listener takes the request, for a bounded while: true when one did.
bool ReachedWithin(const wxString& service, std::chrono::seconds bound)
{
    const auto until = std::chrono::steady_clock::now() + bound;
    while (!SendToRunningInstance(service, {kIPCAddSession, "/", {}}))
        if (std::chrono::steady_clock::now() >= until)
            return false;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return true;
}

// An instance listening on a name of its own, counting the requests it takes; a newer one may take the name over.
struct OlderListener {
    TempDir dir;
    const std::string path = (dir / "svc").string();
    const wxString service = wxString::FromUTF8(path);
    std::atomic<int> taken{0};
    InstanceChannelServer server{[this](const InstanceRequest&) { return ++taken > 0; }};
};

} // namespace

// An instance whose name a newer one took over gets it back once that one is gone: ended (its socket removed) or
// killed (its socket left dead behind).
TEST(InstanceChannel, AnOlderListenerTakesItsNameBackWhenTheNewerOneIsGone)
{
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "ended");
        OlderListener older;
        const wxString& service = older.service;
        ASSERT_TRUE(older.server.Create(service));
        if (killed) {
            vdtest::RunningChild newer(NewerInstanceUntilKilled, {older.path});
            ASSERT_TRUE(newer.WaitForStart());
            ASSERT_TRUE(newer.Kill());
        } else {
            InstanceChannelServer newer([](const InstanceRequest&) { return true; });
            ASSERT_TRUE(newer.Create(service, InstanceChannelServer::LiveName::TakeOver));
            EXPECT_TRUE(SendToRunningInstance(service, {kIPCAddSession, "/", {}}));
            EXPECT_EQ(older.taken, 0);
        }
        ASSERT_TRUE(ReachedWithin(service, std::chrono::seconds(20)));
        EXPECT_EQ(older.taken, 1) << "the older listener did not take its name back";
    }
}

// An idle older listener leaves a live newer one alone: it looks at the name when the name changes, not again and
// again while nothing happens. Once the newer one is gone it takes the name back.
TEST(InstanceChannel, AnIdleOlderListenerDoesNotKeepCallingTheNewerOne)
{
    OlderListener older;
    const std::string& path = older.path;
    ASSERT_TRUE(older.server.Create(older.service));
    // A newer listener that counts its callers: it takes the name in its turn, as a start does.
    int newer = -1;
    {
        const NameTurn turn(older.service);
        ASSERT_TRUE(turn.Held());
        ASSERT_EQ(::unlink(path.c_str()), 0);
        newer = BoundSocket(path);
    }
    ASSERT_GE(newer, 0);
    ASSERT_EQ(::listen(newer, kIPCListenBacklog), 0);
    // Idle for a few seconds: at most the one look that the takeover itself set off. That look can call twice:
    // the claim's probe finds the name live, and the look then asks once more whom to follow. An older listener
    // that kept checking on a clock would call four times or more in this while.
    std::this_thread::sleep_for(std::chrono::milliseconds(4500));
    int callers = 0;
    ASSERT_EQ(::fcntl(newer, F_SETFL, O_NONBLOCK), 0);
    for (int fd; (fd = ::accept(newer, nullptr, nullptr)) >= 0; ++callers)
        ::close(fd);
    EXPECT_LE(callers, 2) << "the idle older listener called the newer one again and again";

    ::close(newer);
    ::unlink(path.c_str()); // as the newer one's close does
    ASSERT_TRUE(ReachedWithin(older.service, std::chrono::seconds(20)));
    EXPECT_EQ(older.taken, 1);
}

// Out of file descriptors, nobody can tell whether the listener at the name is live: a start neither binds nor
// removes the name, and an older listener's close leaves the newer one's socket where it is.
TEST(InstanceChannel, WithNoDescriptorsLeftALiveNameIsKept)
{
    TempDir dir;
    const std::string path = (dir / "svc").string();
    const wxString service = wxString::FromUTF8(path);
    auto older = std::make_unique<InstanceChannelServer>([](const InstanceRequest&) { return true; });
    ASSERT_TRUE(older->Create(service));
    std::atomic<int> newest{0};
    InstanceChannelServer live([&](const InstanceRequest&) { return ++newest > 0; });
    ASSERT_TRUE(live.Create(service, InstanceChannelServer::LiveName::TakeOver));
    struct stat before {};
    ASSERT_EQ(::lstat(path.c_str(), &before), 0);
    InstanceChannelServer start([](const InstanceRequest&) { return true; });
    {
        const vdtest::NoDescriptorsLeft full;
        ASSERT_TRUE(full.Full());
        EXPECT_FALSE(start.Create(service, InstanceChannelServer::LiveName::Keep));
        older.reset();
    }
    struct stat after {};
    ASSERT_EQ(::lstat(path.c_str(), &after), 0) << "the live listener's socket was removed";
    EXPECT_EQ(after.st_ino, before.st_ino) << "the live listener's socket was replaced";
    EXPECT_TRUE(SendToRunningInstance(service, {kIPCAddSession, "/", {}}));
    EXPECT_EQ(newest, 1);
}

// A process stopped while it holds the name's turn: starts and closes go on without it, and still end with one
// listener on the name that every later request reaches.
VD_CHILD_WORK(HoldTheNamesTurnStopped)
{
    const NameTurn turn(wxString::FromUTF8(args.at(0)));
    if (!turn.Held())
        return 1;
    vdtest::TellStarted();
    ::raise(SIGSTOP);
    for (;;)
        ::pause();
}

TEST(InstanceChannel, AStoppedTurnHolderLeavesOneListenerOnTheName)
{
    TempDir dir;
    const std::string path = (dir / "svc").string();
    const wxString service = wxString::FromUTF8(path);
    {
        const int fd = BoundSocket(path);
        ASSERT_GE(fd, 0);
        ::close(fd); // nobody listens: stale
    }
    vdtest::RunningChild holder(HoldTheNamesTurnStopped, {path});
    ASSERT_TRUE(holder.WaitForStart());
    std::atomic<int> first{0};
    auto running = std::make_unique<InstanceChannelServer>([&](const InstanceRequest&) { return ++first > 0; });
    ASSERT_TRUE(running->Create(service)) << "a stale name is free even while the turn cannot be had";
    InstanceChannelServer later([](const InstanceRequest&) { return true; });
    EXPECT_FALSE(later.Create(service, InstanceChannelServer::LiveName::Keep)) << "two listeners bound one name";
    EXPECT_TRUE(SendToRunningInstance(service, {kIPCAddSession, "/", {}}));
    EXPECT_EQ(first, 1);
    running.reset();
    EXPECT_FALSE(std::filesystem::exists(path)) << "the closing listener left its socket behind";
    EXPECT_TRUE(later.Create(service, InstanceChannelServer::LiveName::Keep));
    EXPECT_TRUE(holder.Kill());
}

// Starts that find the name stale at the same moment: one binds it, every other finds it live and keeps it.
TEST(InstanceChannel, RacingStartsOnAStaleNameEndWithOneListener)
{
    TempDir dir;
    const std::string path = (dir / "svc").string();
    const wxString service = wxString::FromUTF8(path);
    for (int round = 0; round < 20; ++round) {
        {
            const int fd = BoundSocket(path);
            ASSERT_GE(fd, 0);
            ::close(fd); // nobody listens: stale
        }
        constexpr int kStarts = 6;
        std::vector<std::unique_ptr<InstanceChannelServer>> servers;
        for (int i = 0; i < kStarts; ++i)
            servers.push_back(std::make_unique<InstanceChannelServer>([](const InstanceRequest&) { return true; }));
        std::atomic<int> ready{0};
        std::atomic<int> bound{0};
        std::vector<std::thread> starts;
        for (int i = 0; i < kStarts; ++i)
            starts.emplace_back([&, i] {
                ++ready;
                while (ready < kStarts)
                    std::this_thread::yield();
                if (servers[i]->Create(service))
                    ++bound;
            });
        for (std::thread& t : starts)
            t.join();
        ASSERT_EQ(bound, 1) << "round " << round;
        servers.clear();
        ASSERT_FALSE(std::filesystem::exists(dir / "svc")) << "the one listener removes its socket at its close";
    }
}

TEST(InstanceChannel, ClosedListenerRemovesItsSocket)
{
    TempDir dir;
    const wxString service = wxString::FromUTF8((dir / "svc").string());
    {
        InstanceChannelServer server([](const InstanceRequest&) { return true; });
        ASSERT_TRUE(server.Create(service));
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "svc"));
    EXPECT_FALSE(SendToRunningInstance(service, {kIPCAddSession, "/", {}}));
}

TEST(InstanceChannel, AListenerWithNoThreadToBeHadRefusesAndLeavesNoSocket)
{
    TempDir dir;
    const wxString service = wxString::FromUTF8((dir / "svc").string());
    InstanceChannelServer server([](const InstanceRequest&) { return true; });
    {
        vdtest::ThreadsCannotStart noThreads;
        EXPECT_FALSE(server.Create(service));
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "svc"));
    EXPECT_FALSE(SendToRunningInstance(service, {kIPCAddSession, "/", {}}));
    EXPECT_TRUE(server.Create(service));
}

TEST(InstanceHandover, CommandLineIsParsedAgainstTheSendersFolder)
{
    vdtest::CmdLineTree tree;
    tree.dir().write("with \"quote\".txt", "q\n");
    tree.dir().write("a b.txt", "ab\n");
    CCmdLineProcessor processor;
    RecordedSessions sessions;
    int last = 3;
    const InstanceRequest request =
        BuildInstanceRequest({"-i", "with \"quote\".txt", "a b.txt"}, false, wxString::FromUTF8(tree.dir().path().string()));
    HandleInstanceRequest(request, processor, sessions, last);
    ASSERT_EQ(sessions.Sessions().size(), 1u);
    const vdSessionDetails& d = *sessions.Sessions()[0]->GetSessionDetails();
    EXPECT_EQ(d.GetFileName(1), wxString::FromUTF8(tree / "with \"quote\".txt").ToStdWstring());
    EXPECT_EQ(d.GetFileName(2), wxString::FromUTF8(tree / "a b.txt").ToStdWstring());
    EXPECT_EQ(d.m_stTMSIgnoreOptions.m_bIgnoreCase, 1);
    EXPECT_EQ(last, 3);
    EXPECT_EQ(sessions.HandedOverCompared(), std::vector<vdSessionSetup*>{sessions.Sessions()[0].get()})
        << "the files handed over are compared at once, in their own session";
}

// Files handed over with a saved session's name: the files get their tab and the saved session opens after it;
// the tab that ends on top is compared, as start-up compares its active session, and the files' own tab waits.
TEST(InstanceHandover, FilesWithASavedSessionOpenBothAndCompareTheOneOnTop)
{
    vdtest::CmdLineTree tree;
    CCmdLineProcessor processor;
    RecordedSessions sessions;
    sessions.KeepSavedSession("Nightly");
    int last = 3;
    HandleInstanceRequest(BuildInstanceRequest({"-prf", "Nightly", tree / "text.txt", tree / "text2.txt"}, false, "/"),
                          processor, sessions, last);
    ASSERT_EQ(sessions.Sessions().size(), 2u);
    EXPECT_EQ(sessions.Sessions()[0]->GetSessionDetails()->GetFileName(2),
              wxString::FromUTF8(tree / "text2.txt").ToStdWstring());
    EXPECT_EQ(sessions.ProfilesAsked(), std::vector<wxString>{"Nightly"});
    EXPECT_EQ(sessions.HandedOverCompares(), 0);
    EXPECT_EQ(sessions.TopCompares(), 1);
}

// One saved session handed over by name compares once it is open, on top; a group, empty or not, compares
// nothing, and neither does a name that opens nothing.
TEST(InstanceHandover, ASavedSessionHandedOverComparesTheOneOnTop)
{
    struct Case {
        const char* name;
        std::size_t opened;
        int compares;
    };
    const Case cases[] = {{"Nightly", 1u, 1}, {"No such", 0u, 0}, {"Weekly", 2u, 0}, {"Empty", 0u, 0}};
    for (const Case& c : cases) {
        CCmdLineProcessor processor;
        RecordedSessions sessions;
        sessions.KeepSavedSession("Nightly");
        sessions.KeepSavedGroup("Weekly", 2);
        sessions.KeepSavedGroup("Empty", 0);
        int last = 3;
        HandleInstanceRequest(BuildInstanceRequest({"-prf", c.name}, false, "/"), processor, sessions, last);
        EXPECT_EQ(sessions.Sessions().size(), c.opened) << c.name;
        EXPECT_EQ(sessions.TopCompares(), c.compares) << c.name;
        EXPECT_EQ(sessions.HandedOverCompares(), 0) << c.name;
    }
}

TEST(InstanceHandover, NewSessionRequestsStopAtTheLimit)
{
    CCmdLineProcessor processor;
    RecordedSessions sessions;
    int last = 1;
    const InstanceRequest add = BuildInstanceRequest({}, true, "/");
    EXPECT_EQ(add.sKind, kIPCAddSession);
    for (int i = 0; i < kMaxHandedOverSessions + 3; ++i)
        HandleInstanceRequest(add, processor, sessions, last);
    ASSERT_EQ(sessions.OpenSessionCount(), kMaxHandedOverSessions);
    EXPECT_EQ(sessions.Sessions()[0]->GetCompareMode(), 1);
    vdtest::CmdLineTree tree;
    HandleInstanceRequest(BuildInstanceRequest({tree / "text.txt", tree / "text2.txt"}, false, "/"), processor,
                          sessions, last);
    EXPECT_EQ(sessions.OpenSessionCount(), kMaxHandedOverSessions);
    EXPECT_EQ(sessions.HandedOverCompares(), 0) << "new empty sessions and files refused at the limit compare nothing";
}

TEST(InstanceHandover, RejectedCommandLineOpensNothing)
{
    CCmdLineProcessor processor;
    RecordedSessions sessions;
    int last = 3;
    HandleInstanceRequest(BuildInstanceRequest({"-nosuch", "a"}, false, "/"), processor, sessions, last);
    EXPECT_EQ(sessions.OpenSessionCount(), 0);
    EXPECT_EQ(sessions.HandedOverCompares(), 0);
}

} // namespace
