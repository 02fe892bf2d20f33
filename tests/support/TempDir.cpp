// Temporary folders and small file helpers for tests.
#include "support/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace vdtest {

TempDir::TempDir() : TempDir("vdtest-") {}

TempDir::TempDir(const std::string& prefix) : TempDir(prefix, std::filesystem::temp_directory_path()) {}

TempDir::TempDir(const std::string& prefix, const std::filesystem::path& parent)
{
    // mkdtemp overwrites the six X's in place, so they must end the name and the string must be
    // writable; "vdtest-XXXXXX" may become "vdtest-a1B2c3".
    std::string pattern = (parent / (prefix + "XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir()
{
    std::error_code ec;
    // Tests may leave read-only folders behind; make them writable so removal succeeds.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // is_directory follows links, so the second test keeps a link's target outside the folder
        // from having its mode changed. A folder gets its permissions here, before the increment
        // tries to descend into it.
        if (it->is_directory(ec) && !it->is_symlink(ec))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
    }
    // The walk yields only what lies below path_, so the folder itself needs its own call.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::write(const std::string& name, const std::string& bytes) const
{
    // The name must be relative, since joining an absolute path would discard path_. For "a/b.txt"
    // the folder "a" is made first.
    std::filesystem::path p = path_ / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p;
}

std::string readBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

unsigned ModeOf(const std::filesystem::path& p)
{
    struct stat st {};
    // The mask drops the file type and keeps the set-id and sticky bits: 0100644 gives 0644.
    return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

std::vector<std::string> Tree(const std::filesystem::path& root)
{
    std::vector<std::string> names;
    for (auto it = std::filesystem::recursive_directory_iterator(root); it != std::filesystem::recursive_directory_iterator();
         ++it)
        names.push_back(it->path().lexically_relative(root).string());
    // Directory order is unspecified, so sorting is what lets a test compare the list with a fixed
    // one.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace vdtest
