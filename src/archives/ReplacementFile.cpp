// A file written beside the one it replaces and renamed over it once whole.
#include "archives/ReplacementFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "foundation/files/AtomicFile.h"

namespace vd_archive {

ReplacementFile::ReplacementFile(const std::string& target)
    : m_target(target), m_temp(korta_util::HiddenPatternBeside(target, ".vdx-XXXXXX"))
{
    // mkstemp fills in the X's of m_temp in place, so the rename and the unlink later use the real
    // name.
    m_fd = ::mkstemp(m_temp.data());
    struct stat st {};
    // With no target yet, the file keeps the 0600 that mkstemp gives it.
    if (m_fd >= 0 && ::stat(target.c_str(), &st) == 0)
        ::fchmod(m_fd, st.st_mode & 07777);
}

ReplacementFile::~ReplacementFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_committed && !m_temp.empty())
        ::unlink(m_temp.c_str());
}

bool ReplacementFile::Commit()
{
    // The bytes are flushed before the rename, so the target's name cannot reach disk ahead of its
    // contents.
    if (m_fd < 0 || ::fsync(m_fd) != 0 || ::close(m_fd) != 0) {
        m_fd = -1;
        return false;
    }
    m_fd = -1;
    if (::rename(m_temp.c_str(), m_target.c_str()) != 0)
        return false;
    m_committed = true;
    // "a/b.zip" gives "a/"; for "b.zip", npos + 1 wraps to 0, leaving an empty folder, opened as
    // ".".
    const std::string folder = m_target.substr(0, m_target.rfind('/') + 1);
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace vd_archive
