// Delivery of a message record to a window's handler on the main thread, as a command event.
#pragma once

#include <cstddef>
#include <memory>

#include <wx/event.h>

#include "foundation/services/MessageSink.h"
#include "foundation/services/SendTicket.h"

struct stSendMessageParams;

namespace vd {

// Queues `record` for `target`: on the main thread the handler receives a wxCommandEvent of
// `type` and `id` whose client data (or client object) is the record. A handler that handles the event owns
// the record; one that takes it and lets the event go on (Skip) must clear it from the event, or it is freed
// twice. A record no handler takes, or whose target is destroyed first, is freed (the ticket, if any, finished).
void QueueMessage(wxEvtHandler* target, wxEventType type, int id, PostedRecord record,
                  std::shared_ptr<SendTicket> ticket = nullptr);

// Has the program's queued events (those of the window thread included) handled before the toolkit next draws,
// as a worker's messages are: for work a window queues that changes what that drawing would show.
void HandleQueuedEventsBeforeNextRedraw();

// What the handler of a sent record does last: marks it processed, under the sender's mutex when it gave one, so
// that the sender's wake-up cannot be lost.
void MarkSentRecordProcessed(stSendMessageParams& record);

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
