// Work handed from any thread to the main thread's event loop, through the one gate the application closes at exit.
#include "foundation/threads/MainThreadCalls.h"

#include <memory>
#include <mutex>
#include <unordered_set>
#include <utility>
#include <vector>

#include <wx/event.h>

namespace vd {

namespace {

class GatedCall;

// A worker posting holds the lock for as long as it is inside a queue, which reaches into the application object;
// the exit closes the gate under it, so that once closed nobody is in there. The calls not yet run or dropped are
// known to it, for the close to let their waiters go: the loop that would have dropped them has ended. Never
// destroyed: a worker may still post while static objects go.
struct Gate {
    std::mutex lock;
    bool open = true;
    std::unordered_set<GatedCall*> calls;
};

Gate& TheGate()
{
    static auto* gate = new Gate;
    return *gate;
}

// The call this thread is handing to a queue under the gate's lock. Without an application object the toolkit
// deletes it there and then, unqueued: its drop is kept here for the caller to run once the lock is let go.
thread_local GatedCall* t_queueing = nullptr;
thread_local bool t_deletedInQueue = false;
thread_local std::function<void()> t_dropOfDeleted;

// Work that runs only while the application has not begun to exit: what it reaches may be gone by then. Work that
// never ran is told to `dropped` once, outside the gate's lock, however it goes.
class GatedCall : public wxAsyncMethodCallEvent {
public:
    GatedCall(wxEvtHandler* target, std::function<void()> work, std::function<void()> dropped)
        : wxAsyncMethodCallEvent(target), work_(std::move(work)), dropped_(std::move(dropped))
    {
        Gate& gate = TheGate();
        std::lock_guard<std::mutex> hold(gate.lock);
        gate.calls.insert(this);
    }
    ~GatedCall() override
    {
        Gate& gate = TheGate();
        if (t_queueing == this) { // deleted by the toolkit inside the queue: the lock is this thread's already
            gate.calls.erase(this);
            t_deletedInQueue = true;
            t_dropOfDeleted = TakeDropped();
            return;
        }
        std::function<void()> dropped;
        {
            std::lock_guard<std::mutex> hold(gate.lock);
            gate.calls.erase(this);
            dropped = TakeDropped();
        }
        if (dropped)
            dropped();
    }
    wxEvent* Clone() const override { return nullptr; } // queued once, never copied
    void Execute() override
    {
        {
            Gate& gate = TheGate();
            std::lock_guard<std::mutex> hold(gate.lock);
            if (!gate.open)
                return;
            dropped_ = nullptr;
        }
        work_();
    }
    // Under the gate's lock: the drop, for whoever lets the call go first.
    std::function<void()> TakeDropped() { return std::exchange(dropped_, nullptr); }

private:
    std::function<void()> work_;
    std::function<void()> dropped_;
};

// Queues `call` on `target` under the gate's lock, held by `hold`; false when the toolkit deleted it instead, its
// drop run once the lock is let go.
bool QueueUnderGate(std::unique_lock<std::mutex>& hold, wxEvtHandler& target, GatedCall* call)
{
    t_queueing = call;
    t_deletedInQueue = false;
    target.QueueEvent(call);
    t_queueing = nullptr;
    if (!t_deletedInQueue)
        return true;
    hold.unlock();
    if (auto dropped = std::exchange(t_dropOfDeleted, nullptr))
        dropped();
    return false;
}

} // namespace

bool QueueOnMainThread(wxEvtHandler& target, wxEvent* event)
{
    // Carried by a gated call, so that the answer tells whether it was queued (without an application object the
    // toolkit deletes what it is handed) and the exit's close stops it as it stops calls. At its turn it is handled
    // as the toolkit handles a queued event.
    return CallOnMainThread(
        target,
        [&target, event] {
            const std::unique_ptr<wxEvent> owned(event);
            target.ProcessEvent(*owned);
        },
        [event] { delete event; });
}

bool CallOnMainThread(wxEvtHandler& target, std::function<void()> work, std::function<void()> dropped)
{
    auto call = std::make_unique<GatedCall>(&target, std::move(work), std::move(dropped));
    Gate& gate = TheGate();
    std::unique_lock<std::mutex> hold(gate.lock);
    if (!gate.open) {
        hold.unlock(); // `dropped` may itself hand work on
        return false;
    }
    return QueueUnderGate(hold, target, call.release());
}

bool CallOnMainThread(wxEvtHandler* (*queue)(), std::function<void()> work, std::function<void()> dropped)
{
    auto call = std::make_unique<GatedCall>(nullptr, std::move(work), std::move(dropped));
    Gate& gate = TheGate();
    std::unique_lock<std::mutex> hold(gate.lock);
    wxEvtHandler* target = gate.open ? queue() : nullptr;
    if (!target) {
        hold.unlock(); // `dropped` may itself hand work on
        return false;
    }
    call->SetEventObject(target);
    return QueueUnderGate(hold, *target, call.release());
}

bool MainThreadCallsOpen()
{
    Gate& gate = TheGate();
    std::lock_guard<std::mutex> hold(gate.lock);
    return gate.open;
}

void StopMainThreadCalls()
{
    std::vector<std::function<void()>> drops;
    {
        Gate& gate = TheGate();
        std::lock_guard<std::mutex> hold(gate.lock);
        gate.open = false;
        for (GatedCall* call : gate.calls)
            if (auto dropped = call->TakeDropped())
                drops.push_back(std::move(dropped));
    }
    for (const auto& dropped : drops)
        dropped();
}

} // namespace vd
