// A posted message's two parameters whose lParam is a record the receiver takes over, as the main frame's handlers
// read them; the parameters and the record are freed together when nobody takes the message.
#pragma once

#include <cstdint>

#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"

namespace vd {

template <class T>
PostedRecord PostedParams(std::uint64_t wParam, T* lParam)
{
    auto* params = new stPostMessageParams{wParam, reinterpret_cast<std::uintptr_t>(lParam)};
    return PostedRecord::Data(params, [](void* p) {
        auto* posted = static_cast<stPostMessageParams*>(p);
        delete reinterpret_cast<T*>(static_cast<std::uintptr_t>(posted->lParam));
        delete posted;
    });
}

template <class T>
bool PostParamsToMainFrame(wxEventType type, std::uint64_t wParam, T* lParam)
{
    return PostToMainFrame(type, PostedParams(wParam, lParam));
}

} // namespace vd
