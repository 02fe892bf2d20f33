// The base of the main frame's components: each serves one frame and answers the event rows it owns.
#pragma once

#include <wx/event.h>

class VeldaneXFrame;

class MainFrameComponent : public wxEvtHandler {
public:
    explicit MainFrameComponent(VeldaneXFrame& frame) : m_frame(frame) {}
    MainFrameComponent(const MainFrameComponent&) = delete;
    MainFrameComponent& operator=(const MainFrameComponent&) = delete;

protected:
    // The frame owns the component, so it outlives it.
    VeldaneXFrame& m_frame;
};
