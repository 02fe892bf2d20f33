// Runs the window events until a condition holds. Tests wait for events, never for a time: the deadline only
// guards against hanging.
#pragma once

#include <chrono>
#include <functional>

#include <wx/app.h>

#include "support/EventWait.h"

namespace vdtest {

inline bool PumpUntil(const std::function<bool()>& done, std::chrono::seconds guard = std::chrono::seconds(60))
{
    const auto deadline = std::chrono::steady_clock::now() + guard;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        if (!done())
            WaitForEvent();
    }
    return true;
}

// Runs the window events for a while: only for what reaches the screen, which no state of the program tells.
inline void PumpFor(std::chrono::milliseconds time)
{
    const auto end = std::chrono::steady_clock::now() + time;
    PumpUntil([&] { return std::chrono::steady_clock::now() >= end; });
}

} // namespace vdtest
