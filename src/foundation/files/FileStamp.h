// What tells a file has changed without reading it: its identity, size and times.
#pragma once

#include <cstdint>

#include <wx/string.h>

namespace korta_util {

// A regular file's device, inode, size and modification and change times (links followed). Any write, a
// rename over it, its removal, each moves one of them; a missing path, or one that is not a regular file,
// gives the empty stamp.
struct FileStamp {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modified = 0, changed = 0; // nanoseconds since the epoch
    bool exists = false;
    bool operator==(const FileStamp&) const = default;
};

FileStamp FileStampOf(const wxString& path);

} // namespace korta_util
