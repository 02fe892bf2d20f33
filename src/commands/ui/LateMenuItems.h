// A menu bar whose items are made after its titles: the titles show with the window's first paint, the items are
// made at the first idle time of the bar's window after a paint, once nothing holds them back (a result on its way
// to the screen) or a while after the first paint all the same, or at once when asked for. The steps that shape
// the items meanwhile wait and run, in the order asked, right after the items are made; a key pressed, a button
// pressed on the display or a menu opened before then makes them first, so that the key's accelerator and the
// menu's items are there to take it.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include <wx/event.h>
#include <wx/menu.h>
#include <wx/timer.h>

#include "commands/MenuDefinition.h"

class LateMenuItems : public wxEventFilter {
public:
    LateMenuItems();
    LateMenuItems(const LateMenuItems&) = delete;
    LateMenuItems& operator=(const LateMenuItems&) = delete;
    ~LateMenuItems() override;

    // bar holds the definition's menus without their items, and is the window's; what waited for a bar before
    // is dropped with it (its owner makes that bar's items first when they count).
    // holdBack says whether to wait past an idle time all the same; a paint after it ends the wait, and so does
    // the end of the hold-back limit after the first paint.
    void Defer(wxMenuBar* bar, MenuBarDefinition definition, std::function<bool()> holdBack);
    // How long after the first paint a held-back bar still waits for its items (a long compare keeps its result
    // pending); counted again from now when the first paint has been.
    void SetHoldBackLimit(std::chrono::milliseconds limit);
    // Makes the items if they are not made yet, then runs the waiting steps. Once made, nothing.
    void Make();
    bool Made() const { return m_bar == nullptr; }
    // Runs step now when the items are made, else right after they are made, behind the steps asked before it.
    void WhenMade(std::function<void()> step);

    int FilterEvent(wxEvent& event) override;

private:
    void MakeFromFilter();
    void MakeBeforeKey();
    void StopFiltering();
    void StartHoldBackLimit();

    wxMenuBar* m_bar = nullptr; // the bar whose items wait; null once they are made
    wxWindow* m_keysWatched = nullptr; // the window whose key presses make the items
    MenuBarDefinition m_definition;
    std::vector<std::function<void()>> m_waiting;
    std::function<bool()> m_holdBack;
    // A compare still running this long after the first paint is a long one: making the items beside it no longer
    // delays a result that would otherwise be painted at once.
    std::chrono::milliseconds m_holdBackLimit{300};
    wxTimer m_holdBackEnd;
    bool m_painted = false;
    bool m_filtering = false;
    bool m_inFilter = false;
};
