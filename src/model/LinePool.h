// Block storage for the line items and line texts of an in-memory table: one allocation per block, not per line.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include "model/LineTableItem.h"

// Storage blocks of the line tables. Blocks of a huge page or more are aligned to it and marked for huge
// pages: a million-line table then costs a few hundred page faults instead of tens of thousands.
struct LineBlockMemory {
    static constexpr std::size_t kHugePage = 2 * 1024 * 1024;
    // The bytes of the whole huge pages `bytes` takes.
    static std::size_t WholeHugePages(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }
    static void* Allocate(std::size_t bytes)
    {
        if (bytes < kHugePage)
            return std::malloc(bytes);
        const std::size_t rounded = WholeHugePages(bytes);
        void* p = std::aligned_alloc(kHugePage, rounded);
        if (p)
            ::madvise(p, rounded, MADV_HUGEPAGE);
        return p;
    }
    struct Free {
        void operator()(void* p) const { std::free(p); }
    };
};

// Line items carved from fixed blocks; freed items are kept for reuse.
class LineItemPool {
public:
    LineTableItem* New()
    {
        LineTableItem* item;
        if (!m_free.empty()) {
            item = m_free.back();
            m_free.pop_back();
        } else {
            if (m_blocks.empty() || m_used == m_blockItems) {
                // Raw storage: each item is constructed once, when it is handed out.
                if (!m_blocks.empty())
                    m_blockItems = std::min(kMaxBlockItems, m_blockItems * 2);
                // A block of a huge page or more takes whole huge pages and as many items as fit them. Its
                // size is asked for whole: one item short of a page, it would be a plain block of small pages.
                std::size_t bytes = sizeof(LineTableItem) * m_blockItems;
                if (bytes >= LineBlockMemory::kHugePage) {
                    bytes = LineBlockMemory::WholeHugePages(bytes);
                    m_blockItems = bytes / sizeof(LineTableItem);
                }
                void* raw = LineBlockMemory::Allocate(bytes);
                if (!raw)
                    throw std::bad_alloc();
                m_blocks.emplace_back(static_cast<LineTableItem*>(raw));
                m_used = 0;
            }
            item = m_blocks.back().get() + m_used++;
        }
        return new (item) LineTableItem();
    }
    void Free(LineTableItem* item) { m_free.push_back(item); }
    void Clear()
    {
        m_blocks.clear();
        m_free.clear();
        m_used = 0;
        m_blockItems = kFirstBlockItems;
    }

private:
    // Blocks start small for small files and double up to a few huge pages' worth, so a million-line
    // file takes a few dozen allocations.
    static constexpr std::size_t kFirstBlockItems = 256;
    static constexpr std::size_t kMaxBlockItems = 4 * LineBlockMemory::kHugePage / sizeof(LineTableItem);
    // Items are plain data, so releasing a block needs no destructor calls.
    std::vector<std::unique_ptr<LineTableItem, LineBlockMemory::Free>> m_blocks;
    std::vector<LineTableItem*> m_free;
    std::size_t m_blockItems = kFirstBlockItems;
    std::size_t m_used = 0;
};

