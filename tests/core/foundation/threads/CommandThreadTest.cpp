// Registered and command-queue threads: notices to the owner, execution order, aborts and stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/threads/CommandThread.h"
#include "foundation/services/MessageSink.h"

namespace {

using korta::ThreadCommandParams;

constexpr auto kHangGuard = std::chrono::seconds(30); // guards against hangs only

// One notice the owner got: its event id and, for command notices, the operation and outcome.
struct Notice {
    int id;
    std::string operation;
    bool success = false;
    int noticeKind = 0; // THREAD_EVENT::event_ of register and exit notices
    wxString uuid;
};

// The owner: collects the notices the headless sink hands over.
class Owner {
public:
    Owner()
    {
        // The receiver captures this, so it must be withdrawn before the Owner goes, which the
        // destructor does. Threads that still post have to be joined before that.
        vd::SetHeadlessReceiver([this](vd::PostedMessage&& m) {
            // Messages for another handler or of another type are dropped, so the tests count only
            // notices meant for this owner.
            if (m.target != &handler || m.type != kortaEVT_THREAD_EVENT)
                return;
            Notice n{m.id, "", false, 0, wxString()};
            // Command notices carry their parameters and leave noticeKind at 0. Register and exit
            // notices leave the operation empty, and Trace relies on that to tell the two forms
            // apart.
            if (auto* data = dynamic_cast<korta::ThreadCommandEventData*>(m.record.GetObject())) {
                n.operation = data->GetThreadCommandParams().operationId_.ToStdString();
                n.success = data->GetThreadCommandParams().success_;
            } else if (auto* te = dynamic_cast<korta::THREAD_EVENT*>(m.record.GetObject())) {
                n.noticeKind = te->event_;
                n.uuid = te->uuid_;
            }
            // Guards the list against the test thread, which may read it or wait on it while
            // notices still come in.
            std::lock_guard<std::mutex> lock(lock_);
            notices_.push_back(n);
            changed_.notify_all();
        });
    }
    ~Owner() { vd::SetHeadlessReceiver(nullptr); }

    // The check runs with lock_ held, so it must use the vector it is given; calling Notices or
    // Trace inside it would lock the same mutex twice. Notices that came before the call count
    // too, since the condition is tested before the first wait. False means the time ran out.
    bool WaitFor(const std::function<bool(const std::vector<Notice>&)>& done)
    {
        std::unique_lock<std::mutex> lock(lock_);
        return changed_.wait_for(lock, kHangGuard, [&] { return done(notices_); });
    }
    bool WaitForCount(int id, size_t count)
    {
        return WaitFor([&](const std::vector<Notice>& ns) {
            size_t n = 0;
            // The comparison adds 1 for a match and 0 otherwise.
            for (const Notice& x : ns)
                n += x.id == id;
            return n >= count;
        });
    }
    std::vector<Notice> Notices()
    {
        // Returns a copy, so callers can loop over it without holding the lock.
        std::lock_guard<std::mutex> lock(lock_);
        return notices_;
    }
    // The notices as "id:operation" texts, register and exit included.
    std::vector<std::string> Trace()
    {
        std::vector<std::string> out;
        // An id of 7 with operation "a" would give "7:a", and without an operation just "7".
        // Start, End and Aborted build the same form.
        for (const Notice& n : Notices())
            out.push_back(std::to_string(n.id) + (n.operation.empty() ? "" : ":" + n.operation));
        return out;
    }

    wxEvtHandler handler;

private:
    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<Notice> notices_;
};

// Executes commands; the operation "block" waits until released or aborted.
class Target : public korta::ThreadCommandTarget {
public:
    void Abort() override
    {
        std::lock_guard<std::mutex> lock(lock_);
        ++aborts;
        // Lets a waiting "block" command return at once. The flag is never cleared, so a later
        // "block" on the same target would not wait.
        released_ = true;
        changed_.notify_all();
    }
    bool ExecuteCommand(ThreadCommandParams* params) override
    {
        // The lock is held through the whole command except inside wait_for, which gives it up so
        // that Abort and Release can get in.
        std::unique_lock<std::mutex> lock(lock_);
        executed.push_back(params->operationId_.ToStdString());
        changed_.notify_all();
        if (params->operationId_ == "block")
            changed_.wait_for(lock, kHangGuard, [this] { return released_; });
        // Set before the throw below, so a failed end notice for "throw" can come only from the
        // way the thread handles the exception.
        params->success_ = true;
        if (params->operationId_ == "throw")
            throw std::runtime_error("target failed");
        return true;
    }
    bool IsValidCommand(ThreadCommandParams*) override { return true; }

