// Expanding sparse tar members on the fly, so that every reader above sees plain files of their whole length.
#include "archives/SparseTarExpansion.h"

#include "archives/MemberFiles.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace vd_archive {

namespace {

// A map in the data longer than this is damage: no real file's holes need so much.
constexpr std::size_t kMaxMapInData = 16 << 20;

// The records that begin the plain member standing for a sparse one: a long-name record when its name does not
// fit the header (the tar reader above takes those bytes as they are), an extended record when its length does
// not, then its own header retyped as a plain file with the sparse form's fields cleared.
std::string PlainHeaders(const TarRecordMember& member, const std::string& name)
{
    std::string out;
    const char* own = member.header.data() + member.ownHeaderAt;
    if (name.size() > 100)
        out += GnuLongNameRecords(name, own + 136);
    const bool sizeFits = FitsTarOctal(member.sparseSize, 12);
    if (!sizeFits)
        out += ExtensionRecords(kTarPaxMember, "PaxHeaders/sparse", PaxRecord("size", std::to_string(member.sparseSize)),
                                own + 136, true);
    char record[kTarRecord];
    std::memcpy(record, own, kTarRecord);
    std::memset(record, 0, 100);
    std::memcpy(record, name.data(), std::min<std::size_t>(name.size(), 100));
    std::memset(record + 345, 0, kTarRecord - 345); // prefix, or the old GNU form's times and map
    RetypeAsPlainFile(record, sizeFits ? member.sparseSize : 0);
    out.append(record, kTarRecord);
    return out;
}

} // namespace

size_t SparseTarExpansion::Fail()
{
    m_damaged = true;
    m_ended = true;
    m_lasterror = wxSTREAM_READ_ERROR;
    return 0;
}

bool SparseMemberData::Start(TarRecordReader& records, TarRecordMember& member)
{
    std::uint64_t stored = member.size;
    if (member.mapInData) {
        // The map fills whole records ahead of the pieces. It is parsed once its lines are all in (its count
        // line, then two a piece), so a long map costs its length, not its length squared.
        std::string head;
        std::uint64_t lines = 0, wanted = 0;
        bool counted = false;
        while (!counted || lines < wanted) {
            if (head.size() >= kMaxMapInData || head.size() + kTarRecord > member.paddedSize)
                return false;
            head.resize(head.size() + kTarRecord);
            char* added = head.data() + head.size() - kTarRecord;
            if (!records.ReadData(added, kTarRecord))
                return false;
            lines += static_cast<std::uint64_t>(std::count(added, added + kTarRecord, '\n'));
            if (!counted && lines > 0) {
                std::uint64_t count = 0;
                // Each piece takes four bytes at least: a larger count cannot fit the cap.
                if (!ParseTarDecimal(head.substr(0, head.find('\n')), count) || count > kMaxMapInData / 4)
                    return false;
                counted = true;
                wanted = 2 * count + 1;
            }
        }
        SparseMap map;
        std::size_t used = 0;
        if (!ParseSparseDataMap(head, map, used) || used != head.size() || used > stored)
            return false;
        stored -= used;
        member.sparseMap = std::move(map);
        if (!SparseMapHolds(member.sparseMap, member.sparseSize, stored))
            return false;
    }
    m_map = member.sparseMap;
    m_piece = 0;
    m_at = 0;
    m_fileSize = member.sparseSize;
    m_end = TarPadded(m_fileSize);
    m_storedLeft = member.paddedSize - member.size;
    m_done = false;
    return true;
}

std::uint64_t SparseMemberData::Advance(TarRecordReader& records, char* into, std::uint64_t size, bool& failed)
{
    if (m_at >= m_end) {
        if (m_done)
            return 0;
        m_done = true;
        failed = !records.SkipBytes(m_storedLeft);
        m_storedLeft = 0;
        return 0;
    }
    while (m_piece < m_map.size() && m_at == m_map[m_piece].first + m_map[m_piece].second)
        ++m_piece;
    if (m_piece < m_map.size() && m_at >= m_map[m_piece].first) {
        // Stored bytes are read even when passed over: the stream holds them.
        const std::uint64_t step = std::min(m_map[m_piece].first + m_map[m_piece].second - m_at, size);
        if (into ? !records.ReadData(into, static_cast<std::size_t>(step)) : !records.SkipBytes(step)) {
            failed = true;
            return 0;
        }
        m_at += step;
        return step;
    }
    // A hole, or the padding after the file's end: nothing stored, so passing over it costs nothing.
    const std::uint64_t holeEnd = m_piece < m_map.size() ? m_map[m_piece].first : m_end;
    const std::uint64_t step = std::min(holeEnd - m_at, size);
    if (into)
        std::memset(into, 0, static_cast<std::size_t>(step));
    m_at += step;
    return step;
}

