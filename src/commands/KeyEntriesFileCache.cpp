// Keeping the commands file's key entries between showings of the options dialog: reading and parsing the file is
// most of a showing's cost, and the file rarely changes between two of them.
#include "commands/KeyEntriesFileCache.h"

#include <sys/stat.h>

#include "commands/KeyMapEntries.h"
#include "foundation/paths/NativePath.h"

namespace korta_util {

namespace {

constexpr std::int64_t kNanosPerSecond = 1000000000;

std::int64_t Nanos(const timespec& t)
{
    return static_cast<std::int64_t>(t.tv_sec) * kNanosPerSecond + t.tv_nsec;
}

} // namespace

KeyEntriesFileCache::Stamp KeyEntriesFileCache::StampOf(const wxString& path)
{
    Stamp s;
    struct stat st {};
    if (::stat(PathToNative(path).c_str(), &st) != 0)
        return s;
    s.exists = true;
    s.device = static_cast<std::uint64_t>(st.st_dev);
    s.inode = static_cast<std::uint64_t>(st.st_ino);
    s.size = static_cast<std::uint64_t>(st.st_size);
    s.modified = Nanos(st.st_mtim);
    s.changed = Nanos(st.st_ctim);
    return s;
}

const std::vector<wxString>& KeyEntriesFileCache::Entries(const wxString& path)
{
    const Stamp now = StampOf(path);
    if (m_valid && path == m_path && now == m_stamp)
        return m_entries;
    m_entries.clear();
    ReadKeyEntries(path, m_entries);
    // A file that changed while it was read is read again next time.
    m_valid = StampOf(path) == now;
    m_path = path;
    m_stamp = now;
    return m_entries;
}

} // namespace korta_util
