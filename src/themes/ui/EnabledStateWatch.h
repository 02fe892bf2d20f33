// Word of a window turning enabled or disabled, however it came about.
#pragma once

#include <functional>

#include <wx/window.h>

namespace kortaThemes {

// Calls `changed` whenever the window's native widget becomes sensitive or insensitive: when the window itself is
// enabled or disabled, and when one of its parents is, which the toolkit passes down without telling the window.
// The watch ends when the window is destroyed.
void WatchEnabledState(wxWindow* window, std::function<void()> changed);

} // namespace kortaThemes
