// The strip sweep of the comparer family. Position lists are held per symbol in one array (grouped by
// symbol) with two cursors each; link records of every level live in one arena chained by index.
#include "engines/LcsSweep.h"

#include <algorithm>
#include <new>

namespace vd::lcs {
namespace {

constexpr std::int32_t kNone = -1;

// The ascending positions of every symbol in one sequence, with the start and the consuming cursor.
class PositionLists {
public:
    template <class Sym>
    void Build(const Sym* s, std::int32_t len, std::uint32_t alphabet)
    {
        m_len = len;
        m_begin.assign(alphabet + 1, 0);
        for (std::int32_t p = 1; p <= len; ++p)
            ++m_begin[s[p] + 1];
        for (std::uint32_t c = 0; c < alphabet; ++c)
            m_begin[c + 1] += m_begin[c];
        m_pos.resize(static_cast<std::size_t>(len));
        std::vector<std::int32_t> fill(m_begin.begin(), m_begin.end() - 1);
        for (std::int32_t p = 1; p <= len; ++p)
            m_pos[static_cast<std::size_t>(fill[s[p]]++)] = p;
        m_start.assign(m_begin.begin(), m_begin.end() - 1);
        m_consume = m_start;
    }
    void Release()
    {
        std::vector<std::int32_t>().swap(m_pos);
        std::vector<std::int32_t>().swap(m_begin);
        std::vector<std::int32_t>().swap(m_start);
        std::vector<std::int32_t>().swap(m_consume);
    }
    // The next position >= j of symbol c through the start cursor; len + 1 when none (cursors stay).
    std::int32_t ClosestFromStart(std::uint32_t c, std::int64_t j)
    {
        if (j >= static_cast<std::int64_t>(m_len) + 1)
            return m_len + 1;
        const std::int32_t at = Find(m_start[c], c, j);
        if (at == kNone)
            return m_len + 1;
        m_start[c] = at;
        m_consume[c] = at + 1;
        return m_pos[static_cast<std::size_t>(at)];
    }
    // The same through the consuming cursor of the current strip.
    std::int32_t ClosestConsuming(std::uint32_t c, std::int64_t j)
    {
        if (j >= static_cast<std::int64_t>(m_len) + 1)
            return m_len + 1;
        const std::int32_t at = Find(m_consume[c], c, j);
        if (at == kNone)
            return m_len + 1;
        m_consume[c] = at + 1;
        return m_pos[static_cast<std::size_t>(at)];
    }

private:
    std::int32_t Find(std::int32_t from, std::uint32_t c, std::int64_t j) const
    {
        const auto first = m_pos.begin() + from;
        const auto last = m_pos.begin() + m_begin[c + 1];
        const auto it = std::lower_bound(first, last, j, [](std::int32_t p, std::int64_t v) { return p < v; });
        return it == last ? kNone : static_cast<std::int32_t>(it - m_pos.begin());
    }

    std::int32_t m_len = 0;
    std::vector<std::int32_t> m_pos;
    std::vector<std::int32_t> m_begin;
    std::vector<std::int32_t> m_start;
    std::vector<std::int32_t> m_consume;
};

struct Link {
    std::int32_t i;
    std::int32_t j;
    std::int32_t next;
};

// The link lists of every level, row strips and column strips apart, in the order recorded.
class LinkLists {
public:
    explicit LinkLists(std::int32_t levels)
        : m_rowFirst(static_cast<std::size_t>(levels) + 1, kNone), m_rowLast(m_rowFirst),
          m_colFirst(m_rowFirst), m_colLast(m_rowFirst)
    {
    }
    void AddRow(std::int32_t i, std::int32_t j, std::int32_t k) { Append(m_rowFirst, m_rowLast, i, j, k); }
    void AddCol(std::int32_t i, std::int32_t j, std::int32_t k) { Append(m_colFirst, m_colLast, i, j, k); }
    std::int32_t RowFirst(std::int32_t k) const { return m_rowFirst[static_cast<std::size_t>(k)]; }
    std::int32_t ColFirst(std::int32_t k) const { return m_colFirst[static_cast<std::size_t>(k)]; }
    const Link& At(std::int32_t n) const { return m_links[static_cast<std::size_t>(n)]; }
    std::int64_t Count() const { return static_cast<std::int64_t>(m_links.size()); }
    // The first node of a list, from `node` on, with i < i0 and j < j0; kNone when there is none.
    std::int32_t Closest(std::int32_t node, std::int32_t i0, std::int32_t j0) const
    {
        for (; node != kNone; node = At(node).next)
            if (At(node).i < i0 && At(node).j < j0)
                return node;
        return kNone;
    }

private:
    void Append(std::vector<std::int32_t>& first, std::vector<std::int32_t>& last, std::int32_t i, std::int32_t j,
                std::int32_t k)
    {
        const auto n = static_cast<std::int32_t>(m_links.size());
        m_links.push_back({i, j, kNone});
        auto& tail = last[static_cast<std::size_t>(k)];
        if (tail == kNone)
            first[static_cast<std::size_t>(k)] = n;
        else
            m_links[static_cast<std::size_t>(tail)].next = n;
        tail = n;
    }

