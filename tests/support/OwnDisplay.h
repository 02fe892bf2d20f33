// A private X server for one window test process, so window tests run side by side without sharing a
// clipboard, keyboard focus or pointer.
#pragma once

#include <sys/types.h>

namespace vdtest {

// The size and depth of an own display's one screen unless a test asks for another.
inline constexpr const char* kDefaultOwnScreen = "1280x1024x24";

class OwnDisplay {
public:
    // Starts Xvfb on a display number it finds free and points DISPLAY at it once it takes connections;
    // ok() is false, and standard error says why, when it does not come up.
    // screen: the size and depth of its one screen, as Xvfb takes it.
    explicit OwnDisplay(const char* screen = kDefaultOwnScreen);
    // Stops the server and waits for it; a test process that dies without getting here takes its server along.
    ~OwnDisplay();
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

    bool ok() const { return server_ > 0; }

private:
    pid_t server_ = -1;
};

// Whether the test runner asks this process for a server of its own (VD_TEST_OWN_DISPLAY=1); without it the
// tests use the display they are given.
bool OwnDisplayWanted();
// The screen an own display gets: VD_TEST_SCREEN ("1400x900x24") when set, else the default one.
const char* OwnDisplayScreen();

} // namespace vdtest
