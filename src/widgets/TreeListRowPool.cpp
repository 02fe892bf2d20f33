// The record pool: blocks on their own alignment, each with its free records chained through themselves.
#include "widgets/TreeListRowPool.h"

#include "foundation/system/AlignedMapping.h"

#include <sys/mman.h>

#include <cstddef>
#include <cstring>

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define VD_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VD_POOL_ASAN 1
#endif
#endif
#ifdef VD_POOL_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace {

// A record given back is out of bounds to the address checker until it is taken again, as a freed one is.
void Poison([[maybe_unused]] void* p, [[maybe_unused]] std::size_t n)
{
#ifdef VD_POOL_ASAN
    ASAN_POISON_MEMORY_REGION(p, n);
#endif
}

void Unpoison([[maybe_unused]] void* p, [[maybe_unused]] std::size_t n)
{
#ifdef VD_POOL_ASAN
    ASAN_UNPOISON_MEMORY_REGION(p, n);
#endif
}

constexpr std::size_t kAlign = alignof(std::max_align_t);
// A record given back holds the next one's place in its first bytes.
constexpr std::size_t kChainBytes = sizeof(std::uint32_t);

std::size_t RoundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

void UnmapBlock(void* block, std::size_t bytes) { munmap(block, bytes); }

} // namespace

struct kortaRecordPool::Block {
    std::uint32_t number; // in the handles of its records; first, where HandleOf reads it
    std::uint32_t placeScale; // its kind's; second, where HandleOf reads it
    std::uint32_t kind;
    // Records given back, chained through their first 4 bytes by place + 1 (0 ends the chain): a place fits
    // records too small or too loosely aligned to hold an address.
    std::uint32_t freed;
    Block* prevAll;
    Block* nextAll;
    Block* prevRoom;
    Block* nextRoom;
    std::uint32_t live;   // records taken and not given back
    std::uint32_t fresh;  // records never taken yet start here
    bool hasRoom;         // on the list of blocks with room
};

namespace {

// Block numbers up to this many: 4 GiB of records.
constexpr std::uint32_t kNumbers = 1u << kortaRecordPool::kNumberBits;

unsigned BitsFor(std::size_t places)
{
    unsigned bits = 1;
    while ((std::size_t(1) << bits) < places)
        ++bits;
    return bits;
}

} // namespace

kortaRecordPool::kortaRecordPool(std::initializer_list<std::size_t> kindBytes, std::size_t alignment)
    // The first record as aligned as every other: they follow it a whole record apart.
    : m_offset(RoundUp(sizeof(Block), alignment < kAlign ? kAlign : alignment))
{
    static_assert(offsetof(Block, number) == 0 && offsetof(Block, placeScale) == sizeof(std::uint32_t),
                  "HandleOf reads a block's number and scale at its start");
    for (const std::size_t bytes : kindBytes) {
        if (m_kindCount == kMaxKinds)
            break;
        Kind& kind = m_kinds[m_kindCount++];
        kind.record = RoundUp(bytes < kChainBytes ? kChainBytes : bytes, alignment < kChainBytes ? kChainBytes : alignment);
        kind.perBlock = (kBlockBytes - m_offset) / kind.record;
        // A fill names every row it makes: a division each was the cost of the naming. Offsets in a block are
        // below 2^16, for which the rounded-up reciprocal gives the exact quotient.
        kind.placeScale = std::uint32_t(((std::uint64_t(1) << 32) + kind.record - 1) / kind.record);
    }
    std::size_t most = 1;
    for (unsigned k = 0; k < m_kindCount; ++k)
        most = m_kinds[k].perBlock > most ? m_kinds[k].perBlock : most;
    m_slotBits = BitsFor(most);
}

unsigned kortaRecordPool::KindOf(const void* record) const
{
    return BlockOf(record)->kind;
}

kortaRecordPool::~kortaRecordPool()
{
    while (Block* b = m_all) {
        m_all = b->nextAll;
        Unpoison(b, kBlockBytes);
        UnmapBlock(b, kBlockBytes);
    }
    if (m_table)
        munmap(m_table, kNumbers * sizeof(std::uintptr_t));
}

