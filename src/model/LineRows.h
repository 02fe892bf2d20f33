// The lines of a line table by number: runs of items that lie one after another in memory, or one pointer a line.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/LineTableItem.h"

// A freshly loaded table's items were handed out one after another from a few large blocks, so its lines are
// told by a run per block: a million-line table then needs a few dozen runs instead of eight megabytes of
// pointers. Edits that move lines turn the table into one pointer a line, as does a list scattered in memory.
class LineRows {
public:
    // Numbers the lines of the list from its head: line 0 is the head, line n the n-th item after it.
    void Build(LineTableItem* head, std::size_t maxLines = static_cast<std::size_t>(-1))
    {
        clear();
        std::size_t n = 0;
        for (LineTableItem* p = head; p && n <= maxLines; p = p->pNext, ++n) {
            if (m_runs.empty() || !Follows(m_runs.back(), n, p))
                m_runs.push_back({n, p});
            if (m_runs.size() > n / kLinesPerRun + kFewRuns) {
                // Scattered: one pointer a line costs less than a run for every few lines.
                Materialize(n);
                for (; p && n <= maxLines; p = p->pNext, ++n)
                    m_lines.push_back(p);
                return;
            }
        }
        m_count = n;
    }

    std::size_t size() const { return m_runs.empty() ? m_lines.size() : m_count; }
    bool empty() const { return size() == 0; }
    LineTableItem* operator[](std::size_t i) const
    {
        if (m_runs.empty())
            return m_lines[i];
        const Run& run = m_runs[RunOf(i)];
        return run.items + (i - run.first);
    }

    // Reads lines one after another (either way) without a search a line: it keeps to the run it read last.
    // For a walk over the rows of a million-line table; the table must not change while it reads.
    class Reader {
    public:
        explicit Reader(const LineRows& rows) : m_rows(rows) {}
        std::size_t size() const { return m_rows.size(); }
        LineTableItem* operator[](std::size_t i)
        {
            const std::vector<Run>& runs = m_rows.m_runs;
            if (runs.empty())
                return m_rows.m_lines[i];
            if (m_run >= runs.size() || i < runs[m_run].first || (m_run + 1 < runs.size() && i >= runs[m_run + 1].first))
                m_run = m_rows.RunOf(i);
            return runs[m_run].items + (i - runs[m_run].first);
        }

    private:
        const LineRows& m_rows;
        std::size_t m_run = static_cast<std::size_t>(-1);
    };
    void clear()
    {
        m_runs.clear();
        m_lines.clear();
        m_count = 0;
    }
    void shrink_to_fit()
    {
        m_runs.shrink_to_fit();
        m_lines.shrink_to_fit();
    }
    // One pointer a line, for edits that change which item a number tells.
    std::vector<LineTableItem*>& Lines()
    {
        if (!m_runs.empty())
            Materialize(m_count);
        return m_lines;
    }
    void Set(std::size_t i, LineTableItem* item) { Lines()[i] = item; }
    // Whether the lines are told by runs (no pointer a line is held).
    bool InRuns() const { return !m_runs.empty(); }

private:
    struct Run {
        std::size_t first;   // the number of the run's first line
        LineTableItem* items; // that line's item; the run's next lines follow it in memory
    };
    // A run is worth keeping while it covers this many lines on average; a few runs are always allowed,
    // for the head and the first small blocks of a pool.
    static constexpr std::size_t kLinesPerRun = 64;
    static constexpr std::size_t kFewRuns = 64;

    // Whether item p, line n, lies where run r's items go on (compared as addresses: p is from any block).
    static bool Follows(const Run& r, std::size_t n, const LineTableItem* p)
    {
        return reinterpret_cast<std::uintptr_t>(p) ==
               reinterpret_cast<std::uintptr_t>(r.items) + (n - r.first) * sizeof(LineTableItem);
    }

    // The last run whose first line is at or before i.
    std::size_t RunOf(std::size_t i) const
    {
        auto run = std::upper_bound(m_runs.begin(), m_runs.end(), i,
                                    [](std::size_t line, const Run& r) { return line < r.first; });
        return static_cast<std::size_t>(run - m_runs.begin()) - 1;
    }

    // The first `count` lines as pointers; the runs go.
    void Materialize(std::size_t count)
    {
        std::vector<LineTableItem*> lines;
        lines.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            lines.push_back((*this)[i]);
        m_runs.clear();
        m_lines = std::move(lines);
        m_count = 0;
    }

    std::vector<Run> m_runs;
    std::vector<LineTableItem*> m_lines;
    std::size_t m_count = 0;
};
