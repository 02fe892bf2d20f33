// Delivery of a message record to a window's handler on the main thread, as a command event.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>

#include <wx/event.h>

#include "foundation/services/MessageSink.h"

namespace vd {

// Shared between a sender that waits and the delivery of its message. The wait ends when the
// handler has run, when the delivery is dropped (its handler destroyed first) or when the wait is
// cancelled at shut-down; a cancelled delivery no longer reaches its handler.
class SendTicket {
public:
    // Called on the main thread before the handler runs; false when the sender gave up.
    bool Begin();
    // The handler has run, or the delivery was dropped.
    void Finish();
    // Releases a sender whose message has not started; one being handled is let finish.
    void Cancel();
    // Blocks until Finish or Cancel.
    void Wait();

private:
    enum class State { Queued, Running, Done, Cancelled };
    std::mutex lock_;
    std::condition_variable changed_;
    State state_ = State::Queued;
};

// Queues `record` for `target`: on the main thread the handler receives a wxCommandEvent of
// `type` and `id` whose client data (or client object) is the record, and owns it from then on.
// When the target is destroyed before that, the record is freed and the ticket, if any, finished.
void QueueMessage(wxEvtHandler* target, wxEventType type, int id, PostedRecord record,
                  std::shared_ptr<SendTicket> ticket = nullptr);

// Releases every sender still waiting for a sent message (the program is shutting down); with
// refuseNew, later sends fail at once as well.
void CancelOutstandingSends(bool refuseNew);
// Whether sends are refused (after shut-down began).
bool SendsRefused();
// Senders now waiting (each counted once its message is queued).
std::size_t PendingSendCount();
// Registers a ticket while its sender waits, so that shut-down can release it.
class OutstandingSend {
public:
    explicit OutstandingSend(std::shared_ptr<SendTicket> ticket);
    ~OutstandingSend();
    OutstandingSend(const OutstandingSend&) = delete;
    OutstandingSend& operator=(const OutstandingSend&) = delete;

private:
    std::shared_ptr<SendTicket> ticket_;
};

} // namespace vd
