// The keys the window tests press on their own display arrive as pressed, however late their release comes.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "support/OwnDisplay.h"
#include "support/ScopedEnv.h"

using namespace vdtest;

// A busy machine can hold a simulated key's release back past the server's repeat delay (660 ms unless told);
// a server that repeated it would type a path with a letter doubled, naming a file that is not there.
TEST(OwnDisplayKeys, AKeyHeldDownPastTheRepeatDelayTypesOnce)
{
    const char* ours = std::getenv("DISPLAY");
    ScopedEnv keepDisplay("DISPLAY", ours ? std::optional<std::string>(ours) : std::nullopt);
    OwnDisplay display("640x480x24");
    ASSERT_TRUE(display.ok());
    Display* x = XOpenDisplay(nullptr);
    ASSERT_NE(x, nullptr);
    const Window window = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 100, 100, 0, 0, 0);
    XSelectInput(x, window, KeyPressMask);
    XMapWindow(x, window);
    XSync(x, False);
    // No window manager maps it late: the window is viewable once the server has the request.
    XSetInputFocus(x, window, RevertToParent, CurrentTime);
    const KeyCode key = XKeysymToKeycode(x, XK_a);
    XTestFakeKeyEvent(x, key, True, CurrentTime);
    XFlush(x);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    XTestFakeKeyEvent(x, key, False, CurrentTime);
    XSync(x, False);
    int presses = 0;
    while (XPending(x)) {
        XEvent event;
        XNextEvent(x, &event);
        presses += event.type == KeyPress && event.xkey.keycode == key;
    }
    XCloseDisplay(x);
    EXPECT_EQ(presses, 1) << "the held key was repeated";
}
