// Turning core posts into queued command events for the main frame or a given handler.
#include "foundation/ui/WindowMessageSink.h"

#include <utility>

#include "foundation/ui/MessageEvent.h"

namespace vd {

bool WindowMessageSink::Post(PostedMessage message)
{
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
