// The edited and inserted lines of one pane of the large-file tables, kept in memory in the order of their
// real line numbers; the swap files keep the lines as they were built.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/LineTableItem.h"

class CLargeEditedLines {
public:
    // One line: its fields as a window item shows them, and its own text (terminator included).
    struct Entry {
        LineTableItem item; // psLine, pNext and pEdited unused
        std::string text;
    };

    Entry* Find(std::uint64_t key);
    // Stores the entry at the key, in place of one that is there; no other key moves.
    void Put(std::uint64_t key, Entry entry);
    // Raises every key from `start` on by the number of entries, then stores them at start, start + 1, ...
    void InsertRun(std::uint64_t start, std::vector<Entry> entries);
    void Remove(std::uint64_t key);
    // Adds delta to every key above `after`; keys it would take below `after` + 1 are the caller's to
    // remove first.
    void Shift(std::uint64_t after, std::int64_t delta);
    void Clear() { m_entries.clear(); }
    bool Empty() const { return m_entries.empty(); }
    std::size_t Size() const { return m_entries.size(); }

private:
    std::map<std::uint64_t, Entry> m_entries;
};
