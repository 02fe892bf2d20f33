// vd::PointerCursorWalk: the toolkit's walk for the cursor under the pointer, with positions from the windows'
// placement instead of the display.
#include "foundation/ui/PointerCursorWalk.h"

#include <gtk/gtk.h>
#include <wx/event.h>
#include <wx/thread.h>
#include <wx/window.h>

#include <utility>
#include <vector>

namespace vd {

namespace {

// Where the toolkit's screen conversions put a window's client origin: an offset inside the native window that
// holds it. The toolkit reads the same origin from the display, as that native window's place plus this offset.
struct NativePlace {
    GdkWindow* native = nullptr;
    wxPoint offset;
};

bool PlaceInNativeWindow(const wxWindow& window, NativePlace& place)
{
    if (!window.m_widget || !gtk_widget_get_window(window.m_widget))
        return false;
    // Mirrored conversions take the client width too; they are rare enough to be left to the toolkit.
    if (window.GetLayoutDirection() == wxLayout_RightToLeft)
        return false;
    GdkWindow* gdkWindow = gtk_widget_get_window(window.m_wxwindow ? window.m_wxwindow : window.m_widget);
    if (!gdkWindow)
        return false;
    wxPoint offset;
    if (!window.m_wxwindow && !gtk_widget_get_has_window(window.m_widget)) {
        GtkAllocation allocation;
        gtk_widget_get_allocation(window.m_widget, &allocation);
        offset += wxPoint(allocation.x, allocation.y);
    }
    while (!gdk_window_has_native(gdkWindow)) {
        int x = 0;
        int y = 0;
        gdk_window_get_position(gdkWindow, &x, &y);
        offset += wxPoint(x, y);
        gdkWindow = gdk_window_get_parent(gdkWindow);
        if (!gdkWindow)
            return false;
    }
    // A top-level window's client area begins below what it draws itself (its conversions say so too).
    if (window.IsTopLevel())
        offset += window.GetClientAreaOrigin();
    place = {gdkWindow, offset};
    return true;
}

// The toolkit walks from a pointer event only; the mark tells one such event from the next.
bool InPointerEvent(PointerCursorWalk::PointerEventMark& mark)
{
    GdkEvent* current = gtk_get_current_event();
    if (!current)
        return false;
    const GdkEventType type = current->type;
    const bool pointer = type == GDK_ENTER_NOTIFY || type == GDK_MOTION_NOTIFY;
    if (pointer) {
        mark = {type, gdk_event_get_time(current)};
        gdk_event_get_root_coords(current, &mark.x, &mark.y);
    }
    gdk_event_free(current);
    return pointer;
}

} // namespace

PointerCursorWalk::PointerCursorWalk(std::function<bool()> leaveToToolkit)
    : m_leaveToToolkit(std::move(leaveToToolkit))
{
    wxEvtHandler::AddFilter(this);
}

PointerCursorWalk::~PointerCursorWalk() { wxEvtHandler::RemoveFilter(this); }

int PointerCursorWalk::FilterEvent(wxEvent& event)
{
    // Other threads' events pass through too: nothing of the walk is read off the window thread.
    if (!wxThread::IsMain() || m_walking)
        return Event_Skip;
    if (event.GetEventType() != wxEVT_SET_CURSOR)
        return Event_Skip;
    PointerEventMark now;
    if (!InPointerEvent(now))
        return Event_Skip;
    wxObject* entered = event.GetEventObject();
    if (entered && now == m_walkedFor) {
        if (entered == m_leftToToolkit)
            return Event_Skip;
        if (entered == m_unanswered)
            return Event_Ignore;
    }
    auto* window = wxDynamicCast(entered, wxWindow);
    if (!window)
        return Event_Skip;
    m_walkedFor = now;
    m_leftToToolkit = m_unanswered = nullptr;
    return Walk(static_cast<wxSetCursorEvent&>(event), *window);
}

int PointerCursorWalk::Walk(wxSetCursorEvent& event, wxWindow& entered)
{
    // Every window the toolkit may ask, with the pointer in its coordinates: its walk goes up to the first
    // window without a widget or not shown. All of them are placed before any is asked, so that a walk left to
    // the toolkit asks nobody twice.
    NativePlace enteredPlace;
    if ((m_leaveToToolkit && m_leaveToToolkit()) || !PlaceInNativeWindow(entered, enteredPlace)) {
        m_leftToToolkit = &entered;
        return Event_Skip;
    }
    const wxPoint inNative = wxPoint(event.GetX(), event.GetY()) + enteredPlace.offset;
    std::vector<std::pair<wxWindow*, wxPoint>> steps{{&entered, wxPoint(event.GetX(), event.GetY())}};
    for (wxWindow* w = entered.GetParent(); w && w->m_widget && gtk_widget_get_visible(w->m_widget);
         w = w->GetParent()) {
        NativePlace place;
        if (!PlaceInNativeWindow(*w, place) || place.native != enteredPlace.native) {
            m_leftToToolkit = &entered;
            return Event_Skip;
        }
        steps.emplace_back(w, inNative - place.offset);
    }
    m_walking = true;
    struct WalkEnd {
        bool& walking;
        ~WalkEnd() { walking = false; }
    } walkEnd{m_walking};
    for (const auto& [window, position] : steps) {
        wxSetCursorEvent step(position.x, position.y);
        step.SetId(entered.GetId());
        step.SetEventObject(&entered);
        if (window->HandleWindowEvent(step)) {
            event.SetCursor(step.GetCursor());
            ++m_answered;
            return Event_Processed;
        }
        if (window->GetCursor().IsOk())
            break;
    }
    // Nobody answered: the toolkit then puts back the entered window's own cursor if it had lent it another,
    // which only the toolkit knows. It goes on up without asking anyone again.
    m_unanswered = &entered;
    return Event_Ignore;
}

} // namespace vd
