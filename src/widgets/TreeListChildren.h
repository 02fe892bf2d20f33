// The children of a tree list row and the row's source (what its cells are read from), one word for both: most
// rows of a large tree are files with no children, and a word of its own for each cost every row 8 bytes. The
// word is the source itself while the row has no children; otherwise it points to a block that holds the
// source, the count and the room before the rows, marked by its lowest bit (a block is aligned). The block
// holds each child by its 32-bit name in the rows' pool, in half the room of its address.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "widgets/TreeListRowPool.h"

class kortaTreeListItem;

class kortaTreeListChildren {
public:
    using value_type = kortaTreeListItem*;
    using difference_type = std::ptrdiff_t;
    // Children are read through their names: an iterator gives a child by value, and a change goes through
    // insert, erase or Sort.
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using iterator_concept = std::random_access_iterator_tag;
        using value_type = kortaTreeListItem*;
        using difference_type = std::ptrdiff_t;
        using reference = kortaTreeListItem*;
        using pointer = void;
        const_iterator() = default;
        explicit const_iterator(const std::uint32_t* at) : m_at(at) {}
        kortaTreeListItem* operator*() const { return RowOf(*m_at); }
        kortaTreeListItem* operator[](difference_type n) const { return RowOf(m_at[n]); }
        const_iterator& operator++() { ++m_at; return *this; }
        const_iterator operator++(int) { return const_iterator(m_at++); }
        const_iterator& operator--() { --m_at; return *this; }
        const_iterator operator--(int) { return const_iterator(m_at--); }
        const_iterator& operator+=(difference_type n) { m_at += n; return *this; }
        const_iterator& operator-=(difference_type n) { m_at -= n; return *this; }
        friend const_iterator operator+(const_iterator i, difference_type n) { return i += n; }
        friend const_iterator operator+(difference_type n, const_iterator i) { return i += n; }
        friend const_iterator operator-(const_iterator i, difference_type n) { return i -= n; }
        friend difference_type operator-(const_iterator a, const_iterator b) { return a.m_at - b.m_at; }
        friend bool operator==(const_iterator a, const_iterator b) { return a.m_at == b.m_at; }
        friend auto operator<=>(const_iterator a, const_iterator b) { return a.m_at <=> b.m_at; }

