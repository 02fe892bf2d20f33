// Records made in blocks of 64 KiB rather than one by one: the tree list makes a row for each row of a large
// folder compare, and the allocator rounds each 64-byte row up to 80. Records are packed at the alignment their
// type needs, not the allocator's 16 bytes: a 40-byte row took 48. A pool makes records of a few kinds, each of
// its own size, in blocks of one kind each (a row shown by two windows is larger than one shown by one, and both
// are named alike). A block is mapped on its own, on its own size, so a record finds its block from its address;
// a block is unmapped once none of its records is live (one with room is kept for each kind, so a row made and
// freed over and over does not map and unmap a block each time).
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <mutex>

class kortaRecordPool {
public:
    static constexpr std::size_t kBlockBytes = 64 * 1024;
    // Blocks are numbered below 2^kNumberBits: a handle takes these bits over those of a record's place.
    static constexpr unsigned kNumberBits = 16;

    // Kinds of records, numbered from 0: few, so that a block's entry in the numbers' table holds its kind in
    // the low bits its alignment leaves clear.
    static constexpr unsigned kMaxKinds = 4;

    // recordBytes up to a few KiB, alignment a power of two up to a few hundred bytes; both are raised to 4
    // bytes at least (a record given back holds the chain of free ones).
    explicit kortaRecordPool(std::size_t recordBytes, std::size_t alignment = alignof(std::max_align_t))
        : kortaRecordPool({recordBytes}, alignment)
    {
    }
    // Records of kind k of kindBytes[k] bytes, smallest first, up to kMaxKinds kinds, all at one alignment.
    kortaRecordPool(std::initializer_list<std::size_t> kindBytes, std::size_t alignment);
    // Every record must have been given back.
    ~kortaRecordPool();
    kortaRecordPool(const kortaRecordPool&) = delete;
    kortaRecordPool& operator=(const kortaRecordPool&) = delete;

    // A record of kind `kind` at the pool's alignment; throws std::bad_alloc when no block can be made.
    void* Take(unsigned kind = 0);
    void Give(void* record) noexcept;
    // The kind a live record was taken as.
    unsigned KindOf(const void* record) const;
    // Blocks held now, for tests.
    std::size_t Blocks() const;
    std::size_t RecordsPerBlock(unsigned kind = 0) const { return m_kinds[kind].perBlock; }

    // A record taken and not given back, named in 32 bits (never 0): half the room of its address where many
    // records are kept by name, as a folder compare's row index keeps two a row.
    std::uint32_t HandleOf(const void* record) const
    {
        // A block starts with its number and its kind's reciprocal (Block::number, Block::placeScale).
        const auto at = reinterpret_cast<std::uintptr_t>(record);
        const std::uintptr_t block = at & ~std::uintptr_t(kBlockBytes - 1);
        const auto* head = reinterpret_cast<const std::uint32_t*>(block);
        const std::uint64_t place = ((at - block - m_offset) * std::uint64_t(head[1])) >> 32;
        return (head[0] << m_slotBits) | std::uint32_t(place);
    }
    // What RecordOf reads, copied once for a loop over many handles: read through the pool, each handle read
    // its fields again after every store the loop made.
    struct Namer {
        const std::uintptr_t* table;
        unsigned slotBits;
        std::size_t offset;
        std::size_t record[kMaxKinds];
        void* operator()(std::uint32_t handle) const
        {
            const std::uintptr_t entry = table[handle >> slotBits];
            return reinterpret_cast<char*>(entry & ~kKindMask) + offset +
                   (handle & ((1u << slotBits) - 1)) * record[entry & kKindMask];
        }
    };
    Namer Names() const
    {
        Namer namer{m_table, m_slotBits, m_offset, {}};
        for (unsigned k = 0; k < kMaxKinds; ++k)
            namer.record[k] = m_kinds[k].record;
        return namer;
    }
    // Tells the handles of live records that name the record at one address, from the address alone: the
    // address may be of a record given back, in a block since unmapped, or of no record of this pool, so
    // neither it nor its block is read. Such an address is named by no handle.
    // The block's kind is read from the numbers' table, which only names blocks mapped now.
    struct Matcher {
        const std::uintptr_t* table;
        unsigned slotBits;
        std::uintptr_t block;
        std::uint32_t place[kMaxKinds]; // past every place when the address is at none of that kind
        bool operator()(std::uint32_t handle) const
        {
            const std::uintptr_t entry = table[handle >> slotBits];
            return (entry & ~kKindMask) == block && (handle & ((1u << slotBits) - 1)) == place[entry & kKindMask];
        }
    };
    Matcher MatcherOf(const void* record) const
    {
        const auto at = reinterpret_cast<std::uintptr_t>(record);
        const std::uintptr_t block = at & ~std::uintptr_t(kBlockBytes - 1);
        const std::uintptr_t offset = at - block - m_offset; // wraps past every place when before the first
        Matcher matcher{m_table, m_slotBits, block, {}};
        for (unsigned k = 0; k < kMaxKinds; ++k) {
            const Kind& kind = m_kinds[k];
            matcher.place[k] = kind.record && offset < kind.perBlock * kind.record && offset % kind.record == 0
                                   ? std::uint32_t(offset / kind.record)
                                   : ~std::uint32_t(0);
        }
        return matcher;
    }
    void* RecordOf(std::uint32_t handle) const
    {
        const std::uintptr_t entry = m_table[handle >> m_slotBits];
        return reinterpret_cast<char*>(entry & ~kKindMask) + m_offset +
               (handle & ((1u << m_slotBits) - 1)) * m_kinds[entry & kKindMask].record;
    }

private:
    static constexpr std::uintptr_t kKindMask = kMaxKinds - 1;
    struct Block;
    struct Kind {
        std::size_t record = 0;
        std::size_t perBlock = 0;
        std::uint32_t placeScale = 0;
        Block* room = nullptr; // its blocks with a record free
    };
    static Block* BlockOf(const void* record)
    {
        return reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(record) & ~std::uintptr_t(kBlockBytes - 1));
    }
    void LinkRoom(Block* b);
    void UnlinkRoom(Block* b);
    char* RecordAt(Block* b, std::size_t i) const;
    // Gives a new block a number, false when none is left; a block given back frees its own.
    bool Number(Block* b);
    void Unnumber(Block* b);

    Kind m_kinds[kMaxKinds];
    unsigned m_kindCount = 0;
    std::size_t m_offset;
    // A handle is the block's number over the record's place in it, as many place bits for every kind as the
    // smallest needs. The numbers' table is mapped at its full size and only the pages of numbers in use are ever
    // touched; the numbers of blocks given back are reused. A block's entry is its address and its kind.
    unsigned m_slotBits;
    std::uintptr_t* m_table = nullptr;
    std::uint32_t m_numbered = 0;
    std::uint32_t m_freeNumber = 0; // a chain through the table's unused slots
    mutable std::mutex m_lock;
    // Every block.
    Block* m_all = nullptr;
    std::size_t m_blocks = 0;
};
