// Spill files of the subsequence sweep: each stretch's links written in one block, read back in one.
#include "engines/LcsSpillFiles.h"

#include <unistd.h>

#include <algorithm>
#include <stdio.h>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/string.h>

#include "foundation/services/EngineServices.h"
#include "foundation/services/SessionContext.h"

namespace vd::lcs {
namespace {

// Shifts rather than a memory copy keep the record layout the same whatever the host's byte order.
void Put32(unsigned char* at, std::int32_t v)
{
    const auto u = static_cast<std::uint32_t>(v);
    at[0] = static_cast<unsigned char>(u);
    at[1] = static_cast<unsigned char>(u >> 8);
    at[2] = static_cast<unsigned char>(u >> 16);
    at[3] = static_cast<unsigned char>(u >> 24);
}

// Each byte is widened to unsigned before its shift, so a high top byte never shifts into the sign
// bit of an int.
std::int32_t Get32(const unsigned char* at)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
                                     static_cast<std::uint32_t>(at[2]) << 16 |
                                     static_cast<std::uint32_t>(at[3]) << 24);
}

} // namespace

SpillFiles::~SpillFiles() { Close(); }

bool SpillFiles::Open(ScratchFileMaker* scratch)
{
    // Reopening drops the earlier files and their stretches, so stretch numbers start from 0
    // again.
    Close();
    m_failed.clear();
    for (File* f : {&m_row, &m_col}) {
        if (!(scratch ? scratch->MakeScratchFile(f->path) : MakeEmptyTempFile(f->path))) {
            // No file exists to name here, so the folder is reported; the path is cleared so that
            // Close() does not try to delete it.
            m_failed = wxFileName::GetTempDir().ToStdWstring();
            f->path.clear();
            Close();
            return false;
        }
        f->handle = std::fopen(wxString(f->path).fn_str(), "w+b");
        if (!f->handle) {
            // Has to come before Close(), which resets the File and with it the path to report.
            Fail(*f);
            Close();
            return false;
        }
    }
    return true;
}

// Copes with a half-opened pair and with repeated calls, since each handle and path is tested and
// then reset. m_failed is left alone, so the failure message outlives the files.
void SpillFiles::Close()
{
    for (File* f : {&m_row, &m_col}) {
        if (f->handle)
            std::fclose(f->handle);
        if (!f->path.empty())
            ::unlink(wxString(f->path).fn_str());
        *f = File{};
    }
    m_stretches.clear();
}

std::wstring SpillFiles::FailureMessage() const
{
    if (m_failed.empty())
        return {};
    return wxString::Format(_("Cannot write the temporary file \"%s\"."), wxString(m_failed)).ToStdWstring();
}

bool SpillFiles::Fail(const File& file)
{
    // The first failure is kept; later ones do not replace it.
    if (m_failed.empty())
        m_failed = file.path;
    return false;
}

bool SpillFiles::Write(const std::vector<Link>& links)
{
    Stretch s{};
    if (!Append(m_row, false, links, s.rowFirst, s.rowCount) || !Append(m_col, true, links, s.colFirst, s.colCount))
        return false;
    // Recorded only once both kinds are written, so a stretch's index here, which Read() takes,
    // always stands for a complete stretch.
    m_stretches.push_back(s);
    return true;
}

// Writes the links of one kind, told by the sign of their level, as consecutive records, and
// reports where they start and how many they are.
bool SpillFiles::Append(File& file, bool column, const std::vector<Link>& links, std::int64_t& first,
                        std::int64_t& count)
{
    if (!file.handle)
        return Fail(file);
    first = file.records;
    // The next record of each level within this stretch, found from the back.
    std::int32_t top = 0;
    for (const Link& l : links)
        if ((l.level < 0) == column)
            top = std::max(top, column ? -l.level : l.level);
    m_next.assign(static_cast<std::size_t>(top) + 1, 0);
    std::int64_t n = 0;
    // Counted ahead so that the buffer has its exact size and can be filled from its end.
    for (const Link& l : links)
        n += (l.level < 0) == column ? 1 : 0;
    count = n;
    m_buffer.resize(static_cast<std::size_t>(n) * kRecordBytes);
    std::int64_t at = n;
    // Going backwards, m_next already holds the number of the level's following record when a link
    // is reached. With 10 records in the file and levels 1, 2, 1 to add, the new records are 11 to
    // 13: 13 and 12 get next 0, and 11 gets next 13.
    for (auto it = links.rbegin(); it != links.rend(); ++it) {
        if ((it->level < 0) != column)
            continue;
        --at;
        const std::int32_t level = column ? -it->level : it->level;
        unsigned char* rec = m_buffer.data() + static_cast<std::size_t>(at) * kRecordBytes;
        Put32(rec, it->i);
        Put32(rec + 4, it->j);
        Put32(rec + 8, level);
        Put32(rec + 12, m_next[static_cast<std::size_t>(level)]);
        // The added 1 turns a 0-based index into a record number from 1, which leaves 0 free to
        // mean the end of the chain.
        m_next[static_cast<std::size_t>(level)] = static_cast<std::int32_t>(file.records + at + 1);
    }
    if (n == 0)
        return true;
    // Load() moves the position of this same handle, so each append seeks to the end first; the
    // seek is also what C requires between reading and writing one stream. The flush brings a
    // write error, such as a full disk, to light now.
    if (::fseeko(file.handle, 0, SEEK_END) != 0 ||
        std::fwrite(m_buffer.data(), 1, m_buffer.size(), file.handle) != m_buffer.size() ||
        std::fflush(file.handle) != 0)
        return Fail(file);
    // Advanced only after a successful write, as the next stretch's start and chain numbers are
    // counted from it.
    file.records += n;
    return true;
}

// Gives the row links first and then the column links, each kind in the order recorded; how the
// two were interleaved is not restored. An unknown stretch yields false and an empty list, with no
// failed path noted.
bool SpillFiles::Read(std::size_t stretch, std::vector<Link>& links)
{
    links.clear();
    if (stretch >= m_stretches.size())
        return false;
    const Stretch& s = m_stretches[stretch];
    return Load(m_row, false, s.rowFirst, s.rowCount, links) && Load(m_col, true, s.colFirst, s.colCount, links);
}

bool SpillFiles::Load(File& file, bool column, std::int64_t first, std::int64_t count, std::vector<Link>& links)
{
    if (!file.handle)
        return Fail(file);
    if (count == 0)
        return true;
    m_buffer.resize(static_cast<std::size_t>(count) * kRecordBytes);
    // Stretch starts count from 0, so a first of 10 lies at byte 160.
    const auto offset = static_cast<off_t>(first * static_cast<std::int64_t>(kRecordBytes));
    if (::fseeko(file.handle, offset, SEEK_SET) != 0 ||
        std::fread(m_buffer.data(), 1, m_buffer.size(), file.handle) != m_buffer.size())
        return Fail(file);
    for (std::size_t at = 0; at < m_buffer.size(); at += kRecordBytes) {
        const unsigned char* rec = m_buffer.data() + at;
        // Levels are stored positive, and the file a record comes from gives the sign back. The
        // chain number at byte 12 is not needed here, as the whole stretch is loaded.
        const std::int32_t level = Get32(rec + 8);
        links.push_back({column ? -level : level, Get32(rec), Get32(rec + 4)});
    }
    return true;
}

} // namespace vd::lcs
