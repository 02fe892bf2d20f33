// The message sink in use, the headless one, and the records' ownership.
#include "foundation/services/MessageSink.h"

#include <atomic>
#include <mutex>
#include <utility>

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

class HeadlessMessageSink : public MessageSink {
public:
    bool Post(PostedMessage message) override
    {
        std::lock_guard<std::recursive_mutex> lock(lock_);
        if (!receiver_)
            return true; // nobody listens: the record dies with the message
        receiver_(std::move(message));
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

MessageReceiver ExchangeHeadlessReceiver(MessageReceiver receiver) { return Headless().SetReceiver(std::move(receiver)); }

bool PostToMainFrame(wxEventType type, PostedRecord record)
{
    PostedMessage message;
    message.type = type;
    message.record = std::move(record);
    return GetMessageSink().Post(std::move(message));
}

bool PostToHandler(wxEvtHandler* handler, wxEventType type, int id, PostedRecord record)
{
    if (!handler)
        return false;
    PostedMessage message;
    message.target = handler;
    message.type = type;
    message.id = id;
    message.record = std::move(record);
    return GetMessageSink().Post(std::move(message));
}

} // namespace vd
