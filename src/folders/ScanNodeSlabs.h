// Scan nodes kept in slabs of their own, each given back to the system once every node in it is freed (kept for
// the listing workers instead while any lists).
#pragma once

#include <cstdint>

struct directory_file_data;

namespace vd {

struct stScanSlab;

// Makes the nodes one listing worker adds; the slab it fills stays open for it until the cursor goes. The
// compare frees nodes as it turns them into rows: in slabs of their own the scan's memory goes back as it is
// consumed, where nodes on the workers' heaps would stay held by heaps no later row is taken from.
class CScanNodeCursor {
public:
    CScanNodeCursor();
    ~CScanNodeCursor();
    CScanNodeCursor(const CScanNodeCursor&) = delete;
    CScanNodeCursor& operator=(const CScanNodeCursor&) = delete;

    // A zeroed node marked as a slab's, or null when no slab can be mapped.
    directory_file_data* NewNode();

private:
    stScanSlab* m_slab = nullptr;
};

// Gives a slab node back (its texts are the caller's to free first).
void ReleaseSlabNode(directory_file_data* node);
// Slabs holding nodes or filled by a cursor, for tests that check a freed tree gives its memory back.
std::uint64_t LiveScanSlabs();
// Slabs mapped and kept for reuse; none once no cursor is left.
std::uint64_t IdleScanSlabs();

} // namespace vd
