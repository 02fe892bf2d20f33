// This process's resident memory, for checks that a large input is never held whole.
#pragma once

#include <fstream>
#include <string>

namespace vdtest {

// A field of /proc/self/status in KiB: "VmRSS:" now, "VmHWM:" at its peak since the last ResetMemoryPeak.
inline long StatusKiB(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size()));
    return -1;
}

// The peak starts again from the memory resident now.
inline void ResetMemoryPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace vdtest
