// A folder in which no file can be made or replaced, also for root, who passes any mode bits.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace vdtest {

// Turns the folder's read-only state on or off; false when it could not.
inline bool ReadOnly(const std::filesystem::path& folder, bool on)
{
    if (::geteuid() != 0)
        return ::chmod(folder.c_str(), on ? 0555 : 0755) == 0;
    const std::string command = std::string("chattr ") + (on ? "+i '" : "-i '") + folder.string() + "'";
    return std::system(command.c_str()) == 0;
}

// Folders made read-only for as long as it lives: they are writable again however the test ends, so a failed
// assertion leaves nothing behind that the temporary folder's removal cannot take.
class ReadOnlyFolders {
public:
    explicit ReadOnlyFolders(std::vector<std::filesystem::path> folders) : m_folders(std::move(folders))
    {
        for (const auto& folder : m_folders)
            m_made = ReadOnly(folder, true) && m_made;
    }
    ~ReadOnlyFolders()
    {
        for (auto it = m_folders.rbegin(); it != m_folders.rend(); ++it)
            ReadOnly(*it, false);
    }
    ReadOnlyFolders(const ReadOnlyFolders&) = delete;
    ReadOnlyFolders& operator=(const ReadOnlyFolders&) = delete;

    // Every folder was made read-only.
    bool Made() const { return m_made; }

private:
    std::vector<std::filesystem::path> m_folders;
    bool m_made = true;
};

} // namespace vdtest