std::uint64_t SparseMemberData::Left() const
{
    return m_at < m_end ? m_end - m_at : 0;
}

std::size_t SparseMemberData::Read(TarRecordReader& records, char* into, std::size_t size, bool& failed)
{
    return static_cast<std::size_t>(Advance(records, into, size, failed));
}

bool SparseMemberData::Skip(TarRecordReader& records, std::uint64_t size)
{
    if (size > Left())
        return false;
    bool failed = false;
    while (size > 0) {
        const std::uint64_t step = Advance(records, nullptr, size, failed);
        if (failed || step == 0)
            return false;
        size -= step;
    }
    return true;
}

bool SparseTarExpansion::StartMember()
{
    TarRecordMember member;
    if (!m_records.Next(member)) {
        if (m_records.Damaged() || !m_records.ReadToEnd())
            return false;
        // The archive's end, as two empty records.
        m_pending.assign(2 * kTarRecord, '\0');
        m_pendingAt = 0;
        m_ended = true;
        return true;
    }
    if (member.sparse) {
        if (!m_sparse.Start(m_records, member))
            return false;
        m_inSparse = true;
        m_pending = PlainHeaders(member, std::string(member.name.mb_str(MemberNameBytes())));
        m_pendingAt = 0;
        return true;
    }
    m_pending = std::move(member.header);
    m_pendingAt = 0;
    m_plainLeft = member.paddedSize;
    return true;
}

wxFileOffset SparseTarExpansion::OnSysSeek(wxFileOffset pos, wxSeekMode mode)
{
    // Only forward within a member's data, as the tar reader above skips a member it does not read: over a
    // sparse member's holes without expanding them, over its pieces by reading what is stored.
    const std::uint64_t at = m_produced;
    if (mode == wxFromStart)
        pos -= static_cast<wxFileOffset>(at);
    else if (mode != wxFromCurrent)
        return wxInvalidOffset;
    if (pos < 0 || m_damaged || m_pendingAt < m_pending.size())
        return wxInvalidOffset;
    const auto skip = static_cast<std::uint64_t>(pos);
    if (skip == 0)
        return static_cast<wxFileOffset>(at);
    if (m_plainLeft > 0) {
        if (skip > m_plainLeft || !m_records.SkipBytes(skip)) {
            Fail();
            return wxInvalidOffset;
        }
        m_plainLeft -= skip;
    } else if (!m_inSparse || !m_sparse.Skip(m_records, skip)) {
        Fail();
        return wxInvalidOffset;
    }
    m_produced += skip;
    return static_cast<wxFileOffset>(m_produced);
}

size_t SparseTarExpansion::OnSysRead(void* buffer, size_t size)
{
    char* into = static_cast<char*>(buffer);
    for (;;) {
        if (m_pendingAt < m_pending.size()) {
            const std::size_t step = std::min(size, m_pending.size() - m_pendingAt);
            std::memcpy(into, m_pending.data() + m_pendingAt, step);
            m_pendingAt += step;
            m_produced += step;
            return step;
        }
        if (m_plainLeft > 0) {
            const std::size_t step = static_cast<std::size_t>(std::min<std::uint64_t>(m_plainLeft, size));
            if (!m_records.ReadData(into, step))
                return Fail();
            m_plainLeft -= step;
            m_produced += step;
            return step;
        }
        if (m_inSparse) {
            bool failed = false;
            const size_t got = m_sparse.Read(m_records, into, size, failed);
            if (failed)
                return Fail();
            if (got > 0) {
                m_produced += got;
                return got;
            }
            m_inSparse = false;
            continue;
        }
        if (m_ended) {
            m_lasterror = wxSTREAM_EOF;
            return 0;
        }
        if (!StartMember())
            return Fail();
    }
}

} // namespace vd_archive
