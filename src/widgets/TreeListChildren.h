// The children of a tree list row and the row's source (what its cells are read from), one word for both: most
// rows of a large tree are files with no children, and a word of its own for each cost every row 8 bytes. The
// word is the source itself while the row has no children; otherwise it points to a block that holds the
// source, the count and the room before the rows, marked by its lowest bit (a block is aligned).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

class kortaTreeListItem;

class kortaTreeListChildren {
public:
    using value_type = kortaTreeListItem*;
    using iterator = kortaTreeListItem**;
    using const_iterator = kortaTreeListItem* const*;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    kortaTreeListChildren() = default;
    ~kortaTreeListChildren();
    kortaTreeListChildren(const kortaTreeListChildren&) = delete;
    kortaTreeListChildren& operator=(const kortaTreeListChildren&) = delete;

    std::size_t size() const { return HasBlock() ? BlockOf()->count : 0; }
    bool empty() const { return size() == 0; }
    iterator begin() { return HasBlock() ? Items(BlockOf()) : nullptr; }
    iterator end() { return begin() + size(); }
    const_iterator begin() const { return HasBlock() ? Items(BlockOf()) : nullptr; }
    const_iterator end() const { return begin() + size(); }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
    value_type& operator[](std::size_t i) { return begin()[i]; }
    value_type operator[](std::size_t i) const { return begin()[i]; }
    value_type front() const { return *begin(); }
    value_type back() const { return end()[-1]; }

    iterator insert(const_iterator at, value_type item);
    void push_back(value_type item) { insert(end(), item); }
    iterator erase(const_iterator at);
    // The last row goes; a row left with none gives its block back.
    void pop_back() { erase(end() - 1); }
    // Room for `room` rows in all, exactly: a caller that knows how many rows come spares the block the slack
    // of doubling and the copies on the way. No less room than the rows held is ever kept.
    void reserve(std::size_t room);
    // The room held, for tests.
    std::size_t capacity() const { return HasBlock() ? BlockOf()->room : 0; }

    const void* Source() const
    {
        return HasBlock() ? BlockOf()->source : reinterpret_cast<const void*>(m_word);
    }
    void SetSource(const void* source)
    {
        if (HasBlock())
            BlockOf()->source = source;
        else if (reinterpret_cast<std::uintptr_t>(source) & kBlockMark)
            HoldSourceInBlock(source);
        else
            m_word = reinterpret_cast<std::uintptr_t>(source);
    }

private:
    struct Block {
        const void* source;
        std::uint32_t count;
        std::uint32_t room;
    };
    static constexpr std::uintptr_t kBlockMark = 1;
    bool HasBlock() const { return m_word & kBlockMark; }
    Block* BlockOf() const { return reinterpret_cast<Block*>(m_word & ~kBlockMark); }
    // A source whose lowest bit is set cannot stand in the word: it goes to a block of no room.
    void HoldSourceInBlock(const void* source);
    static iterator Items(Block* b) { return reinterpret_cast<iterator>(b + 1); }

    std::uintptr_t m_word = 0;
};
