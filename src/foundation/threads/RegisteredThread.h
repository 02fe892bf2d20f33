// A thread base that tells its owner when it starts and when it ends, and carries a UUID and an id.
#pragma once

#include <wx/clntdata.h>
#include <wx/event.h>
#include <wx/string.h>
#include <wx/thread.h>

#include "foundation/services/KortaEvents.h"

namespace korta {

using ThreadUID = wxString;

// A thread notice: rides an event of type kortaEVT_THREAD_EVENT as its client object; the handler
// that receives it deletes it.
class THREAD_EVENT : public wxClientData {
public:
    THREAD_EVENT() = default;
    THREAD_EVENT(wxThread* thread, const ThreadUID& uuid, int id, int event)
        : thread_(thread), uuid_(uuid), id_(id), event_(event)
    {
    }
    THREAD_EVENT(const THREAD_EVENT& other) = default;
    THREAD_EVENT& operator=(const THREAD_EVENT& other)
    {
        THREAD_EVENT copy(other);
        Swap(copy);
        return *this;
    }
    void Swap(THREAD_EVENT& other);

    wxThread* thread_ = nullptr;
    ThreadUID uuid_;
    int id_ = 0;
    int event_ = 0; // kortaID_THREAD_REGISTER_EVENT or kortaID_THREAD_EXIT_EVENT
};

class kortaRegisteredThread : public wxThread {
public:
    // handler may be null: the thread then sends no notices.
    kortaRegisteredThread(wxEvtHandler* handler, int id, wxThreadKind kind);

    int GetId() const { return id_; }
    wxEvtHandler* GetEventHandler() const { return handler_; }
    ThreadUID GetUUID() const { return uuid_; }

protected:
    // Posts the register notice; a subclass's Entry calls it first.
    ExitCode Entry() override;
    // Posts the exit event, on the thread itself, before a detached thread deletes itself.
    void OnExit() override;
    // Posts an event with the given id and client object to the owner (an ordinary post, never held back).
    void PostToOwner(int eventId, wxClientData* notice);

private:
    // The registration and exit events, which carry the thread itself.
    void PostLifeEvent(int eventId);

    wxEvtHandler* handler_;
    ThreadUID uuid_;
    int id_;
};

} // namespace korta
