// The command picture strips compiled into the program: one PNG per height (16, 32, 64 pixels) and state.
#pragma once

#include "foundation/ui/ResImgLists.h"

namespace vd {

// The strip of that height and state; an empty record for any other height or state.
IMAGELIST_DATA CommandStrip(unsigned int height, ImageListIconState state);

} // namespace vd
