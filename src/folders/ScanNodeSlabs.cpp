// Slabs of scan nodes: aligned mappings with a count of the nodes in them and their open cursor.
#include "folders/ScanNodeSlabs.h"

#include <sys/mman.h>

#include <atomic>
#include <cstddef>
#include <new>

#include "folders/FolderRecords.h"

namespace vd {

namespace {

// A slab's header sits at its aligned start, so a node finds its slab from its own address. Small enough to go
// back soon after the compare has passed its folders; a tree of ten million entries takes some 14,000 slabs,
// well within the system's count of mappings (nodes beyond it are made without slabs).
constexpr std::size_t kSlabBytes = std::size_t(64) << 10;
std::atomic<std::uint64_t> g_liveSlabs{0};

} // namespace

struct stScanSlab {
    // Nodes in use, and one more while a cursor still fills the slab; whoever takes it to 0 unmaps it.
    std::atomic<std::uint32_t> refs{1};
    std::size_t used = 0; // bytes of nodes handed out after the header
};

namespace {

constexpr std::size_t kFirstNode = (sizeof(stScanSlab) + alignof(directory_file_data) - 1) /
                                   alignof(directory_file_data) * alignof(directory_file_data);

stScanSlab* MapSlab()
{
    // Twice the size, then the unaligned ends given back: mmap aligns to pages only.
    void* raw = ::mmap(nullptr, 2 * kSlabBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kSlabBytes - 1) & ~(kSlabBytes - 1);
    if (aligned > start)
        ::munmap(raw, aligned - start);
    if (const std::uintptr_t tail = start + 2 * kSlabBytes - (aligned + kSlabBytes))
        ::munmap(reinterpret_cast<void*>(aligned + kSlabBytes), tail);
    g_liveSlabs.fetch_add(1, std::memory_order_relaxed);
    return new (reinterpret_cast<void*>(aligned)) stScanSlab;
}

void Drop(stScanSlab* slab)
{
    if (slab->refs.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    slab->~stScanSlab();
    ::munmap(slab, kSlabBytes);
    g_liveSlabs.fetch_sub(1, std::memory_order_relaxed);
}

} // namespace

CScanNodeCursor::~CScanNodeCursor()
{
    if (m_slab)
        Drop(m_slab);
}

directory_file_data* CScanNodeCursor::NewNode()
{
    if (!m_slab || kFirstNode + m_slab->used + sizeof(directory_file_data) > kSlabBytes) {
        stScanSlab* fresh = MapSlab();
        if (!fresh)
            return nullptr;
        if (m_slab)
            Drop(m_slab);
        m_slab = fresh;
    }
    void* at = reinterpret_cast<unsigned char*>(m_slab) + kFirstNode + m_slab->used;
    m_slab->used += sizeof(directory_file_data);
    m_slab->refs.fetch_add(1, std::memory_order_relaxed);
    auto* node = new (at) directory_file_data{};
    node->btInSlab = 1;
    return node;
}

void ReleaseSlabNode(directory_file_data* node)
{
    auto* slab = reinterpret_cast<stScanSlab*>(reinterpret_cast<std::uintptr_t>(node) & ~(kSlabBytes - 1));
    node->~directory_file_data();
    Drop(slab);
}

std::uint64_t LiveScanSlabs() { return g_liveSlabs.load(std::memory_order_relaxed); }

} // namespace vd
