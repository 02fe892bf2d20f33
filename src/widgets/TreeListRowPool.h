// Records of one size made in blocks of 64 KiB rather than one by one: the tree list makes two rows for each row
// of a large folder compare, and the allocator rounds each 64-byte row up to 80. Records are packed at the
// alignment their type needs, not the allocator's 16 bytes: a 40-byte row took 48. A block is mapped on its own,
// on its own size, so a record finds its block from its address; a block is unmapped once none of its records
// is live (one with room is kept, so a row made and freed over and over does not map and unmap a block each
// time).
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>

class kortaRecordPool {
public:
    static constexpr std::size_t kBlockBytes = 64 * 1024;
    // Blocks are numbered below 2^kNumberBits: a handle takes these bits over those of a record's place.
    static constexpr unsigned kNumberBits = 16;

    // recordBytes up to a few KiB, alignment a power of two up to a few hundred bytes; both are raised to 4
    // bytes at least (a record given back holds the chain of free ones).
    explicit kortaRecordPool(std::size_t recordBytes, std::size_t alignment = alignof(std::max_align_t));
    // Every record must have been given back.
    ~kortaRecordPool();
    kortaRecordPool(const kortaRecordPool&) = delete;
    kortaRecordPool& operator=(const kortaRecordPool&) = delete;

    // A record of the pool's size and alignment; throws std::bad_alloc when no block can be made.
    void* Take();
    void Give(void* record) noexcept;
    // Blocks held now, for tests.
    std::size_t Blocks() const;
    std::size_t RecordsPerBlock() const { return m_perBlock; }

    // A record taken and not given back, named in 32 bits (never 0): half the room of its address where many
    // records are kept by name, as a folder compare's row index keeps two a row.
    std::uint32_t HandleOf(const void* record) const
    {
        // A block starts with its number (Block::number).
        const auto at = reinterpret_cast<std::uintptr_t>(record);
        const std::uintptr_t block = at & ~std::uintptr_t(kBlockBytes - 1);
        const std::uint64_t place = ((at - block - m_offset) * std::uint64_t(m_placeScale)) >> 32;
        return (*reinterpret_cast<const std::uint32_t*>(block) << m_slotBits) | std::uint32_t(place);
    }
    // What RecordOf reads, copied once for a loop over many handles: read through the pool, each handle read
    // its fields again after every store the loop made.
    struct Namer {
        const std::uintptr_t* table;
        unsigned slotBits;
        std::size_t offset, record;
        void* operator()(std::uint32_t handle) const
        {
            return reinterpret_cast<char*>(table[handle >> slotBits]) + offset + (handle & ((1u << slotBits) - 1)) * record;
        }
    };
    Namer Names() const { return Namer{m_table, m_slotBits, m_offset, m_record}; }
    // Tells the handles of live records that name the record at one address, from the address alone: the
    // address may be of a record given back, in a block since unmapped, or of no record of this pool, so
    // neither it nor its block is read. Such an address is named by no handle.
    struct Matcher {
        const std::uintptr_t* table;
        unsigned slotBits;
        std::uintptr_t block;
        std::uint32_t place; // past every place when the address is at none
        bool operator()(std::uint32_t handle) const
        {
            return (handle & ((1u << slotBits) - 1)) == place && table[handle >> slotBits] == block;
        }
    };
    Matcher MatcherOf(const void* record) const
    {
        const auto at = reinterpret_cast<std::uintptr_t>(record);
        const std::uintptr_t block = at & ~std::uintptr_t(kBlockBytes - 1);
        const std::uintptr_t offset = at - block - m_offset; // wraps past every place when before the first
        const std::uint32_t place = offset < m_perBlock * m_record && offset % m_record == 0
                                        ? std::uint32_t(offset / m_record)
                                        : ~std::uint32_t(0);
        return Matcher{m_table, m_slotBits, block, place};
    }
    void* RecordOf(std::uint32_t handle) const
    {
        const std::uintptr_t block = m_table[handle >> m_slotBits];
        return reinterpret_cast<char*>(block) + m_offset + (handle & ((1u << m_slotBits) - 1)) * m_record;
    }

private:
    struct Block;
    void LinkRoom(Block* b);
    void UnlinkRoom(Block* b);
    char* RecordAt(Block* b, std::size_t i) const;
    // Gives a new block a number, false when none is left; a block given back frees its own.
    bool Number(Block* b);
    void Unnumber(Block* b);

    std::size_t m_record;
    std::size_t m_offset;
    std::size_t m_perBlock;
    // A handle is the block's number over the record's place in it. The numbers' table is mapped at its full
    // size and only the pages of numbers in use are ever touched; the numbers of blocks given back are reused.
    unsigned m_slotBits;
    std::uint32_t m_placeScale;
    std::uintptr_t* m_table = nullptr;
    std::uint32_t m_numbered = 0;
    std::uint32_t m_freeNumber = 0; // a chain through the table's unused slots
    mutable std::mutex m_lock;
    // Every block, and those of them with a record free.
    Block* m_all = nullptr;
    Block* m_room = nullptr;
    std::size_t m_blocks = 0;
};
