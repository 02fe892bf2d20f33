// The key entries of the commands file as last read, read again only when the file on disk changed.
#pragma once

#include <vector>

#include <wx/string.h>

#include "foundation/files/FileStamp.h"

namespace korta_util {

class KeyEntriesFileCache {
public:
    // The entries of the file at path (as ReadKeyEntries gives them): those of the last read while the file's
    // identity, size and times are the same, otherwise read afresh.
    const std::vector<wxString>& Entries(const wxString& path);
    // The next call reads the file again (it was just written, or may have been).
    void Forget() { m_valid = false; }

private:
    bool m_valid = false;
    wxString m_path;
    FileStamp m_stamp;
    std::vector<wxString> m_entries;
};

} // namespace korta_util
