// The message sink of the windowed program: core posts become command events on the main thread.
#pragma once

#include <mutex>

#include "foundation/services/MessageSink.h"

namespace vd {

class WindowMessageSink : public MessageSink {
public:
    bool Post(PostedMessage message) override;

    // The handler that posts for the main frame go to; null while there is no main frame, and
    // such posts are then freed. Set and cleared on the main thread by the frame itself.
    void SetMainHandler(wxEvtHandler* handler);

private:
    std::mutex mainLock_;
    wxEvtHandler* mainHandler_ = nullptr;
};

// The program's one window sink, installed by the application object.
WindowMessageSink& TheWindowMessageSink();

} // namespace vd
