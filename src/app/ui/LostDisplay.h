// What the program says when its display goes away under it.
#pragma once

namespace vd {

// Once the toolkit has opened an X11 display: a lost connection to it (the X server ended, the session closed)
// still ends the program with status 1 as the toolkit ends it, but one line on standard error first says why.
// Under Wayland nothing calls it.
void TellWhenTheDisplayIsLost();

} // namespace vd
