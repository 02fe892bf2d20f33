// Keeping the commands file's key entries between showings of the options dialog: reading and parsing the file is
// most of a showing's cost, and the file rarely changes between two of them.
#include "commands/KeyEntriesFileCache.h"

#include "commands/KeyMapEntries.h"

namespace korta_util {

const std::vector<wxString>& KeyEntriesFileCache::Entries(const wxString& path)
{
    const FileStamp now = FileStampOf(path);
    if (m_valid && path == m_path && now == m_stamp)
        return m_entries;
    m_entries.clear();
    ReadKeyEntries(path, m_entries);
    // A file that changed while it was read is read again next time.
    m_valid = FileStampOf(path) == now;
    m_path = path;
    m_stamp = now;
    return m_entries;
}

} // namespace korta_util