bool kortaRecordPool::Number(Block* b)
{
    if (!m_table) {
        void* table = mmap(nullptr, kNumbers * sizeof(std::uintptr_t), PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (table == MAP_FAILED)
            return false;
        m_table = static_cast<std::uintptr_t*>(table);
    }
    std::uint32_t number = m_freeNumber;
    if (number) {
        m_freeNumber = std::uint32_t(m_table[number] >> 1);
    } else {
        // Number 0 is no record's, and a number must leave the handle's place bits whole.
        if (m_numbered + 1 >= kNumbers || ((m_numbered + 1ull) << m_slotBits) > 0xFFFFFFFFull)
            return false;
        number = ++m_numbered;
    }
    m_table[number] = reinterpret_cast<std::uintptr_t>(b) | b->kind;
    b->number = number;
    return true;
}

void kortaRecordPool::Unnumber(Block* b)
{
    // A free slot holds the next free number, marked by its lowest bit (a block's address is aligned).
    m_table[b->number] = (std::uintptr_t(m_freeNumber) << 1) | 1u;
    m_freeNumber = b->number;
}

char* kortaRecordPool::RecordAt(Block* b, std::size_t i) const
{
    return reinterpret_cast<char*>(b) + m_offset + i * m_kinds[b->kind].record;
}

void kortaRecordPool::LinkRoom(Block* b)
{
    Block*& room = m_kinds[b->kind].room;
    b->prevRoom = nullptr;
    b->nextRoom = room;
    if (room)
        room->prevRoom = b;
    room = b;
    b->hasRoom = true;
}

void kortaRecordPool::UnlinkRoom(Block* b)
{
    (b->prevRoom ? b->prevRoom->nextRoom : m_kinds[b->kind].room) = b->nextRoom;
    if (b->nextRoom)
        b->nextRoom->prevRoom = b->prevRoom;
    b->prevRoom = b->nextRoom = nullptr;
    b->hasRoom = false;
}

void* kortaRecordPool::Take(unsigned kindNumber)
{
    std::lock_guard<std::mutex> lock(m_lock);
    Kind& kind = m_kinds[kindNumber];
    Block* b = kind.room;
    if (!b) {
        b = static_cast<Block*>(vd::MapAligned(kBlockBytes, kBlockBytes));
        if (!b)
            throw std::bad_alloc();
        // A pool past its first block is making many records: its pages are made in one call rather than
        // taken one fault at a time as its records are first written. The first block of a small tree stays
        // as it is touched. Where the system cannot (or its headers predate the call), the faults make them.
#ifdef MADV_POPULATE_WRITE
        if (m_blocks > 0)
            madvise(b, kBlockBytes, MADV_POPULATE_WRITE);
#endif
        *b = Block{0, kind.placeScale, kindNumber, 0, nullptr, m_all, nullptr, nullptr, 0, 0, false};
        if (!Number(b)) {
            UnmapBlock(b, kBlockBytes);
            throw std::bad_alloc();
        }
        if (m_all)
            m_all->prevAll = b;
        m_all = b;
        ++m_blocks;
        Poison(RecordAt(b, 0), kind.perBlock * kind.record);
        LinkRoom(b);
    }
    void* record;
    if (b->freed) {
        record = RecordAt(b, b->freed - 1);
        Unpoison(record, kind.record);
        std::memcpy(&b->freed, record, kChainBytes);
    } else {
        record = RecordAt(b, b->fresh++);
        Unpoison(record, kind.record);
    }
    ++b->live;
    if (!b->freed && b->fresh == kind.perBlock)
        UnlinkRoom(b);
    return record;
}

void kortaRecordPool::Give(void* record) noexcept
{
    if (!record)
        return;
    std::lock_guard<std::mutex> lock(m_lock);
    Block* b = BlockOf(record);
    const Kind& kind = m_kinds[b->kind];
    std::memcpy(record, &b->freed, kChainBytes);
    b->freed = (HandleOf(record) & ((1u << m_slotBits) - 1)) + 1;
    Poison(record, kind.record);
    if (!b->hasRoom)
        LinkRoom(b);
    if (--b->live > 0 || (kind.room == b && !b->nextRoom))
        return;
    UnlinkRoom(b);
    (b->prevAll ? b->prevAll->nextAll : m_all) = b->nextAll;
    if (b->nextAll)
        b->nextAll->prevAll = b->prevAll;
    --m_blocks;
    Unnumber(b);
    Unpoison(b, kBlockBytes);
    UnmapBlock(b, kBlockBytes);
}

std::size_t kortaRecordPool::Blocks() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_blocks;
}
