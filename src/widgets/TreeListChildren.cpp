// The block of a tree list row's children: grown by doubling or to a room asked for, freed when the last child
// goes (the source it held goes back to the word).
#include "widgets/TreeListChildren.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

kortaRecordPool& kortaTreeListChildren::Rows()
{
    static kortaRecordPool* const pool = [] {
        static_assert(kMostFaces <= kortaRecordPool::kMaxKinds);
        auto* made = new kortaRecordPool({RowBytes(1), RowBytes(2), RowBytes(3)}, kRowAlignment);
        s_rows = made;
        return made;
    }();
    return *pool;
}

kortaTreeListChildren::~kortaTreeListChildren()
{
    if (HasBlock())
        std::free(BlockOf());
}

kortaTreeListChildren::iterator kortaTreeListChildren::insert(const_iterator at, value_type item)
{
    const std::size_t index = HasBlock() ? std::size_t(at.m_at - Names(BlockOf())) : 0;
    const std::size_t count = size();
    if (count == capacity())
        reserve(count ? count * 2 : 4);
    Block* block = BlockOf();
    std::uint32_t* names = Names(block);
    // A fill appends every row: nothing moves for it.
    if (index < count)
        std::memmove(names + index + 1, names + index, (count - index) * sizeof(std::uint32_t));
    names[index] = NameOf(item);
    ++block->count;
    return const_iterator(names + index);
}

void kortaTreeListChildren::reserve(std::size_t room)
{
    if (room <= capacity())
        return;
    Block* held = HasBlock() ? BlockOf() : nullptr;
    const void* source = Source();
    auto* grown = static_cast<Block*>(std::realloc(held, sizeof(Block) + room * sizeof(std::uint32_t)));
    if (!grown)
        throw std::bad_alloc();
    if (!held) {
        grown->source = source;
        grown->count = 0;
    }
    grown->room = std::uint32_t(room);
    SetWord(reinterpret_cast<std::uintptr_t>(grown) | kBlockMark);
}

void kortaTreeListChildren::HoldSourceInBlock(const void* source)
{
    auto* block = static_cast<Block*>(std::malloc(sizeof(Block)));
    if (!block)
        throw std::bad_alloc();
    *block = Block{source, 0, 0};
    SetWord(reinterpret_cast<std::uintptr_t>(block) | kBlockMark);
}

kortaTreeListChildren::iterator kortaTreeListChildren::erase(const_iterator at)
{
    Block* block = BlockOf();
    std::uint32_t* names = Names(block);
    const std::size_t index = std::size_t(at.m_at - names);
    const std::size_t count = size();
    std::memmove(names + index, names + index + 1, (count - index - 1) * sizeof(std::uint32_t));
    if (--block->count == 0 && !(reinterpret_cast<std::uintptr_t>(block->source) & kBlockMark)) {
        SetWord(reinterpret_cast<std::uintptr_t>(block->source));
        std::free(block);
        return const_iterator();
    }
    return const_iterator(names + index);
}

std::size_t kortaTreeListChildren::Find(std::uint32_t name) const
{
    const std::size_t count = size();
    if (count == 0)
        return 0;
    const std::uint32_t* names = Names(BlockOf());
    return std::size_t(std::find(names, names + count, name) - names);
}

std::size_t kortaTreeListChildren::IndexOf(const kortaTreeListItem* row) const
{
    const std::size_t count = size();
    if (count == 0 || !row)
        return count;
    const kortaRecordPool::Matcher names = s_rows->MatcherOf(row);
    const std::uint32_t* held = Names(BlockOf());
    return std::size_t(std::find_if(held, held + count, names) - held);
}

void kortaTreeListChildren::SortRows(bool (*less)(void* context, kortaTreeListItem* a, kortaTreeListItem* b),
                                     void* context)
{
    if (size() < 2)
        return;
    std::vector<kortaTreeListItem*> rows(begin(), end());
    std::sort(rows.begin(), rows.end(), [&](kortaTreeListItem* a, kortaTreeListItem* b) { return less(context, a, b); });
    std::uint32_t* names = Names(BlockOf());
    for (std::size_t i = 0; i < rows.size(); ++i)
        names[i] = NameOf(rows[i]);
}