    std::vector<Link> m_links;
    std::vector<std::int32_t> m_rowFirst, m_rowLast, m_colFirst, m_colLast;
};

template <class Sym>
Outcome Run(const Sym* a, std::int32_t m, const Sym* b, std::int32_t n, std::uint32_t alphabet,
            std::vector<Pair>& pairs, const StepFn& sweepStep, const StepFn& readStep, std::int64_t* links)
{
    pairs.clear();
    if (m <= 0 || n <= 0)
        return Outcome::Done;
    // Both sequences are addressed from 1.
    --a;
    --b;
    PositionLists listA, listB;
    listA.Build(a, m, alphabet);
    listB.Build(b, n, alphabet);
    std::vector<std::int32_t> rowKK(static_cast<std::size_t>(m) + 2, n + 1), colKK(rowKK.size(), m + 1);
    rowKK[0] = colKK[0] = 0;
    LinkLists lists(m + 1);
    std::int32_t maxK = 0;
    std::int32_t low = 1;

    for (std::int32_t i = 1; i <= m; ++i) {
        if (sweepStep && !sweepStep(i))
            return Outcome::Stopped;
        const std::uint32_t aL = a[i];
        const std::uint32_t bL = i <= n ? static_cast<std::uint32_t>(b[i]) : 0;
        // Row strip: row i from column i on.
        std::int64_t j;
        if (colKK[static_cast<std::size_t>(low)] == i) {
            j = listB.ClosestFromStart(aL, static_cast<std::int64_t>(rowKK[static_cast<std::size_t>(low)]) + 1);
            ++low;
        } else {
            j = listB.ClosestFromStart(aL, i);
        }
        for (std::int32_t k = low; j != n + 1 && k <= m; ++k) {
            const std::int32_t v = rowKK[static_cast<std::size_t>(k)];
            if (j < v) {
                rowKK[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(j);
                lists.AddRow(i, static_cast<std::int32_t>(j), k);
                maxK = std::max(maxK, k);
                j = listB.ClosestConsuming(aL, static_cast<std::int64_t>(v) + 1);
            } else if (j == v) {
                j = listB.ClosestConsuming(aL, j + 1);
            }
        }
        // Column strip: column i from row i + 1 down.
        std::int64_t x;
        if (rowKK[static_cast<std::size_t>(low)] == i) {
            x = listA.ClosestFromStart(bL, static_cast<std::int64_t>(colKK[static_cast<std::size_t>(low)]) + 1);
            ++low;
        } else {
            x = listA.ClosestFromStart(bL, static_cast<std::int64_t>(i) + 1);
        }
        for (std::int32_t k = low; x != m + 1 && k <= m; ++k) {
            const std::int32_t v = colKK[static_cast<std::size_t>(k)];
            if (x < v) {
                colKK[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(x);
                lists.AddCol(static_cast<std::int32_t>(x), i, k);
                maxK = std::max(maxK, k);
                x = listA.ClosestConsuming(bL, static_cast<std::int64_t>(v) + 1);
            } else if (x == v) {
                x = listA.ClosestConsuming(bL, x + 1);
            }
        }
    }
    listA.Release();
    listB.Release();
    if (links)
        *links = lists.Count();
    if (maxK == 0)
        return Outcome::Done;

    std::int32_t node = lists.ColFirst(maxK) != kNone ? lists.ColFirst(maxK) : lists.RowFirst(maxK);
    std::vector<Pair> out(static_cast<std::size_t>(maxK));
    out[static_cast<std::size_t>(maxK) - 1] = {lists.At(node).i, lists.At(node).j};
    for (std::int32_t c = maxK - 1, d = 0; c >= 1; --c, ++d) {
        if (readStep && !readStep(d))
            return Outcome::Stopped;
        const Pair last = out[static_cast<std::size_t>(c)];
        std::int32_t pick = lists.Closest(lists.ColFirst(c), last.i, last.j);
        if (pick == kNone)
            pick = lists.Closest(lists.RowFirst(c), last.i, last.j);
        if (pick == kNone)
            break; // the reading ends: the lower levels stay zero
        out[static_cast<std::size_t>(c) - 1] = {lists.At(pick).i, lists.At(pick).j};
    }
    pairs = std::move(out);
    return Outcome::Done;
}

} // namespace

template <class Sym>
Outcome Subsequence(const Sym* a, std::int32_t m, const Sym* b, std::int32_t n, std::uint32_t alphabet,
                    std::vector<Pair>& pairs, const StepFn& sweepStep, const StepFn& readStep, std::int64_t* links)
{
    try {
        return Run(a, m, b, n, alphabet, pairs, sweepStep, readStep, links);
    } catch (const std::bad_alloc&) {
        pairs.clear();
        return Outcome::OutOfMemory;
    } catch (const std::length_error&) {
        pairs.clear();
        return Outcome::OutOfMemory;
    }
}

template Outcome Subsequence<std::uint8_t>(const std::uint8_t*, std::int32_t, const std::uint8_t*, std::int32_t,
                                           std::uint32_t, std::vector<Pair>&, const StepFn&, const StepFn&,
                                           std::int64_t*);
template Outcome Subsequence<std::uint32_t>(const std::uint32_t*, std::int32_t, const std::uint32_t*, std::int32_t,
                                            std::uint32_t, std::vector<Pair>&, const StepFn&, const StepFn&,
                                            std::int64_t*);

} // namespace vd::lcs
