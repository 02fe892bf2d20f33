// The block of a tree list row's children: grown by doubling or to a room asked for, freed when the last child
// goes (the source it held goes back to the word).
#include "widgets/TreeListChildren.h"

#include <cstdlib>
#include <cstring>
#include <new>

kortaTreeListChildren::~kortaTreeListChildren()
{
    if (HasBlock())
        std::free(BlockOf());
}

kortaTreeListChildren::iterator kortaTreeListChildren::insert(const_iterator at, value_type item)
{
    const std::size_t index = HasBlock() ? std::size_t(at - Items(BlockOf())) : 0;
    const std::size_t count = size();
    if (count == capacity())
        reserve(count ? count * 2 : 4);
    Block* block = BlockOf();
    iterator items = Items(block);
    // A fill appends every row: nothing moves for it.
    if (index < count)
        std::memmove(items + index + 1, items + index, (count - index) * sizeof(value_type));
    items[index] = item;
    ++block->count;
    return items + index;
}

void kortaTreeListChildren::reserve(std::size_t room)
{
    if (room <= capacity())
        return;
    Block* held = HasBlock() ? BlockOf() : nullptr;
    const void* source = Source();
    auto* grown = static_cast<Block*>(std::realloc(held, sizeof(Block) + room * sizeof(value_type)));
    if (!grown)
        throw std::bad_alloc();
    if (!held) {
        grown->source = source;
        grown->count = 0;
    }
    grown->room = std::uint32_t(room);
    m_word = reinterpret_cast<std::uintptr_t>(grown) | kBlockMark;
}

void kortaTreeListChildren::HoldSourceInBlock(const void* source)
{
    auto* block = static_cast<Block*>(std::malloc(sizeof(Block)));
    if (!block)
        throw std::bad_alloc();
    *block = Block{source, 0, 0};
    m_word = reinterpret_cast<std::uintptr_t>(block) | kBlockMark;
}

kortaTreeListChildren::iterator kortaTreeListChildren::erase(const_iterator at)
{
    Block* block = BlockOf();
    iterator items = Items(block);
    const std::size_t index = std::size_t(at - items);
    const std::size_t count = size();
    std::memmove(items + index, items + index + 1, (count - index - 1) * sizeof(value_type));
    if (--block->count == 0 && !(reinterpret_cast<std::uintptr_t>(block->source) & kBlockMark)) {
        m_word = reinterpret_cast<std::uintptr_t>(block->source);
        std::free(block);
        return nullptr;
    }
    return items + index;
}
