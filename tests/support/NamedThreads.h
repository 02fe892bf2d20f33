// The threads of this process that carry a name, as the system lists them.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace vdtest {

inline int ThreadsNamed(const std::string& name)
{
    std::error_code failed;
    int n = 0;
    for (std::filesystem::directory_iterator it("/proc/self/task", failed), end; !failed && it != end; ++it) {
        std::ifstream comm(it->path() / "comm");
        std::string line;
        if (std::getline(comm, line) && line == name)
            ++n;
    }
    return n;
}

} // namespace vdtest
