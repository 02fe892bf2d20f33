// Register and exit notices of the registered thread base.
#include "foundation/threads/RegisteredThread.h"

#include <utility>

#include "foundation/text/HexCodec.h"
#include "foundation/services/MessageSink.h"

namespace korta {

// Tells the owner when the thread starts and when it exits: PostLifeEvent builds the notice and
// PostToOwner posts it to the handler. The base Entry only posts the register notice and returns.
// Swap serves the notice's copy assignment, which trades members with a finished copy.
void THREAD_EVENT::Swap(THREAD_EVENT& other)
{
    std::swap(thread_, other.thread_);
    uuid_.swap(other.uuid_);
    std::swap(id_, other.id_);
    std::swap(event_, other.event_);
}

kortaRegisteredThread::kortaRegisteredThread(wxEvtHandler* handler, int id, wxThreadKind kind)
    : wxThread(kind), handler_(handler), uuid_(GenerateUUID()), id_(id)
{
}

wxThread::ExitCode kortaRegisteredThread::Entry()
{
    PostLifeEvent(kortaID_THREAD_REGISTER_EVENT);
    return nullptr;
}

void kortaRegisteredThread::OnExit() { PostLifeEvent(kortaID_THREAD_EXIT_EVENT); }

void kortaRegisteredThread::PostLifeEvent(int eventId)
{
    if (!handler_)
        return;
    PostToOwner(eventId, new THREAD_EVENT(this, uuid_, id_, eventId));
}

void kortaRegisteredThread::PostToOwner(int eventId, wxClientData* notice)
{
    // The notice belongs to this call from the start, so with no handler to receive it, it is
    // freed here.
    if (!handler_) {
        delete notice;
        return;
    }
    vd::PostToHandler(handler_, kortaEVT_THREAD_EVENT, eventId, vd::PostedRecord::Object(notice));
}

} // namespace korta
