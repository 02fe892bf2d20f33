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
    const char* name = display ? DisplayString(display) : nullptr;
    if (name && *name)
        std::fprintf(stderr, "Veldane: the connection to the display %s was lost; the program ends.\n", name);
    else
        std::fprintf(stderr, "Veldane: the connection to the display was lost; the program ends.\n");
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
