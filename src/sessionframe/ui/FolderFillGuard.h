// FolderFillGuard: while a folder fill has rows left for after its first paint, any event but a paint or a queued
// call completes the fill before it is handled, so that nothing the user does meets a partly filled tree.
#pragma once

#include <functional>
#include <utility>

#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/thread.h>

class FolderFillGuard : public wxEventFilter {
public:
    explicit FolderFillGuard(std::function<void()> complete) : m_complete(std::move(complete)) {}
    ~FolderFillGuard() override
    {
        if (m_registered)
            wxEvtHandler::RemoveFilter(this);
    }
    FolderFillGuard(const FolderFillGuard&) = delete;
    FolderFillGuard& operator=(const FolderFillGuard&) = delete;

    // Stays registered once armed: a filter may not leave the list while the list is being walked, and an idle
    // one costs a test per event.
    void Arm()
    {
        if (!m_registered) {
            wxEvtHandler::AddFilter(this);
            m_registered = true;
        }
        m_armed = true;
    }
    void Disarm() { m_armed = false; }
    bool Armed() const { return m_armed; }

    int FilterEvent(wxEvent& event) override
    {
        if (m_armed && wxThread::IsMain() && !Passive(event.GetEventType())) {
            m_armed = false;
            m_complete();
        }
        return Event_Skip;
    }

private:
    // Painting what is filled needs nothing more; a queued call that needs the rows asks for them itself.
    static bool Passive(wxEventType type)
    {
        return type == wxEVT_PAINT || type == wxEVT_ERASE_BACKGROUND || type == wxEVT_NC_PAINT ||
               type == wxEVT_ASYNC_METHOD_CALL;
    }

    std::function<void()> m_complete;
    bool m_registered = false;
    bool m_armed = false;
};
