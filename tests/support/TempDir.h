// A temporary folder for one test, removed with everything in it when the test ends.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vdtest {

class TempDir {
public:
    TempDir();
    // Named prefix and six random characters, in the system's temporary folder.
    explicit TempDir(const std::string& prefix);
    // The same inside parent.
    TempDir(const std::string& prefix, const std::filesystem::path& parent);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Path of a name inside the folder.
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // Writes bytes to a file inside the folder (parents created) and returns its path.
    std::filesystem::path write(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path path_;
};

// Reads a whole file as bytes; empty when it cannot be read.
std::string readBytes(const std::filesystem::path& file);
// The permission bits of a file (links followed); 0 when it cannot be read.
unsigned ModeOf(const std::filesystem::path& p);
// Every entry below the folder (links not followed) as a path relative to it, sorted.
std::vector<std::string> Tree(const std::filesystem::path& root);

} // namespace vdtest
