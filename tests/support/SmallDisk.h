// A small file system of its own for one test, so that a write really runs out of space; only root may make one.
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace vdtest {

class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes) : SmallDisk(bytes, std::filesystem::path()) {}
    // Over a folder that exists (a server's files, say), hiding what it held until the disk goes; anyone may
    // write there.
    SmallDisk(std::size_t bytes, const std::filesystem::path& over) : m_at(over.empty() ? m_dir.path() / "disk" : over)
    {
        std::filesystem::create_directories(m_at);
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
        m_mounted = ::geteuid() == 0 && ::mount("tmpfs", m_at.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_at.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return m_mounted; }
    const std::filesystem::path& path() const { return m_at; }

private:
    TempDir m_dir;
    std::filesystem::path m_at;
    bool m_mounted = false;
};

} // namespace vdtest
