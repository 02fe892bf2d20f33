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

} // namespace vd
