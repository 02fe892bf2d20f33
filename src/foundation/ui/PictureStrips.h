// The picture strips compiled into the program, one PNG each, named as their byte arrays.
#pragma once

#include "foundation/ui/ResImgLists.h"

namespace vd {

// The strip of that array name (vdKORTAR_MISC32D, vdRELPANE_MERGE_BUTTONS_2x, ...); an empty record for a name no
// strip has.
IMAGELIST_DATA FindStrip(const char* name);
// The command strip of that height (16, 32, 64) and state; an empty record for any other height or state.
IMAGELIST_DATA CommandStrip(unsigned int height, ImageListIconState state);
// A strip drawn in the three states, by stem and height: vdKORTAR_<stem><height><N, D or T>.
IMAGELIST_DATA StateStrip(const char* stem, unsigned int height, ImageListIconState state);

} // namespace vd
