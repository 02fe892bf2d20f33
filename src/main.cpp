// The program's entry point: the application object lives in the app area.
#include "app/ui/VeldaneXApp.h"

wxIMPLEMENT_APP(VeldaneXApp);
