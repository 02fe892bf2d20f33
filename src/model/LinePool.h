// Block storage for the line items and line texts of an in-memory table: one allocation per block, not per line.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "model/LineTableItem.h"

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
            if (m_blocks.empty() || m_used == kBlockItems) {
                // Raw storage: each item is constructed once, when it is handed out.
                m_blocks.emplace_back(static_cast<LineTableItem*>(::operator new(sizeof(LineTableItem) * kBlockItems)));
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
    }

private:
    // Big enough that a million-line file takes a few hundred allocations.
    static constexpr std::size_t kBlockItems = 4096;
    // Items are plain data, so releasing a block needs no destructor calls.
    struct RawDelete {
        void operator()(LineTableItem* p) const { ::operator delete(p); }
    };
    std::vector<std::unique_ptr<LineTableItem, RawDelete>> m_blocks;
    std::vector<LineTableItem*> m_free;
    std::size_t m_used = kBlockItems;
};

// Line texts packed one after another, each followed by a zero byte. A text being built grows at the
// end of the current block and moves to a new block when it no longer fits.
class TextArena {
public:
    // Starts a new text.
    void Begin() { m_start = m_pos; }
    void Append(const char* data, std::size_t n)
    {
        if (m_pos + n + 1 > m_end)
            Grow(n + 1);
        std::memcpy(m_pos, data, n);
        m_pos += n;
    }
    void Push(char c)
    {
        if (m_pos + 2 > m_end)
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
        if (m_pos + 1 > m_end)
            Grow(1);
        *m_pos++ = 0;
        char* text = m_start;
        m_start = m_pos;
        return text;
    }
    // Whether the text lives in one of the arena's blocks (and must not be freed on its own).
    bool Owns(const char* p) const
    {
        for (const Block& b : m_blocks)
            if (p >= b.data.get() && p < b.data.get() + b.size)
                return true;
        return false;
    }
    void Clear()
    {
        m_blocks.clear();
        m_start = m_pos = m_end = nullptr;
        m_nextSize = kFirstBlock;
    }

private:
    struct Block {
        std::unique_ptr<char[]> data;
        std::size_t size;
    };
    // Blocks start small for small files and double up to a cap, so waste stays a small share.
    static constexpr std::size_t kFirstBlock = 64 * 1024;
    static constexpr std::size_t kMaxBlock = 32 * 1024 * 1024;

    void Grow(std::size_t need)
    {
        const std::size_t partial = Size();
        std::size_t size = m_nextSize;
        while (size < partial + need)
            size *= 2;
        m_nextSize = std::min(kMaxBlock, m_nextSize * 2);
        Block b{std::unique_ptr<char[]>(new char[size]), size};
        if (partial)
            std::memcpy(b.data.get(), m_start, partial);
        m_start = b.data.get();
        m_pos = m_start + partial;
        m_end = m_start + size;
        m_blocks.push_back(std::move(b));
    }

    std::vector<Block> m_blocks;
    char* m_start = nullptr;
    char* m_pos = nullptr;
    char* m_end = nullptr;
    std::size_t m_nextSize = kFirstBlock;
};
