// A tar stream with its sparse members (GNU tar's three sparse forms) turned into plain members holding their
// holes as zeros, for the toolkit's tar reader, which knows none of those forms.
#pragma once

#include <cstdint>
#include <string>

#include <wx/stream.h>

#include "archives/TarRecords.h"

namespace vd_archive {

// The data of one sparse member as a plain member's: the file's bytes, holes as zeros, then zeros to the end of
// its last record; read from the stored pieces that follow the member's header.
class SparseMemberData {
public:
    // Takes the member's map (from its data, in the newest form); false when it does not fit the stored bytes.
    bool Start(TarRecordReader& records, TarRecordMember& member);
    // The next bytes, 0 once all are read (and the stored data passed); `failed` is set at damage.
    std::size_t Read(TarRecordReader& records, char* into, std::size_t size, bool& failed);
    // Passes over `size` of the bytes Read would give, reading only the stored ones; false at damage, or when
    // fewer are left.
    bool Skip(TarRecordReader& records, std::uint64_t size);
    std::uint64_t FileSize() const { return m_fileSize; }

private:
    // The bytes Read would still give.
    std::uint64_t Left() const;
    // Read's step, or Skip's with `into` null.
    std::uint64_t Advance(TarRecordReader& records, char* into, std::uint64_t size, bool& failed);

    SparseMap m_map;
    std::size_t m_piece = 0;
    // Where in the file the next byte is, where its last record ends, and the stored padding left once the
    // pieces are read.
    std::uint64_t m_at = 0, m_fileSize = 0, m_end = 0, m_storedLeft = 0;
    bool m_done = false;
};

class SparseTarExpansion : public wxInputStream {
public:
    explicit SparseTarExpansion(wxInputStream& source) : m_records(source) {}
    // Seekable only forward within a member's data (see OnSysSeek), which is how a tar reader passes a member.
    bool IsSeekable() const override { return true; }
    // True when the source stopped at damage (a bad record, a map that does not fit its data, an early end).
    bool Damaged() const { return m_damaged; }

protected:
    size_t OnSysRead(void* buffer, size_t size) override;
    wxFileOffset OnSysTell() const override { return static_cast<wxFileOffset>(m_produced); }
    wxFileOffset OnSysSeek(wxFileOffset pos, wxSeekMode mode) override;

private:
    bool StartMember();
    size_t Fail();

    TarRecordReader m_records;
    std::string m_pending; // header bytes not yet read
    std::size_t m_pendingAt = 0;
    std::uint64_t m_plainLeft = 0; // data bytes of a plain member still to pass through
    bool m_inSparse = false;
    SparseMemberData m_sparse;
    bool m_ended = false, m_damaged = false;
    std::uint64_t m_produced = 0;
};

} // namespace vd_archive
