// A file's contents as last read or written, for saves that would write what the file already holds.
#pragma once

#include <string>

#include <wx/string.h>

namespace korta_util {

// What a file was last seen to hold, read or written, and the file's stamp then (device, inode, size, change
// times). A save of the same bytes to a file whose stamp has not moved since would find them there, and can
// be passed by without reading the file back. Another program's write moves the stamp; a file changed in the
// last seconds, whose next change might keep the stamp, is not taken as known.
class KnownFileContents {
public:
    // The file at path holds bytes now (just read or written); not kept when the file changed only just now.
    void Note(const wxString& path, std::string bytes);
    void Forget() { m_known = false; }
    // The file still holds exactly bytes, as far as its stamp tells.
    bool Holds(const wxString& path, const std::string& bytes) const;
    // The bytes noted, while the file's stamp tells they are still its contents; null otherwise.
    const std::string* Current(const wxString& path) const;

private:
    struct Stamp {
        unsigned long long device = 0, inode = 0, size = 0;
        long long modifiedSec = 0, modifiedNsec = 0, changedSec = 0, changedNsec = 0;
        bool operator==(const Stamp&) const = default;
    };
    static bool StampOf(const wxString& path, Stamp& stamp);

    bool m_known = false;
    std::string m_bytes;
    Stamp m_stamp;
};

} // namespace korta_util