// Line texts packed one after another, each followed by a zero byte. A text being built grows at the
// end of the current block and moves to a new block when it no longer fits. Inputs load side by side, each
// into its own arena, while freeing a line asks every arena whether it owns the text: the block list is
// changed and read under a lock; the bytes of a block only by the arena's own loader.
class TextArena {
public:
    // Starts a new text.
    void Begin() { m_start = m_pos; }
    void Append(const char* data, std::size_t n)
    {
        if (Room() < n + 1)
            Grow(n + 1);
        std::memcpy(m_pos, data, n);
        m_pos += n;
    }
    void Push(char c)
    {
        if (Room() < 2)
            Grow(2);
        *m_pos++ = c;
    }
    // Bytes of the text being built so far.
    std::size_t Size() const { return static_cast<std::size_t>(m_pos - m_start); }
    char* Current() const { return m_start; }
    // Drops the last n bytes of the text being built.
    void Drop(std::size_t n) { m_pos -= n; }
    // Closes the text with its zero byte and returns it.
    char* End()
    {
        if (Room() < 1)
            Grow(1);
        *m_pos++ = 0;
        char* text = m_start;
        m_start = m_pos;
        return text;
    }
    // Whether the text lives in one of the arena's blocks (and must not be freed on its own).
    bool Owns(const char* p) const
    {
        std::lock_guard<std::mutex> guard(m_blocksLock);
        for (const Block& b : m_blocks)
            if (p >= b.data.get() && p < b.data.get() + b.size)
                return true;
        return false;
    }
    // The address range of each of the arena's blocks, added to `ranges`.
    void AddBlockRanges(std::vector<std::pair<const char*, const char*>>& ranges) const
    {
        std::lock_guard<std::mutex> guard(m_blocksLock);
        for (const Block& b : m_blocks)
            ranges.emplace_back(b.data.get(), b.data.get() + b.size);
    }
    void Clear()
    {
        std::lock_guard<std::mutex> guard(m_blocksLock);
        m_blocks.clear();
        m_start = m_pos = m_end = nullptr;
        m_nextSize = kFirstBlock;
    }
    // Between texts, when none is kept: the next text starts at the front of the newest block again.
    void Recycle()
    {
        std::lock_guard<std::mutex> guard(m_blocksLock);
        if (m_blocks.empty())
            return;
        if (m_blocks.size() > 1)
            m_blocks.erase(m_blocks.begin(), m_blocks.end() - 1);
        m_start = m_pos = m_blocks.back().data.get();
    }

private:
    struct Block {
        std::unique_ptr<char, LineBlockMemory::Free> data;
        std::size_t size;
    };
    // Blocks start small for small files and double up to a cap, so waste stays a small share.
    static constexpr std::size_t kFirstBlock = 64 * 1024;
    static constexpr std::size_t kMaxBlock = 32 * 1024 * 1024;

    // Bytes left in the current block; a difference, since an empty arena's pointers are null and
    // null plus an offset is undefined.
    std::size_t Room() const { return static_cast<std::size_t>(m_end - m_pos); }

    void Grow(std::size_t need)
    {
        const std::size_t partial = Size();
        std::size_t size = m_nextSize;
        while (size < partial + need)
            size *= 2;
        m_nextSize = std::min(kMaxBlock, m_nextSize * 2);
        char* raw = static_cast<char*>(LineBlockMemory::Allocate(size));
        if (!raw)
            throw std::bad_alloc();
        Block b{std::unique_ptr<char, LineBlockMemory::Free>(raw), size};
        if (partial)
            std::memcpy(b.data.get(), m_start, partial);
        m_start = b.data.get();
        m_pos = m_start + partial;
        m_end = m_start + size;
        std::lock_guard<std::mutex> guard(m_blocksLock);
        m_blocks.push_back(std::move(b));
    }

    mutable std::mutex m_blocksLock;
    std::vector<Block> m_blocks;
    char* m_start = nullptr;
    char* m_pos = nullptr;
    char* m_end = nullptr;
    std::size_t m_nextSize = kFirstBlock;
};

// The blocks of several arenas as they are now, in address order: a whole table asks of each of its million
// texts whether an arena holds it, one search each instead of every arena's lock and list.
class ArenaBlocks {
public:
    template <std::size_t N>
    explicit ArenaBlocks(const TextArena (&arenas)[N])
    {
        for (const TextArena& a : arenas)
            a.AddBlockRanges(m_ranges);
        std::sort(m_ranges.begin(), m_ranges.end());
    }
    bool Owns(const char* p) const
    {
        auto after = std::upper_bound(m_ranges.begin(), m_ranges.end(), p,
                                      [](const char* q, const std::pair<const char*, const char*>& r) {
                                          return std::less<const char*>()(q, r.first);
                                      });
        if (after == m_ranges.begin())
            return false;
        --after;
        return !std::less<const char*>()(p, after->first) && std::less<const char*>()(p, after->second);
    }

private:
    std::vector<std::pair<const char*, const char*>> m_ranges;
};
