// Queued deliveries of message records, and the senders waiting for them.
#include "foundation/ui/MessageEvent.h"

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

#include <glib.h>
#include <wx/app.h>
#include <wx/thread.h>

#include "foundation/services/MessageParams.h"
#include "foundation/threads/MainThreadCalls.h"

namespace vd {

namespace {

// Rides the target's own event queue, so that it dies with the target: a delivery that never ran
// frees its record and releases its sender from the destructor.
class DeliveryEvent : public wxAsyncMethodCallEvent {
public:
    DeliveryEvent(wxEvtHandler* target, wxEventType type, int id, PostedRecord record,
                  std::shared_ptr<SendTicket> ticket)
        : wxAsyncMethodCallEvent(target),
          target_(target),
          type_(type),
          id_(id),
          record_(std::move(record)),
          ticket_(std::move(ticket))
    {
    }
    ~DeliveryEvent() override
    {
        if (ticket_)
            ticket_->Finish();
    }
    wxEvent* Clone() const override { return nullptr; } // queued once, never copied

    void Execute() override
    {
        // Once the exit has begun the windows it would reach are going.
        if (!MainThreadCallsOpen())
            return;
        if (ticket_ && !ticket_->Begin())
            return; // the sender has gone; its record is no longer there to hand out
        wxCommandEvent event(type_, id_);
        void* const data = record_.GetData();
        wxClientData* const object = record_.GetObject();
        event.SetClientData(data);
        event.SetClientObject(object);
        const bool handled = target_->ProcessEvent(event);
        // A handler that took the record handled the event or, letting it go on, cleared the record from it.
        // Otherwise no handler took it: it is freed with this delivery (a waiting sender's record frees nothing).
        if (handled || event.GetClientData() != data || event.GetClientObject() != object)
            record_.Release();
    }

private:
    wxEvtHandler* target_;
    wxEventType type_;
    int id_;
    PostedRecord record_;
    std::shared_ptr<SendTicket> ticket_;
};

// The toolkit draws a window that needs it before the program's queued events are handled. A worker's message, and
// window work queued by a caller that asks for it, come first instead: the worker often waits for the answer, and a
// frame drawn before it shows a state the queued work is about to change (a first compare would otherwise be drawn
// twice, empty and then compared).
std::atomic<bool> g_handlingBeforeRedraw{false};

gboolean HandleQueuedEvents(gpointer)
{
    g_handlingBeforeRedraw = false;
    if (wxTheApp)
        wxTheApp->ProcessPendingEvents();
    return G_SOURCE_REMOVE;
}

std::mutex g_sendsLock;
std::vector<SendTicket*> g_sends;
std::atomic<bool> g_refuseSends{false};

} // namespace

void HandleQueuedEventsBeforeNextRedraw()
{
    if (!g_handlingBeforeRedraw.exchange(true))
        g_idle_add_full(G_PRIORITY_HIGH_IDLE, HandleQueuedEvents, nullptr, nullptr);
}

void QueueMessage(wxEvtHandler* target, wxEventType type, int id, PostedRecord record,
                  std::shared_ptr<SendTicket> ticket)
{
    QueueOnMainThread(*target, new DeliveryEvent(target, type, id, std::move(record), std::move(ticket)));
    if (!wxThread::IsMain())
        HandleQueuedEventsBeforeNextRedraw();
}

OutstandingSend::OutstandingSend(std::shared_ptr<SendTicket> ticket) : ticket_(std::move(ticket))
{
    std::lock_guard<std::mutex> lock(g_sendsLock);
    g_sends.push_back(ticket_.get());
    if (g_refuseSends)
        ticket_->Cancel();
}

OutstandingSend::~OutstandingSend()
{
    std::lock_guard<std::mutex> lock(g_sendsLock);
    g_sends.erase(std::find(g_sends.begin(), g_sends.end(), ticket_.get()));
}

void MarkSentRecordProcessed(stSendMessageParams& record)
{
    if (record.pMsgMutex && record.pMsgCondition) {
        wxMutexLocker lock(*record.pMsgMutex);
        record.bProcessed_ = true;
        record.pMsgCondition->Broadcast();
        return;
    }
    record.bProcessed_ = true;
}

void CancelOutstandingSends(bool refuseNew)
{
    std::lock_guard<std::mutex> lock(g_sendsLock);
    if (refuseNew)
        g_refuseSends = true;
    for (SendTicket* ticket : g_sends)
        ticket->Cancel();
}

bool SendsRefused() { return g_refuseSends; }

std::size_t PendingSendCount()
{
    std::lock_guard<std::mutex> lock(g_sendsLock);
    return g_sends.size();
}

} // namespace vd
