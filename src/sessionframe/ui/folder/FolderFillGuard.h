// FolderFillGuard: while a folder fill has rows left for after its first paint, any event that may ask for rows
// completes the fill before it is handled, so that nothing the user does meets a partly filled tree.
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
        if (wxThread::IsMain() && m_armed && NeedsRows(event)) {
            m_armed = false;
            m_complete();
        }
        return Event_Skip;
    }

private:
    // What the user does (keys, the mouse, commands, the scroll bars), timers and workers' messages may ask for
    // any row. Painting, sizing, idle work and the tools' states do not: the first page covers the screen's
    // height, and the column widths, the scroll range, the outcome and the steps through the differences are told
    // of every row. A queued call that needs the rows asks for them itself.
    static bool NeedsRows(const wxEvent& event)
    {
        if (event.GetEventCategory() &
            (wxEVT_CATEGORY_USER_INPUT | wxEVT_CATEGORY_TIMER | wxEVT_CATEGORY_THREAD | wxEVT_CATEGORY_SOCKET))
            return true;
        const wxEventType type = event.GetEventType();
        for (const wxEventType scroll : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                                         wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                                         wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
            if (type == scroll)
                return true;
        return false;
    }

    std::function<void()> m_complete;
    bool m_registered = false;
    bool m_armed = false;
};
