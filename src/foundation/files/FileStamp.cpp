// A file's stamp, read by one stat call.
#include "foundation/files/FileStamp.h"

#include <sys/stat.h>

#include "foundation/paths/NativePath.h"

namespace korta_util {

namespace {

std::int64_t Nanos(const timespec& t)
{
    constexpr std::int64_t kNanosPerSecond = 1000000000;
    return static_cast<std::int64_t>(t.tv_sec) * kNanosPerSecond + t.tv_nsec;
}

} // namespace

FileStamp FileStampOf(const wxString& path)
{
    FileStamp s;
    struct stat st {};
    if (::stat(PathToNative(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return s;
    s.exists = true;
    s.device = static_cast<std::uint64_t>(st.st_dev);
    s.inode = static_cast<std::uint64_t>(st.st_ino);
    s.size = static_cast<std::uint64_t>(st.st_size);
    s.modified = Nanos(st.st_mtim);
    s.changed = Nanos(st.st_ctim);
    return s;
}

} // namespace korta_util
