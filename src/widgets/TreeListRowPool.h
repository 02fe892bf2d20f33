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

    // recordBytes up to a few KiB, alignment a power of two up to a few hundred bytes; both are raised to a
    // pointer's at least (a record given back holds the chain of free ones).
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

private:
    struct Block;
    void LinkRoom(Block* b);
    void UnlinkRoom(Block* b);
    char* RecordAt(Block* b, std::size_t i) const;

    std::size_t m_record;
    std::size_t m_offset;
    std::size_t m_perBlock;
    mutable std::mutex m_lock;
    // Every block, and those of them with a record free.
    Block* m_all = nullptr;
    Block* m_room = nullptr;
    std::size_t m_blocks = 0;
};
