// The font library's set-up begun ahead of the first font.
#include "app/ui/FontSetupAhead.h"

#include <fontconfig/fontconfig.h>

void SetUpFontLibrary() { FcInit(); }
