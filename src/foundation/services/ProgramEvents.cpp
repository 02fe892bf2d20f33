// Creation of the program's event types, all in one unit so that their order is the listed one.
#include "foundation/services/ProgramEvents.h"

#define VD_PROGRAM_EVENT(name) const wxEventType name = wxNewEventType();
#include "foundation/services/ProgramEvents.def"
#undef VD_PROGRAM_EVENT
