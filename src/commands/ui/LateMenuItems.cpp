// The menu bar's items made when first needed, and the steps that waited for them.
#include "commands/ui/LateMenuItems.h"

#include <utility>

#include <wx/thread.h>

#include "commands/ui/MenuBarBuilder.h"
#include "foundation/ui/ToolkitMenuBar.h"

LateMenuItems::LateMenuItems()
{
    m_holdBackEnd.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Make(); });
}

LateMenuItems::~LateMenuItems() { StopFiltering(); }

void LateMenuItems::Defer(wxMenuBar* bar, MenuBarDefinition definition, std::function<bool()> holdBack)
{
    m_bar = bar;
    m_definition = std::move(definition);
    m_holdBack = std::move(holdBack);
    m_painted = false;
    m_waiting.clear();
    m_holdBackEnd.Stop();
    if (!m_bar) {
        m_definition = MenuBarDefinition();
        return;
    }
    vd::CallBeforeMenuBarPress(*m_bar, [this, bar] {
        if (m_bar == bar)
            Make();
    });
    // The window's keys are watched at the window, not at its children: right after the window shows, no child
    // may have the focus yet, and a key pressed then still asks for an item's key.
    wxWindow* frame = m_bar->GetFrame();
    if (frame && frame != m_keysWatched) {
        m_keysWatched = frame;
        vd::CallBeforeWindowKey(*frame, [this] { MakeBeforeKey(); });
    }
    if (!m_filtering) {
        wxEvtHandler::AddFilter(this);
        m_filtering = true;
    }
}

void LateMenuItems::Make()
{
    if (!m_bar)
        return;
    wxMenuBar* bar = std::exchange(m_bar, nullptr);
    m_holdBackEnd.Stop();
    FillMenuBarItems(*bar, m_definition);
    m_definition = MenuBarDefinition();
    m_holdBack = nullptr;
    // A step may ask for the items itself, or ask for another step: both find them made and run at once.
    const std::vector<std::function<void()>> waiting = std::exchange(m_waiting, {});
    for (const std::function<void()>& step : waiting)
        step();
    // The toolkit would learn the new items' keys only at its next idle, and a key already waiting comes before
    // that (a press just as the window first paints): its key table is made again now.
    if (wxWindow* frame = bar->GetFrame())
        vd::RebuildWindowKeys(*frame);
    // The toolkit walks its filters on from this one while it runs: it leaves the list when no event is on it.
    if (!m_inFilter)
        StopFiltering();
}

void LateMenuItems::SetHoldBackLimit(std::chrono::milliseconds limit)
{
    m_holdBackLimit = limit;
    if (m_holdBackEnd.IsRunning())
        StartHoldBackLimit();
}

void LateMenuItems::StartHoldBackLimit()
{
    m_holdBackEnd.StartOnce(static_cast<int>(m_holdBackLimit.count()));
}

void LateMenuItems::WhenMade(std::function<void()> step)
{
    if (Made())
        step();
    else
        m_waiting.push_back(std::move(step));
}

int LateMenuItems::FilterEvent(wxEvent& event)
{
    if (!m_bar || !wxIsMainThread())
        return Event_Skip;
    const wxEventType type = event.GetEventType();
    const bool press = type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN;
    // Input that may reach a menu item (keys are met at the window before this): the toolkit opens a menu after
    // the button press that asked for it. A press the program makes itself carries no time from the display (a
    // shown result's click into its pane): it opens no menu, and making the items for it would put them before
    // the result's first paint.
    if (type == wxEVT_MENU_OPEN || (press && event.GetTimestamp() != 0)) {
        MakeFromFilter();
    } else if (type == wxEVT_PAINT) {
        if (!m_painted && !m_holdBackEnd.IsRunning())
            StartHoldBackLimit();
        m_painted = true;
    } else if (type == wxEVT_IDLE && event.GetEventObject() == m_bar->GetFrame()) {
        // A result that comes is painted at a later frame of the display: the items wait for that paint.
        if (m_holdBack && m_holdBack())
            m_painted = false;
        else if (m_painted)
            MakeFromFilter();
    }
    return Event_Skip;
}

void LateMenuItems::MakeFromFilter()
{
    m_inFilter = true;
    Make();
    m_inFilter = false;
}

void LateMenuItems::MakeBeforeKey()
{
    // The toolkit looks the key up in the window's key table after this, which Make has brought up to date.
    Make();
}

void LateMenuItems::StopFiltering()
{
    if (!m_filtering)
        return;
    wxEvtHandler::RemoveFilter(this);
    m_filtering = false;
}
