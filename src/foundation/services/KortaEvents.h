// The common library's event types and the event ids reserved for thread notices.
#pragma once

#include <wx/event.h>

namespace korta {

constexpr int kortaID_THREAD_EVENT_MIN = 10000;
constexpr int kortaID_THREAD_EVENT_MAX = 11000;
constexpr int kortaID_THREAD_EXIT_EVENT = 10000;
constexpr int kortaID_THREAD_REGISTER_EVENT = 10001;
constexpr int kortaID_THREAD_COMMAND_START_EVENT = 10002;
constexpr int kortaID_THREAD_COMMAND_END_EVENT = 10003;
constexpr int kortaID_THREAD_COMMAND_ABORT_EVENT = 10004;

} // namespace korta

// Notices of registered and command threads.
extern const wxEventType kortaEVT_THREAD_EVENT;
// Close notice of a remote-library dialog.
extern const wxEventType kortaEVT_DIALOG;
