// A file's contents as last read or written, for saves that would write what the file already holds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <wx/string.h>

#include "foundation/files/FileStamp.h"

namespace korta_util {

// What a file was last seen to hold, read or written, and the file's stamp then. A save of the same bytes to a
// file whose stamp has not moved since would find them there, and can be passed by without reading the file
// back. Another program's write moves the stamp; a file changed in the last seconds, whose next change might
// keep the stamp, is not taken as known.
class KnownFileContents {
public:
    // Reads the whole file at path into bytes (false, bytes untouched, when it cannot be read) and notes them,
    // unless the file changed while it was read or only just before.
    bool Read(const wxString& path, std::string& bytes);
    // The file at path holds bytes now (just written); not kept when the file changed only just now.
    void Note(const wxString& path, std::string bytes);
    void Forget() { m_known = false; }
    // The file still holds exactly bytes, as far as its stamp tells.
    bool Holds(const wxString& path, const std::string& bytes) const;
    // The bytes noted, while the file's stamp tells they are still its contents; null otherwise.
    const std::string* Current(const wxString& path) const;

private:
    void Keep(const FileStamp& stamp, std::string bytes);

    bool m_known = false;
    std::string m_bytes;
    FileStamp m_stamp;
};

// Test hook: the wall clock (nanoseconds since the epoch) that tells whether a file changed only just now; an
// empty function puts the system's clock back.
void SetKnownFileClock(std::function<std::int64_t()> now);

} // namespace korta_util