    private:
        friend class kortaTreeListChildren;
        const std::uint32_t* m_at = nullptr;
    };
    using iterator = const_iterator;
    using reverse_iterator = std::reverse_iterator<const_iterator>;
    using const_reverse_iterator = reverse_iterator;

    // The records every row is made in, and so every child comes from; one pool for all, made on first use and
    // never destroyed (a row may be freed after the program's statics are). A second pool would rename every
    // child held, so there is none to name.
    static constexpr std::size_t kRowBytes = 20;
    static constexpr std::size_t kRowAlignment = 4;
    // A row shown by more than one window holds a face for each (kortaTreeListFace) beyond the first, of this
    // many bytes, and is made as the pool's kind of its number of faces less one.
    static constexpr std::size_t kFaceBytes = 8;
    static constexpr unsigned kMostFaces = 3;
    static constexpr std::size_t RowBytes(unsigned faces) { return kRowBytes + (faces - 1) * kFaceBytes; }
    static kortaRecordPool& Rows();
    // A row's name fits in this many bits (the block's number over the row's place in its block), so that a
    // holder of two names may keep a few bits of its own beside them.
    static constexpr unsigned kNameBits = 28;
    static_assert(kortaRecordPool::kBlockBytes / kRowBytes <= (std::size_t(1) << (kNameBits - kortaRecordPool::kNumberBits)));
    // A live row of that pool by its name, and the name of such a row (kortaRecordPool::HandleOf).
    static kortaTreeListItem* RowOf(std::uint32_t name) { return static_cast<kortaTreeListItem*>(s_rows->RecordOf(name)); }
    static std::uint32_t NameOf(const kortaTreeListItem* row) { return s_rows->HandleOf(row); }

    kortaTreeListChildren() = default;
    ~kortaTreeListChildren();
    kortaTreeListChildren(const kortaTreeListChildren&) = delete;
    kortaTreeListChildren& operator=(const kortaTreeListChildren&) = delete;

    std::size_t size() const { return HasBlock() ? BlockOf()->count : 0; }
    bool empty() const { return size() == 0; }
    const_iterator begin() const { return const_iterator(HasBlock() ? Names(BlockOf()) : nullptr); }
    const_iterator end() const { return begin() + difference_type(size()); }
    reverse_iterator rbegin() const { return reverse_iterator(end()); }
    reverse_iterator rend() const { return reverse_iterator(begin()); }
    value_type operator[](std::size_t i) const { return begin()[difference_type(i)]; }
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
    // The place of a child held here, or size() when `row` is none: null, freed (its block may be gone), or
    // never of the pool. Told from the row's address, which is not read.
    std::size_t IndexOf(const kortaTreeListItem* row) const;
    // The place of the child of that name, or size(): a row freed since its name was read is still found by it.
    std::size_t Find(std::uint32_t name) const;
    // Visits each child in order; the visit must leave these children as they are (it may change theirs).
    template <class Visit>
    void ForEach(Visit visit) const
    {
        if (!HasBlock())
            return;
        Block* block = BlockOf();
        const kortaRecordPool::Namer rowOf = s_rows->Names();
        for (const std::uint32_t *name = Names(block), *end = name + block->count; name != end; ++name)
            visit(static_cast<kortaTreeListItem*>(rowOf(*name)));
    }
    // Puts the children in the order of `less` (a strict weak order of rows), as std::sort does.
    template <class Less>
    void Sort(Less less);

    const void* Source() const
    {
        return HasBlock() ? BlockOf()->source : reinterpret_cast<const void*>(Word());
    }
    void SetSource(const void* source)
    {
        if (HasBlock())
            BlockOf()->source = source;
        else if (reinterpret_cast<std::uintptr_t>(source) & kBlockMark)
            HoldSourceInBlock(source);
        else
            SetWord(reinterpret_cast<std::uintptr_t>(source));
    }

private:
    struct Block {
        const void* source;
        std::uint32_t count;
        std::uint32_t room;
    };
    static constexpr std::uintptr_t kBlockMark = 1;
    bool HasBlock() const { return Word() & kBlockMark; }
    Block* BlockOf() const { return reinterpret_cast<Block*>(Word() & ~kBlockMark); }
    std::uintptr_t Word() const
    {
        std::uintptr_t word;
        std::memcpy(&word, m_word, sizeof word);
        return word;
    }
    void SetWord(std::uintptr_t word) { std::memcpy(m_word, &word, sizeof word); }
    // A source whose lowest bit is set cannot stand in the word: it goes to a block of no room.
    void HoldSourceInBlock(const void* source);
    static std::uint32_t* Names(Block* b) { return reinterpret_cast<std::uint32_t*>(b + 1); }
    // Sorts the rows themselves and names them again in their new order.
    void SortRows(bool (*less)(void* context, kortaTreeListItem* a, kortaTreeListItem* b), void* context);

    // Rows(), read inline by the names' hot paths; set when it is made, before any row is.
    static inline const kortaRecordPool* s_rows = nullptr;
    // Held as 4-byte halves, so that a row holding it needs no more than 4-byte alignment and packs without a
    // pad to 8: a large tree holds two rows a result row.
    std::uint32_t m_word[sizeof(std::uintptr_t) / sizeof(std::uint32_t)] = {};
};

template <class Less>
void kortaTreeListChildren::Sort(Less less)
{
    SortRows([](void* context, kortaTreeListItem* a, kortaTreeListItem* b) { return (*static_cast<Less*>(context))(a, b); },
             &less);
}
