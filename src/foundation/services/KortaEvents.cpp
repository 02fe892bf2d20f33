// Creation of the common library's event types, thread notices first.
#include "foundation/services/KortaEvents.h"

const wxEventType kortaEVT_THREAD_EVENT = wxNewEventType();
const wxEventType kortaEVT_DIALOG = wxNewEventType();
