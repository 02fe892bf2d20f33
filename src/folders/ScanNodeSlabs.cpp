// Slabs of scan nodes: aligned mappings with a count of the nodes in them and their open cursor, and the emptied
// slabs kept for reuse while a listing runs.
#include "folders/ScanNodeSlabs.h"

#include <sys/mman.h>

#include <atomic>
#include <cstddef>
#include <mutex>
#include <new>

#include "foundation/system/AlignedMapping.h"
#include "folders/FolderRecords.h"

namespace vd {

namespace {

// A slab's header sits at its aligned start, so a node finds its slab from its own address. Small enough to go
// back soon after the compare has passed its folders; a tree of ten million entries takes some 14,000 slabs,
// well within the system's count of mappings (nodes beyond it are made without slabs).
constexpr std::size_t kSlabBytes = std::size_t(64) << 10;
// Slabs mapped at once, and emptied slabs kept for the listing workers while any lists: a mapping changed while
// other threads run stops each of them to flush its address cache, and the compare empties a slab about as
// often as the workers fill one.
constexpr std::size_t kSlabsMappedAtOnce = 16;
constexpr std::size_t kIdleSlabsKept = 64;
std::atomic<std::uint64_t> g_liveSlabs{0};

} // namespace

struct stScanSlab {
    // Nodes in use, and one more while a cursor still fills the slab; whoever takes it to 0 gives it back.
    std::atomic<std::uint32_t> refs{1};
    std::size_t used = 0; // bytes of nodes handed out after the header
};

namespace {

constexpr std::size_t kFirstNode = (sizeof(stScanSlab) + alignof(directory_file_data) - 1) /
                                   alignof(directory_file_data) * alignof(directory_file_data);

// Slabs mapped and not in use, each no more than its first word: the next one. Kept only while a cursor lives,
// so that a tree freed after its listing holds nothing.
struct IdleSlabs {
    std::mutex lock;
    void* first = nullptr;
    std::size_t count = 0;
    std::size_t cursors = 0;
};

IdleSlabs& Idle()
{
    static IdleSlabs idle;
    return idle;
}

void Push(IdleSlabs& idle, void* slab)
{
    *static_cast<void**>(slab) = idle.first;
    idle.first = slab;
    ++idle.count;
}

stScanSlab* StartSlab(void* at)
{
    g_liveSlabs.fetch_add(1, std::memory_order_relaxed);
    return new (at) stScanSlab;
}

stScanSlab* MapSlab()
{
    IdleSlabs& idle = Idle();
    {
        std::lock_guard<std::mutex> guard(idle.lock);
        if (void* slab = idle.first) {
            idle.first = *static_cast<void**>(slab);
            --idle.count;
            return StartSlab(slab);
        }
    }
    void* run = MapAligned(kSlabsMappedAtOnce * kSlabBytes, kSlabBytes);
    if (!run)
        return nullptr;
    const auto aligned = reinterpret_cast<std::uintptr_t>(run);
    {
        std::lock_guard<std::mutex> guard(idle.lock);
        for (std::size_t k = kSlabsMappedAtOnce - 1; k > 0; --k)
            Push(idle, reinterpret_cast<void*>(aligned + k * kSlabBytes));
    }
    return StartSlab(reinterpret_cast<void*>(aligned));
}

void Drop(stScanSlab* slab)
{
    if (slab->refs.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    slab->~stScanSlab();
    g_liveSlabs.fetch_sub(1, std::memory_order_relaxed);
    IdleSlabs& idle = Idle();
    {
        std::lock_guard<std::mutex> guard(idle.lock);
        if (idle.cursors > 0 && idle.count < kIdleSlabsKept) {
            Push(idle, slab);
            return;
        }
    }
    ::munmap(slab, kSlabBytes);
}

} // namespace

CScanNodeCursor::CScanNodeCursor()
{
    IdleSlabs& idle = Idle();
    std::lock_guard<std::mutex> guard(idle.lock);
    ++idle.cursors;
}

CScanNodeCursor::~CScanNodeCursor()
{
    if (m_slab)
        Drop(m_slab);
    IdleSlabs& idle = Idle();
    void* first = nullptr;
    {
        std::lock_guard<std::mutex> guard(idle.lock);
        if (--idle.cursors == 0) {
            first = idle.first;
            idle.first = nullptr;
            idle.count = 0;
        }
    }
    // The last listing has ended: no one takes the idle slabs any more.
    while (first) {
        void* next = *static_cast<void**>(first);
        ::munmap(first, kSlabBytes);
        first = next;
    }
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

std::uint64_t IdleScanSlabs()
{
    IdleSlabs& idle = Idle();
    std::lock_guard<std::mutex> guard(idle.lock);
    return idle.count;
}

} // namespace vd
