// A screenshot of the whole test display for a person to look at, taken when VD_SCREENSHOT_DIR names a folder.
#pragma once

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace vdtest {

inline void TakeScreenshot(const std::string& name)
{
    if (const char* dir = std::getenv("VD_SCREENSHOT_DIR")) {
        const std::string command = "import -window root '" + std::string(dir) + "/" + name + ".png'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
}

} // namespace vdtest
