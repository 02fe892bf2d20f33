// A file's contents as last read or written, with the stamp that tells whether it has changed since.
#include "foundation/files/KnownFileContents.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "foundation/files/WholeFile.h"

namespace korta_util {

namespace {

// A file's times are kept to the tick of a coarse clock (a second or two on some file systems): another write
// within the tick of the one noted would leave the stamp as it was. Contents noted within this long of their
// file's last change are not trusted; a later write then always moves a time. The change time counts too: a
// write that put the modification time back still moves it.
constexpr std::int64_t kSettleNanos = 2'000'000'000;

std::function<std::int64_t()>& Clock()
{
    static std::function<std::int64_t()> clock;
    return clock;
}

std::int64_t Now()
{
    if (Clock())
        return Clock()();
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

bool Settled(const FileStamp& stamp)
{
    return stamp.exists && Now() - std::max(stamp.modified, stamp.changed) > kSettleNanos;
}

} // namespace

void SetKnownFileClock(std::function<std::int64_t()> now)
{
    Clock() = std::move(now);
}

void KnownFileContents::Keep(const FileStamp& stamp, std::string bytes)
{
    m_stamp = stamp;
    m_known = Settled(stamp);
    m_bytes = m_known ? std::move(bytes) : std::string();
}

bool KnownFileContents::Read(const wxString& path, std::string& bytes)
{
    // The stamp is taken before the read: a replacement landing during it then moves the stamp, rather than
    // being recorded beside the old bytes.
    const FileStamp before = FileStampOf(path);
    if (!ReadFileBytes(path, bytes, 0)) {
        Forget();
        return false;
    }
    if (FileStampOf(path) == before)
        Keep(before, bytes);
    else
        Forget();
    return true;
}

void KnownFileContents::Note(const wxString& path, std::string bytes)
{
    Keep(FileStampOf(path), std::move(bytes));
}

const std::string* KnownFileContents::Current(const wxString& path) const
{
    return m_known && FileStampOf(path) == m_stamp ? &m_bytes : nullptr;
}

bool KnownFileContents::Holds(const wxString& path, const std::string& bytes) const
{
    return m_known && m_bytes == bytes && Current(path) != nullptr;
}

} // namespace korta_util
