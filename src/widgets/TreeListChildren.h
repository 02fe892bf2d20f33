// The children of a tree list row, one pointer wide: most rows of a large tree are files with none, and an
// empty vector cost each of them 24 bytes. The block it points to holds its count and room before the rows.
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

    std::size_t size() const { return m_block ? m_block->count : 0; }
    bool empty() const { return size() == 0; }
    iterator begin() { return m_block ? Items(m_block) : nullptr; }
    iterator end() { return begin() + size(); }
    const_iterator begin() const { return m_block ? Items(m_block) : nullptr; }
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
    std::size_t capacity() const { return m_block ? m_block->room : 0; }

private:
    struct Block {
        std::uint32_t count;
        std::uint32_t room;
    };
    static iterator Items(Block* b) { return reinterpret_cast<iterator>(b + 1); }
    static const_iterator Items(const Block* b) { return reinterpret_cast<const_iterator>(b + 1); }

    Block* m_block = nullptr;
};
