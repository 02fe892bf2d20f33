// The block of a tree list row's children: grown by doubling or to a room asked for, freed when the last child
// goes.
#include "widgets/TreeListChildren.h"

#include <cstdlib>
#include <cstring>
#include <new>

kortaTreeListChildren::~kortaTreeListChildren() { std::free(m_block); }

kortaTreeListChildren::iterator kortaTreeListChildren::insert(const_iterator at, value_type item)
{
    const std::size_t index = m_block ? std::size_t(at - Items(m_block)) : 0;
    const std::size_t count = size();
    if (count == capacity())
        reserve(count ? count * 2 : 4);
    iterator items = Items(m_block);
    // A fill appends every row: nothing moves for it.
    if (index < count)
        std::memmove(items + index + 1, items + index, (count - index) * sizeof(value_type));
    items[index] = item;
    ++m_block->count;
    return items + index;
}

void kortaTreeListChildren::reserve(std::size_t room)
{
    if (room <= capacity())
        return;
    auto* grown = static_cast<Block*>(std::realloc(m_block, sizeof(Block) + room * sizeof(value_type)));
    if (!grown)
        throw std::bad_alloc();
    if (!m_block)
        grown->count = 0;
    grown->room = std::uint32_t(room);
    m_block = grown;
}

kortaTreeListChildren::iterator kortaTreeListChildren::erase(const_iterator at)
{
    iterator items = Items(m_block);
    const std::size_t index = std::size_t(at - items);
    const std::size_t count = size();
    std::memmove(items + index, items + index + 1, (count - index - 1) * sizeof(value_type));
    if (--m_block->count == 0) {
        std::free(m_block);
        m_block = nullptr;
        return nullptr;
    }
    return Items(m_block) + index;
}
