// The message sink in use, the headless one, and the records' ownership.
#include "foundation/services/MessageSink.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace vd {

PostedRecord PostedRecord::Object(wxClientData* record)
{
    PostedRecord r;
    r.object_ = record;
    return r;
}

PostedRecord PostedRecord::Data(void* record, void (*deleter)(void*))
{
    PostedRecord r;
    r.data_ = record;
    r.deleteData_ = deleter;
    return r;
}

PostedRecord::PostedRecord(PostedRecord&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      deleteData_(std::exchange(other.deleteData_, nullptr)),
      object_(std::exchange(other.object_, nullptr))
{
}

PostedRecord& PostedRecord::operator=(PostedRecord&& other) noexcept
{
    if (this != &other) {
        Free();
        data_ = std::exchange(other.data_, nullptr);
        deleteData_ = std::exchange(other.deleteData_, nullptr);
        object_ = std::exchange(other.object_, nullptr);
    }
    return *this;
}

void PostedRecord::Release()
{
    data_ = nullptr;
    deleteData_ = nullptr;
    object_ = nullptr;
}

void PostedRecord::Free()
{
    if (data_ && deleteData_)
        deleteData_(data_);
    delete object_;
    Release();
}

namespace {

// Hands a message to its receiver on the posting thread. Its ticket is finished once the receiver returns, unless
// the receiver took it: then whoever holds it answers.
void HandOver(const MessageReceiver& receiver, PostedMessage& message)
{
    const std::shared_ptr<SendTicket> ticket = message.ticket;
    if (ticket && !ticket->Begin())
        return; // the sender gave up before the hand-over
    receiver(std::move(message));
    if (ticket && message.ticket)
        ticket->Finish();
}

class HeadlessMessageSink : public MessageSink {
public:
    bool Post(PostedMessage message) override
    {
        std::lock_guard<std::recursive_mutex> lock(lock_);
        if (!receiver_) {
            // Nobody listens: the record dies with the message, and a waiting sender learns it was not handled.
            if (message.ticket)
                message.ticket->Finish();
            return true;
        }
        HandOver(receiver_, message);
        return true;
    }
    MessageReceiver SetReceiver(MessageReceiver receiver)
    {
        std::lock_guard<std::recursive_mutex> lock(lock_);
        return std::exchange(receiver_, std::move(receiver));
    }

private:
    // Recursive, so that a receiver may post again.
    std::recursive_mutex lock_;
    MessageReceiver receiver_;
};

HeadlessMessageSink& Headless()
{
    static HeadlessMessageSink sink;
    return sink;
}

std::atomic<MessageSink*> g_sink{nullptr};

} // namespace

MessageSink& GetMessageSink()
{
    MessageSink* sink = g_sink.load();
    return sink ? *sink : Headless();
}

void InstallMessageSink(MessageSink* sink) { g_sink.store(sink); }

void SetHeadlessReceiver(MessageReceiver receiver) { Headless().SetReceiver(std::move(receiver)); }

struct DirectRoute::Entry {
    const wxEvtHandler* handler = nullptr;
    MessageReceiver receiver;
    // Held while a post is handed over; recursive, so that the receiver may post to the handler again.
    std::recursive_mutex deliver;
    bool open = true;
};

namespace {

std::mutex g_routesLock;
std::vector<std::shared_ptr<DirectRoute::Entry>> g_routes;

std::shared_ptr<DirectRoute::Entry> FindRoute(const wxEvtHandler* handler)
{
    std::lock_guard<std::mutex> lock(g_routesLock);
    for (const auto& route : g_routes)
        if (route->handler == handler)
            return route;
    return nullptr;
}

} // namespace

DirectRoute::DirectRoute(const wxEvtHandler* handler, MessageReceiver receiver) : entry_(std::make_shared<Entry>())
{
    entry_->handler = handler;
    entry_->receiver = std::move(receiver);
    std::lock_guard<std::mutex> lock(g_routesLock);
    g_routes.push_back(entry_);
}

DirectRoute::~DirectRoute()
{
    {
        std::lock_guard<std::mutex> lock(g_routesLock);
        g_routes.erase(std::remove(g_routes.begin(), g_routes.end(), entry_), g_routes.end());
    }
    // A post that found the route before it left the list is let finish, and one still to come is dropped.
    std::lock_guard<std::recursive_mutex> lock(entry_->deliver);
    entry_->open = false;
}

bool PostToMainFrame(wxEventType type, PostedRecord record)
{
    PostedMessage message;
    message.type = type;
    message.record = std::move(record);
    return GetMessageSink().Post(std::move(message));
}

namespace {

bool PostTo(PostedMessage message)
{
    if (!message.target)
        return false;
    if (const std::shared_ptr<DirectRoute::Entry> route = FindRoute(message.target)) {
        std::lock_guard<std::recursive_mutex> lock(route->deliver);
        if (!route->open)
            return false; // the record dies with the message
        HandOver(route->receiver, message);
        return true;
    }
    return GetMessageSink().Post(std::move(message));
}

PostedMessage MessageFor(wxEvtHandler* handler, wxEventType type, int id, PostedRecord record)
{
    PostedMessage message;
    message.target = handler;
    message.type = type;
    message.id = id;
    message.record = std::move(record);
    return message;
}

} // namespace

bool PostToHandler(wxEvtHandler* handler, wxEventType type, int id, PostedRecord record,
                   std::shared_ptr<SendTicket> ticket)
{
    PostedMessage message = MessageFor(handler, type, id, std::move(record));
    message.ticket = std::move(ticket);
    return PostTo(std::move(message));
}

bool PostNoticeToHandler(wxEvtHandler* handler, wxEventType type, int id, PostedRecord record)
{
    PostedMessage message = MessageFor(handler, type, id, std::move(record));
    message.notice = true;
    return PostTo(std::move(message));
}

NoticeBatching::NoticeBatching(const wxEvtHandler* handler) : handler_(handler), sink_(&GetMessageSink())
{
    sink_->HoldNotices(handler_, true);
}

NoticeBatching::~NoticeBatching() { sink_->HoldNotices(handler_, false); }

} // namespace vd
