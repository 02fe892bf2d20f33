// The lost display told on standard error: the toolkit ends the process without a word.
#include "app/ui/LostDisplay.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The handler the toolkit installed, which ends the process.
XIOErrorHandler g_toolkits = nullptr;

int DisplayLost(Display* display)
{
    std::fprintf(stderr, "Veldane: the connection to the display %s was lost; the program ends.\n",
                 display ? DisplayString(display) : "");
    std::fflush(stderr);
    if (g_toolkits)
        return g_toolkits(display);
    std::_Exit(1);
}

} // namespace

namespace vd {

void TellWhenTheDisplayIsLost()
{
    const XIOErrorHandler previous = XSetIOErrorHandler(&DisplayLost);
    if (previous != &DisplayLost)
        g_toolkits = previous;
}

} // namespace vd