    void Release()
    {
        std::lock_guard<std::mutex> lock(lock_);
        released_ = true;
        changed_.notify_all();
    }
    // ExecuteCommand keeps the lock from recording "block" until it starts to wait. Once the entry
    // is visible here, the command is therefore really waiting, or has already been let go, and is
    // not just about to start.
    bool WaitUntilBlocked()
    {
        std::unique_lock<std::mutex> lock(lock_);
        return changed_.wait_for(lock, kHangGuard,
                                 [this] { return !executed.empty() && executed.back() == "block"; });
    }
    std::vector<std::string> Executed()
    {
        std::lock_guard<std::mutex> lock(lock_);
        return executed;
    }
    int Aborts()
    {
        std::lock_guard<std::mutex> lock(lock_);
        return aborts;
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    bool released_ = false;
    std::vector<std::string> executed;
    int aborts = 0;
};

// All submitted work shares this one command; the operation id alone tells the entries apart.
// Creating it also takes an id from the counter, which is why a later test can only expect ids of
// at least 2.
const korta::ThreadCommand kWork;

class QueueThread : public korta::kortaCommandThread {
public:
    // A joinable thread does not delete itself, so the fixture has to wait for it and delete it.
    QueueThread(wxEvtHandler* owner, Target* target) : kortaCommandThread(owner, 5, wxTHREAD_JOINABLE)
    {
        SetCommandTarget(target);
    }
    void DropTarget() { SetCommandTarget(nullptr); }
    void Submit(const char* operation)
    {
        // Not deleted here: PushCommand takes the block over.
        auto* params = new ThreadCommandParams(&kWork);
        params->operationId_ = operation;
        PushCommand(params);
    }
};

const std::string kRegister = std::to_string(korta::kortaID_THREAD_REGISTER_EVENT);
const std::string kExit = std::to_string(korta::kortaID_THREAD_EXIT_EVENT);
std::string Start(const char* op) { return std::to_string(korta::kortaID_THREAD_COMMAND_START_EVENT) + ":" + op; }
std::string End(const char* op) { return std::to_string(korta::kortaID_THREAD_COMMAND_END_EVENT) + ":" + op; }
std::string Aborted(const char* op) { return std::to_string(korta::kortaID_THREAD_COMMAND_ABORT_EVENT) + ":" + op; }

// A command thread with a recording owner and target; stopped and joined at the end even when a check
// failed before the test did so itself.
class CommandThread : public testing::Test {
protected:
    // The body runs before the members are destroyed, so owner and target are still there while
    // the thread finishes.
    ~CommandThread() override { StopAndJoin(); }
    void StopAndJoin()
    {
        if (!thread)
            return;
        // The order matters: without Stop an idle thread would go on waiting for commands and Wait
        // would not return, and deleting before Wait would pull the object from under the running
        // thread. Clearing the pointer makes a second call do nothing.
        thread->Stop();
        thread->Wait();
        delete thread;
        thread = nullptr;
    }
    // Runs the thread on a first command that holds it until the target is released.
    bool StartBlocked()
    {
        // Submitted before Run, so it is the first command taken. When this returns true, the
        // worker is held and the queue changes only through what the test does.
        thread->Submit("block");
        return thread->Run() == wxTHREAD_NO_ERROR && target.WaitUntilBlocked();
    }

