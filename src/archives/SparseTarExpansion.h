// A tar stream with its sparse members (GNU tar's three sparse forms) turned into plain members holding their
// holes as zeros, for the toolkit's tar reader, which knows none of those forms.
#pragma once

#include <cstdint>
#include <string>

#include <wx/stream.h>

#include "archives/TarRecords.h"

namespace vd_archive {

class SparseTarExpansion : public wxInputStream {
public:
    explicit SparseTarExpansion(wxInputStream& source) : m_records(source) {}
    // True when the source stopped at damage (a bad record, a map that does not fit its data, an early end).
    bool Damaged() const { return m_damaged; }

protected:
    size_t OnSysRead(void* buffer, size_t size) override;
    wxFileOffset OnSysTell() const override { return static_cast<wxFileOffset>(m_produced); }

private:
    bool StartMember();
    bool StartSparse(TarRecordMember& member);
    size_t ReadSparse(char* into, size_t size);
    bool SkipStored(std::uint64_t count);
    size_t Fail();

    TarRecordReader m_records;
    std::string m_pending; // header bytes not yet read
    std::size_t m_pendingAt = 0;
    std::uint64_t m_plainLeft = 0; // data bytes of a plain member still to pass through
    // The sparse member being expanded: its map, where in the file the next byte is, and what of its stored
    // data (padding included) remains once the pieces are read.
    bool m_inSparse = false;
    SparseMap m_map;
    std::size_t m_piece = 0;
    std::uint64_t m_at = 0, m_fileSize = 0, m_storedLeft = 0;
    bool m_ended = false, m_damaged = false;
    std::uint64_t m_produced = 0;
};

} // namespace vd_archive
