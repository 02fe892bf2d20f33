// The rights a folder made here to hold what a server gives takes, whichever fetch makes it.
#pragma once

#include <sys/types.h>

namespace vd {

// Rights in a listing's form, octal digits read as a decimal number (755 for rwxr-xr-x), as a mode without its
// set-id and sticky bits (2755 gives 0755); 0 for rights not known or digits that are no mode.
mode_t ModeOfListedRights(int digits);

// The mode to make the folder with: its source's listed rights, its owner keeping every right as later fetches
// fill it again; owner and group alone where the listing does not tell. The umask narrows it as for any new
// folder, so the folder never passes through wider rights on its way.
mode_t FetchedFolderMode(int listedDigits);

} // namespace vd
