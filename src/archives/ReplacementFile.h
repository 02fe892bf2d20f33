// A file written beside the one it replaces, taking its name only once whole and on disk, so that a failure or
// a kill part way leaves either the old file or the new one, never a cut one.
#pragma once

#include <string>

namespace vd_archive {

class ReplacementFile {
public:
    // Makes the new file beside `target` with the target's permissions.
    explicit ReplacementFile(const std::string& target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    bool IsOk() const { return m_fd >= 0; }
    int Fd() const { return m_fd; }
    // Flushes the bytes to disk and renames the file over the target, then makes the rename durable. Without a
    // commit the new file is removed.
    bool Commit();

private:
    std::string m_target;
    std::string m_temp;
    int m_fd = -1;
    bool m_committed = false;
};

} // namespace vd_archive
