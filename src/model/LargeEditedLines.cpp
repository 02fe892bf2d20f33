// The edited and inserted lines of one pane of the large-file tables.
#include "model/LargeEditedLines.h"

#include <utility>

CLargeEditedLines::Entry* CLargeEditedLines::Find(std::uint64_t key)
{
    auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : &it->second;
}

void CLargeEditedLines::Put(std::uint64_t key, Entry entry) { m_entries[key] = std::move(entry); }

void CLargeEditedLines::InsertRun(std::uint64_t start, std::vector<Entry> entries)
{
    if (entries.empty())
        return;
    // Shift moves only keys above its bound, so start - 1 makes the entry at start move too. Two
    // entries put in at 5 take keys 5 and 6 to 7 and 8.
    Shift(start - 1, static_cast<std::int64_t>(entries.size()));
    std::uint64_t key = start;
    for (Entry& e : entries)
        m_entries.emplace(key++, std::move(e));
}

void CLargeEditedLines::Remove(std::uint64_t key) { m_entries.erase(key); }

void CLargeEditedLines::Shift(std::uint64_t after, std::int64_t delta)
{
    if (delta == 0)
        return;
    // All nodes leave the map before one returns: with delta 1 and keys 5 and 6, the raised 5
    // would otherwise meet the 6 still in place and not be inserted.
    std::vector<std::map<std::uint64_t, Entry>::node_type> moved;
    for (auto it = m_entries.upper_bound(after); it != m_entries.end();)
        moved.push_back(m_entries.extract(it++));
    for (auto& node : moved) {
        node.key() = static_cast<std::uint64_t>(static_cast<std::int64_t>(node.key()) + delta);
        m_entries.insert(std::move(node));
    }
}
