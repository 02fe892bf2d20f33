// A folder in which no file can be made or replaced, also for root, who passes any mode bits.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace vdtest {

// Turns the folder's read-only state on or off; false when it could not.
inline bool ReadOnly(const std::filesystem::path& folder, bool on)
{
    if (::geteuid() != 0)
        return ::chmod(folder.c_str(), on ? 0555 : 0755) == 0;
    const std::string command = std::string("chattr ") + (on ? "+i '" : "-i '") + folder.string() + "'";
    return std::system(command.c_str()) == 0;
}

} // namespace vdtest
