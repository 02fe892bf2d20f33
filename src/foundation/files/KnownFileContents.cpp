// A file's contents as last read or written, with the stamp that tells whether it has changed since.
#include "foundation/files/KnownFileContents.h"

#include <sys/stat.h>

#include <ctime>

#include "foundation/paths/NativePath.h"

namespace korta_util {

namespace {

// A file's times are kept to the tick of a coarse clock (a second or two on some file systems): another write
// within the tick of the one noted would leave the stamp as it was. Contents noted within this long of their
// file's last write are not trusted; a later write then always moves the modification time.
constexpr long long kSettleSeconds = 2;

bool Settled(long long sec)
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec - sec > kSettleSeconds;
}

} // namespace

bool KnownFileContents::StampOf(const wxString& path, Stamp& stamp)
{
    struct stat st {};
    if (::stat(PathToNative(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = static_cast<unsigned long long>(st.st_size);
    stamp.modifiedSec = st.st_mtim.tv_sec;
    stamp.modifiedNsec = st.st_mtim.tv_nsec;
    stamp.changedSec = st.st_ctim.tv_sec;
    stamp.changedNsec = st.st_ctim.tv_nsec;
    return true;
}

void KnownFileContents::Note(const wxString& path, std::string bytes)
{
    m_known = StampOf(path, m_stamp) && Settled(m_stamp.modifiedSec);
    m_bytes = m_known ? std::move(bytes) : std::string();
}

const std::string* KnownFileContents::Current(const wxString& path) const
{
    Stamp now;
    return m_known && StampOf(path, now) && now == m_stamp ? &m_bytes : nullptr;
}

bool KnownFileContents::Holds(const wxString& path, const std::string& bytes) const
{
    const std::string* current = m_known && m_bytes == bytes ? Current(path) : nullptr;
    return current != nullptr;
}

} // namespace korta_util