    Owner owner;
    Target target;
    // Declared last because it takes the addresses of the two members above, and because the
    // receiver has to be in place before the first notice.
    QueueThread* thread = new QueueThread(&owner.handler, &target);
};

TEST_F(CommandThread, CommandIdsAndIdleQueries)
{
    EXPECT_EQ(korta::ThreadExitCmd.Id(), 0);
    EXPECT_EQ(korta::ThreadIdleCmd.Id(), 1);
    const korta::ThreadCommand a, b;
    // The exact value depends on how many commands were created earlier; only the step from a to b
    // is fixed.
    EXPECT_GE(a.Id(), 2);
    EXPECT_EQ(b.Id(), a.Id() + 1);

    EXPECT_EQ(thread->GetCurrentCommand(), korta::ThreadIdleCmd);
    EXPECT_TRUE(thread->GetCurrentOperationId().empty());
    // The thread has not been started, so the entry stays queued and the answers below do not
    // depend on timing.
    thread->Submit("a");
    EXPECT_EQ(thread->GetCommandQueueLength(), 1u);
    // The queue gives back the very command object submitted, not a copy.
    EXPECT_EQ(thread->GetCommandAtIndex(0), &kWork);
    EXPECT_EQ(thread->GetOperationAtIndex(0), "a");
    EXPECT_EQ(thread->GetCommandAtIndex(1), nullptr); // index equal to the length
    EXPECT_TRUE(thread->GetOperationAtIndex(1).empty());
    EXPECT_EQ(thread->GetCommandParamsAtIndex(1).command_, nullptr);
    EXPECT_TRUE(thread->IsOperationRunning("a")); // queued counts
    EXPECT_FALSE(thread->IsOperationRunning("b"));
    // Started only so that StopAndJoin has a running thread to end and wait for.
    ASSERT_EQ(thread->Run(), wxTHREAD_NO_ERROR);
    StopAndJoin();
}

TEST_F(CommandThread, RunsCommandsInOrderEachWithOneStartAndOneEnd)
{
    thread->Submit("a");
    thread->Submit("b");
    thread->Submit("c");
    ASSERT_EQ(thread->Run(), wxTHREAD_NO_ERROR);
    // Stop drops what is still queued, so the test first waits for the third end notice.
    ASSERT_TRUE(owner.WaitForCount(korta::kortaID_THREAD_COMMAND_END_EVENT, 3));
    StopAndJoin();
    EXPECT_EQ(target.Executed(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(owner.Trace(), (std::vector<std::string>{kRegister, Start("a"), End("a"), Start("b"), End("b"),
                                                       Start("c"), End("c"), kExit}));
    for (const Notice& n : owner.Notices()) {
        if (n.id == korta::kortaID_THREAD_COMMAND_END_EVENT) {
            EXPECT_TRUE(n.success); // the end notice carries what the target set
        }
    }
}

TEST_F(CommandThread, ACommandThatThrowsEndsAsFailedAndTheNextStillRuns)
{
    thread->Submit("throw");
    thread->Submit("b");
    ASSERT_EQ(thread->Run(), wxTHREAD_NO_ERROR);
    ASSERT_TRUE(owner.WaitForCount(korta::kortaID_THREAD_COMMAND_END_EVENT, 2));
    StopAndJoin();
    EXPECT_EQ(target.Executed(), (std::vector<std::string>{"throw", "b"}));
    EXPECT_EQ(owner.Trace(),
              (std::vector<std::string>{kRegister, Start("throw"), End("throw"), Start("b"), End("b"), kExit}));
    for (const Notice& n : owner.Notices()) {
        if (n.id == korta::kortaID_THREAD_COMMAND_END_EVENT) {
            // The end of "throw" reports failure although the target had set success just before
            // throwing; "b" reports success.
            EXPECT_EQ(n.success, n.operation == "b") << n.operation;
        }
    }
}

TEST_F(CommandThread, AbortOfAQueuedOperationDropsOnlyItsFirstCommand)
{
    ASSERT_TRUE(StartBlocked());
    thread->Submit("x");
    thread->Submit("y");
    thread->Submit("x");
    // The queue x, y, x becomes y, x: the first match goes, and the later one with the same id
    // stays.
    thread->Abort("x");
    EXPECT_EQ(thread->GetCommandQueueLength(), 2u);
    EXPECT_EQ(thread->GetOperationAtIndex(0), "y");
    EXPECT_EQ(thread->GetOperationAtIndex(1), "x");
    EXPECT_TRUE(thread->IsBusy());
    EXPECT_EQ(thread->GetCurrentOperationId(), "block");
    EXPECT_EQ(target.Aborts(), 0); // the running command goes on
    thread->Abort("nothing"); // neither running nor queued: changes nothing
    EXPECT_EQ(thread->GetCommandQueueLength(), 2u);
    target.Release();
    // Three ends are expected, for "block", "y" and the remaining "x".
    ASSERT_TRUE(owner.WaitForCount(korta::kortaID_THREAD_COMMAND_END_EVENT, 3));
    StopAndJoin();
    EXPECT_EQ(target.Executed(), (std::vector<std::string>{"block", "y", "x"}));
    const std::vector<std::string> trace = owner.Trace();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), Aborted("x")), 1);
}

TEST_F(CommandThread, AbortOfTheRunningOperationAsksTheTargetToStop)
{
    ASSERT_TRUE(StartBlocked());
    // This reaches Target::Abort, which frees the waiting command; nobody calls Release here.
    thread->Abort("block");
    ASSERT_TRUE(owner.WaitForCount(korta::kortaID_THREAD_COMMAND_END_EVENT, 1));
    // Read before StopAndJoin, since Stop can also ask the target to abort and would blur the
    // count.
    EXPECT_EQ(target.Aborts(), 1);
    StopAndJoin();
}

TEST_F(CommandThread, AbortAllDropsEveryWaitingCommandAndStopsTheRunningOneOnce)
{
    ASSERT_TRUE(StartBlocked());
    thread->Submit("y");
    thread->Submit("z");
    thread->AbortAll();
    EXPECT_EQ(thread->GetCommandQueueLength(), 0u);
    ASSERT_TRUE(owner.WaitForCount(korta::kortaID_THREAD_COMMAND_END_EVENT, 1));
    StopAndJoin();
    EXPECT_EQ(target.Aborts(), 1);
    EXPECT_EQ(target.Executed(), std::vector<std::string>{"block"});
    // Both abort notices come before the end of "block". The waiting commands must therefore be
    // dropped before the target is told to stop, or the freed worker could post its end notice
    // first or take the next command.
    EXPECT_EQ(owner.Trace(), (std::vector<std::string>{kRegister, Start("block"), Aborted("y"), Aborted("z"),
                                                       End("block"), kExit}));
}

TEST_F(CommandThread, StopEndsTheThreadAfterTheRunningCommandAndRunsNothingQueued)
{
    ASSERT_TRUE(StartBlocked());
    thread->Submit("later");
    StopAndJoin(); // also asks the running command to stop
    EXPECT_EQ(target.Executed(), std::vector<std::string>{"block"});
    // The same order holds for Stop: "later" is given up before the end of "block", and the exit
    // notice comes last.
    EXPECT_EQ(owner.Trace(), (std::vector<std::string>{kRegister, Start("block"), Aborted("later"), End("block"),
                                                       kExit}));
}

TEST_F(CommandThread, StopWhileIdleEndsTheThread)
{
    thread->DropTarget();
    ASSERT_EQ(thread->Run(), wxTHREAD_NO_ERROR);
    // Waits until the thread has announced itself, so that Stop meets one that is up with nothing
    // to do.
    ASSERT_TRUE(owner.WaitForCount(korta::kortaID_THREAD_REGISTER_EVENT, 1));
    StopAndJoin();
    EXPECT_EQ(owner.Trace(), (std::vector<std::string>{kRegister, kExit}));
}

TEST_F(CommandThread, CommandWithoutTargetStillGetsItsNotices)
{
    thread->DropTarget();
    thread->Submit("a");
    ASSERT_EQ(thread->Run(), wxTHREAD_NO_ERROR);
    ASSERT_TRUE(owner.WaitForCount(korta::kortaID_THREAD_COMMAND_END_EVENT, 1));
    StopAndJoin();
    EXPECT_EQ(owner.Trace(), (std::vector<std::string>{kRegister, Start("a"), End("a"), kExit}));
    // Index 2 is the end notice, after register and start. No target ran, so nothing set success
    // to true.
    EXPECT_FALSE(owner.Notices()[2].success);
}

class PlainThread : public korta::kortaRegisteredThread {
public:
    // Joinable also allows the object to live on the stack; a detached wxThread deletes itself and
    // must be created with new.
    explicit PlainThread(wxEvtHandler* owner) : kortaRegisteredThread(owner, 3, wxTHREAD_JOINABLE) {}
};

TEST(RegisteredThread, RegisterThenExitNoticeEachNamingItsKindAndTheThread)
{
    Owner owner;
    PlainThread thread(&owner.handler);
    ASSERT_EQ(thread.Create(), wxTHREAD_NO_ERROR);
    ASSERT_EQ(thread.Run(), wxTHREAD_NO_ERROR);
    // The notices are read right after the join without a further wait, so both must have been
    // handed over before the thread ended.
    thread.Wait();
    const std::vector<Notice> notices = owner.Notices();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].id, korta::kortaID_THREAD_REGISTER_EVENT);
    // The kind is carried twice, as the event id and inside the event, and the two must agree.
    EXPECT_EQ(notices[0].noticeKind, korta::kortaID_THREAD_REGISTER_EVENT);
    EXPECT_EQ(notices[1].id, korta::kortaID_THREAD_EXIT_EVENT);
    EXPECT_EQ(notices[1].noticeKind, korta::kortaID_THREAD_EXIT_EVENT);
    EXPECT_EQ(notices[0].uuid, thread.GetUUID());
    EXPECT_EQ(thread.GetId(), 3);
}

TEST(RegisteredThread, ThreadsHaveTheirOwnUuidsAndWithoutOwnerPostNothing)
{
    Owner owner;
    PlainThread a(nullptr), b(nullptr);
    EXPECT_NE(a.GetUUID(), b.GetUUID());
    // The usual text form: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(a.GetUUID().length(), 36u);
    ASSERT_EQ(a.Create(), wxTHREAD_NO_ERROR);
    ASSERT_EQ(a.Run(), wxTHREAD_NO_ERROR);
    a.Wait();
    EXPECT_TRUE(owner.Notices().empty());
}

} // namespace
