// The remote library's event types, made once at start-up.
#include "net/NetEvents.h"

const wxEventType kortaEVT_NET_PROTOCOL_EVENT = wxNewEventType();
const wxEventType kortaEVT_NET_LOGGING_EVENT = wxNewEventType();
const wxEventType kortaEVT_NET_PASSWORD_EVENT = wxNewEventType();
