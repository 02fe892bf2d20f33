// Work handed from any thread to the main thread's event loop, through the one gate the application closes at exit.
#include "foundation/threads/MainThreadCalls.h"

#include <memory>
#include <mutex>
#include <utility>

#include <wx/event.h>

namespace vd {

namespace {

// A worker posting holds the lock for as long as it is inside a queue, which reaches into the application object;
// the exit closes the gate under it, so that once closed nobody is in there. Never destroyed: a worker may still
// post while static objects go.
struct Gate {
    std::mutex lock;
    bool open = true;
};

Gate& TheGate()
{
    static auto* gate = new Gate;
    return *gate;
}

// Work that runs only while the application has not begun to exit: what it reaches may be gone by then. Work that
// never ran is told to `dropped` as the call goes, however it goes.
class GatedCall : public wxAsyncMethodCallEvent {
public:
    GatedCall(wxEvtHandler* target, std::function<void()> work, std::function<void()> dropped)
        : wxAsyncMethodCallEvent(target), work_(std::move(work)), dropped_(std::move(dropped))
    {
    }
    ~GatedCall() override
    {
        if (dropped_)
            dropped_();
    }
    wxEvent* Clone() const override { return nullptr; } // queued once, never copied
    void Execute() override
    {
        if (!MainThreadCallsOpen())
            return;
        dropped_ = nullptr;
        work_();
    }

private:
    std::function<void()> work_;
    std::function<void()> dropped_;
};

} // namespace

bool QueueOnMainThread(wxEvtHandler& target, wxEvent* event)
{
    Gate& gate = TheGate();
    std::unique_lock<std::mutex> hold(gate.lock);
    if (!gate.open) {
        hold.unlock(); // its drop may itself hand work on
        delete event;
        return false;
    }
    target.QueueEvent(event);
    return true;
}

bool CallOnMainThread(wxEvtHandler& target, std::function<void()> work, std::function<void()> dropped)
{
    return QueueOnMainThread(target, new GatedCall(&target, std::move(work), std::move(dropped)));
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
    target->QueueEvent(call.release());
    return true;
}

bool MainThreadCallsOpen()
{
    Gate& gate = TheGate();
    std::lock_guard<std::mutex> hold(gate.lock);
    return gate.open;
}

void StopMainThreadCalls()
{
    Gate& gate = TheGate();
    std::lock_guard<std::mutex> hold(gate.lock);
    gate.open = false;
}

} // namespace vd
