// How core code posts events to windows without knowing them: a sink the window side installs.
#pragma once

#include <functional>
#include <memory>

#include <wx/clntdata.h>
#include <wx/event.h>

#include "foundation/services/SendTicket.h"

namespace vd {

// The record a posted event carries: a plain record (the event's client data) or a client
// object. Frees it on destruction unless Release() handed it on.
class PostedRecord {
public:
    PostedRecord() = default;
    template <class T>
    static PostedRecord Data(T* record)
    {
        PostedRecord r;
        r.data_ = record;
        r.deleteData_ = [](void* p) { delete static_cast<T*>(p); };
        return r;
    }
    static PostedRecord Object(wxClientData* record);
    // A record freed by a given function, for records that are not deleted as one type.
    static PostedRecord Data(void* record, void (*deleter)(void*));

    PostedRecord(PostedRecord&& other) noexcept;
    PostedRecord& operator=(PostedRecord&& other) noexcept;
    PostedRecord(const PostedRecord&) = delete;
    PostedRecord& operator=(const PostedRecord&) = delete;
    ~PostedRecord() { Free(); }

    void* GetData() const { return data_; }
    wxClientData* GetObject() const { return object_; }
    bool Empty() const { return !data_ && !object_; }
    // From now on whoever got the pointers frees them.
    void Release();
    void Free();

private:
    void* data_ = nullptr;
    void (*deleteData_)(void*) = nullptr;
    wxClientData* object_ = nullptr;
};

// One posted message: for whom (null: the main frame), its event type and event id, its record, and for a message
// whose sender waits, the handshake that tells it this message was handled.
struct PostedMessage {
    wxEvtHandler* target = nullptr;
    wxEventType type = wxEVT_NULL;
    int id = -1;
    PostedRecord record;
    std::shared_ptr<SendTicket> ticket;
    // Nobody waits for it and it may reach its handler a moment late, together with others (progress, log lines).
    bool notice = false;
};

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Queues the message for the main thread. The sink owns the record from here on and frees it
    // when no handler can take it; false when it could not be queued. A ticket the message carries is
    // finished once its handler has run, or as dropped when no handler takes the message.
    virtual bool Post(PostedMessage message) = 0;
    // Whether notices for `handler` may be held back and delivered together; with false, those still held are
    // freed, undelivered (the handler is going). A sink that never holds notices ignores it.
    virtual void HoldNotices(const wxEvtHandler* handler, bool hold)
    {
        (void)handler;
        (void)hold;
    }
};

// The installed sink; until the window side installs one, the headless sink, which hands every
// post to the receiver set below or frees its record.
MessageSink& GetMessageSink();
// Installs (or with null removes) a sink; the caller keeps ownership.
void InstallMessageSink(MessageSink* sink);

// Receiver of the headless sink's posts (tests); an empty one makes it free them. Posts are handed
// over one at a time; setting a receiver waits for a hand-over in progress. A post's ticket is finished when the
// receiver returns, unless the receiver took it out of the message: it then answers for it itself.
using MessageReceiver = std::function<void(PostedMessage&&)>;
void SetHeadlessReceiver(MessageReceiver receiver);

// While it exists, posts for one handler that no event loop serves (the handler of a session without windows)
// go straight to the receiver, on the posting thread, whichever sink is installed: nothing of that handler is
// ever queued on the window loop, so the handler may live and die on a worker. Ending the route waits for a
// hand-over in progress; posts after it take the ordinary way.
class DirectRoute {
public:
    DirectRoute(const wxEvtHandler* handler, MessageReceiver receiver);
    ~DirectRoute();
    DirectRoute(const DirectRoute&) = delete;
    DirectRoute& operator=(const DirectRoute&) = delete;

    struct Entry;

private:
    std::shared_ptr<Entry> entry_;
};

// Posts to the main frame's event handler.
bool PostToMainFrame(wxEventType type, PostedRecord record);
// Posts to a given handler with the given event id; a null handler frees the record and gives false. With a
// ticket, the sender can wait for this message's handling.
bool PostToHandler(wxEvtHandler* handler, wxEventType type, int id, PostedRecord record,
                   std::shared_ptr<SendTicket> ticket = nullptr);

// Posts a notice (see PostedMessage::notice) to a given handler; a null handler frees the record and gives false.
bool PostNoticeToHandler(wxEvtHandler* handler, wxEventType type, int id, PostedRecord record);

// While it exists, the sink installed at its making may hold notices for `handler` back and deliver them together,
// which saves the window thread a wake-up for each; its end drops those still held. Made and ended on the main
// thread, ended before the handler goes; the sink outlives it.
class NoticeBatching {
public:
    explicit NoticeBatching(const wxEvtHandler* handler);
    ~NoticeBatching();
    NoticeBatching(const NoticeBatching&) = delete;
    NoticeBatching& operator=(const NoticeBatching&) = delete;

private:
    const wxEvtHandler* handler_;
    MessageSink* sink_;
};

} // namespace vd
