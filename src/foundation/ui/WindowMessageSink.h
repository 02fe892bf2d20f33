// The message sink of the windowed program: core posts become command events on the main thread.
#pragma once

#include <mutex>
#include <set>
#include <vector>

#include "foundation/services/MessageSink.h"

namespace vd {

class WindowMessageSink : public MessageSink {
public:
    bool Post(PostedMessage message) override;
    // A worker's notices for a handler that allows it wait a moment and reach the window thread together: a
    // hundred quick transfers' progress and log lines, one wake-up each, kept that thread busy.
    void HoldNotices(const wxEvtHandler* handler, bool hold) override;

    // The handler that posts for the main frame go to; null while there is no main frame, and
    // such posts are then freed. Set and cleared on the main thread by the frame itself.
    void SetMainHandler(wxEvtHandler* handler);

private:
    // Queues the held notices, oldest first. Called with heldLock_ held: a handler stops holding under that lock
    // before it goes, so every handler held for is alive here.
    void QueueHeld();
    // From the window loop, once the notices' moment has passed.
    static int DeliverHeld(void* sink);

    std::mutex mainLock_;
    wxEvtHandler* mainHandler_ = nullptr;
    std::mutex heldLock_;
    std::set<const wxEvtHandler*> holding_;
    std::vector<PostedMessage> held_;
    bool deliveryDue_ = false;
};

// The program's one window sink, installed by the application object.
WindowMessageSink& TheWindowMessageSink();

} // namespace vd
