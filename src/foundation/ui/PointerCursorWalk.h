// vd::PointerCursorWalk: the toolkit's search for the cursor of the window under the pointer, made without asking
// the display where each window lies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include <wx/eventfilter.h>

class wxSetCursorEvent;
class wxWindow;

namespace vd {

// When the pointer enters or moves over a window, the toolkit asks the window and then each of its parents in
// turn for a cursor (wxEVT_SET_CURSOR), each in its own coordinates, until one answers or has a cursor of its
// own. It converts the pointer's position for every parent through the screen, and each conversion waits for a
// round trip to the display: nearly thirty of them when the main window first shows under the pointer, and
// more on every move. This filter makes the same walk, asks the same windows in the same order with the same
// positions, and hands the answer back at the first step; the positions come from where the toolkit placed
// each window inside the one native window they share. A walk it cannot make so (windows in different native
// windows, right-to-left layouts, a window not realized) is left to the toolkit as it was; one that nobody
// answers is finished by the toolkit too, without asking any window again, since the cursor it then restores
// is the toolkit's own business.
class PointerCursorWalk : public wxEventFilter {
public:
    // Filters from its making to its end. While leaveToToolkit says so, every walk is the toolkit's own (a window
    // whose conversions stop meanwhile, as the output list's do while the program closes).
    explicit PointerCursorWalk(std::function<bool()> leaveToToolkit = {});
    ~PointerCursorWalk() override;
    PointerCursorWalk(const PointerCursorWalk&) = delete;
    PointerCursorWalk& operator=(const PointerCursorWalk&) = delete;

    int FilterEvent(wxEvent& event) override;

    // Walks answered here, for the window tests that hold the outcome to the toolkit's own walk.
    std::size_t Answered() const { return m_answered; }

    // The pointer event a walk was made for: the toolkit's later steps of that walk come while it is still
    // being handled, and whatever their handlers dispatch meanwhile does not end the walk.
    struct PointerEventMark {
        int type = 0;
        std::uint32_t time = 0;
        double x = 0;
        double y = 0;
        friend bool operator==(const PointerEventMark&, const PointerEventMark&) = default;
    };

private:
    int Walk(wxSetCursorEvent& event, wxWindow& entered);

    std::function<bool()> m_leaveToToolkit;
    bool m_walking = false;
    // The later steps of a walk left to the toolkit go by untouched; those of a walk nobody answered are told
    // "not handled" without asking their windows again.
    PointerEventMark m_walkedFor;
    wxWindow* m_leftToToolkit = nullptr;
    wxWindow* m_unanswered = nullptr;
    std::size_t m_answered = 0;
};

} // namespace vd
