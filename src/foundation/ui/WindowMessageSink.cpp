// Turning core posts into queued command events for the main frame or a given handler.
#include "foundation/ui/WindowMessageSink.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <glib.h>
#include <wx/app.h>
#include <wx/thread.h>

#include "foundation/ui/MessageEvent.h"

namespace vd {

namespace {

// How long a notice may wait for others: well under what a person notices, long enough that a burst of them
// costs the window thread one wake-up.
constexpr unsigned kNoticeDelayMs = 20;

} // namespace

bool WindowMessageSink::Post(PostedMessage message)
{
    {
        std::lock_guard<std::mutex> lock(heldLock_);
        if (message.notice && !wxThread::IsMain() && holding_.count(message.target)) {
            held_.push_back(std::move(message));
            if (!deliveryDue_) {
                deliveryDue_ = true;
                // Before the toolkit's drawing, as the queued messages are (see QueueMessage).
                g_timeout_add_full(G_PRIORITY_HIGH_IDLE, kNoticeDelayMs, DeliverHeld, this, nullptr);
            }
            return true;
        }
        // Any other message comes after the notices posted before it, a worker's or the window thread's (an
        // abort must not overtake the progress before it).
        QueueHeld();
    }
    if (message.target) {
        QueueMessage(message.target, message.type, message.id, std::move(message.record), std::move(message.ticket));
        return true;
    }
    // Held while queueing, so the frame cannot be destroyed between the test and the queueing; once
    // queued, the frame's destruction frees the record with the rest of its queue.
    std::lock_guard<std::mutex> lock(mainLock_);
    if (!mainHandler_)
        return false;
    QueueMessage(mainHandler_, message.type, message.id, std::move(message.record), std::move(message.ticket));
    return true;
}

void WindowMessageSink::HoldNotices(const wxEvtHandler* handler, bool hold)
{
    std::vector<PostedMessage> dropped;
    std::lock_guard<std::mutex> lock(heldLock_);
    if (hold) {
        holding_.insert(handler);
        return;
    }
    holding_.erase(handler);
    const auto gone = std::stable_partition(held_.begin(), held_.end(),
                                            [handler](const PostedMessage& held) { return held.target != handler; });
    std::move(gone, held_.end(), std::back_inserter(dropped));
    held_.erase(gone, held_.end());
}

void WindowMessageSink::QueueHeld()
{
    for (PostedMessage& held : held_)
        QueueMessage(held.target, held.type, held.id, std::move(held.record));
    held_.clear();
}

int WindowMessageSink::DeliverHeld(void* sink)
{
    auto* self = static_cast<WindowMessageSink*>(sink);
    {
        std::lock_guard<std::mutex> lock(self->heldLock_);
        self->deliveryDue_ = false;
        self->QueueHeld();
    }
    if (wxTheApp)
        wxTheApp->ProcessPendingEvents();
    return G_SOURCE_REMOVE;
}

void WindowMessageSink::SetMainHandler(wxEvtHandler* handler)
{
    std::lock_guard<std::mutex> lock(mainLock_);
    mainHandler_ = handler;
}

WindowMessageSink& TheWindowMessageSink()
{
    static WindowMessageSink sink;
    return sink;
}

} // namespace vd
