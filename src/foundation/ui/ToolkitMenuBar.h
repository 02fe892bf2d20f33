// What the toolkit does with a window's keys and its menu bar's presses, for a bar whose items come late.
#pragma once

#include <functional>

class wxMenuBar;
class wxWindow;

namespace vd {

// The top-level window's table of accelerator keys built again now. The toolkit marks it stale when a menu's keys
// change and builds it at its next idle time, so a key being handled at that moment would be looked up in the old
// table.
void RebuildWindowKeys(wxWindow& topLevel);

// Runs beforePress at each mouse button press on the bar, before the toolkit opens the menu under the pointer.
// The bar's own events do not pass the window library's event filters.
void CallBeforeMenuBarPress(wxMenuBar& bar, std::function<void()> beforePress);

// Runs beforeKey at each key press the top-level window gets, for as long as the window lives, before the toolkit
// hands the key to the focused child or looks up its accelerator. A key pressed while no child has the focus, or
// while a native child that tells the window library nothing has it, passes here all the same.
void CallBeforeWindowKey(wxWindow& topLevel, std::function<void()> beforeKey);

} // namespace vd
