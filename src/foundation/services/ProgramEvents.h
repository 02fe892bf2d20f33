// The program-wide event types that windows and worker threads signal each other with.
#pragma once

#include <wx/event.h>

// Each is created once during static initialisation and constant afterwards; code relies only on
// every type being distinct, never on its number.
#define VD_PROGRAM_EVENT(name) extern const wxEventType name;
#include "foundation/services/ProgramEvents.def"
#undef VD_PROGRAM_EVENT
