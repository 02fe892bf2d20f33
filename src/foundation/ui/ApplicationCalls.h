// Work handed from any thread to the application's own queue, through the gate the application closes at exit.
#pragma once

#include <functional>

namespace vd {

// As the application's CallAfter, safe from any thread up to and through the exit: see CallOnMainThread.
bool CallOnApplication(std::function<void()> work, std::function<void()> dropped = {});

} // namespace vd
