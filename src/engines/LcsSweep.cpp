// The strip sweep of the comparer family.
//
// The sweep records a link whenever a threshold falls, and the read-back asks, level by level, for the
// first link of a level below some bound. A level's thresholds only fall, so that link is where the
// level's threshold first crossed the bound: the read-back needs each level's threshold history, not
// the link lists themselves. Keeping every link costs memory in proportion to the equal-symbol pairs, so
// the sweep keeps the links of one stretch of steps at a time and saves its state where a stretch ends;
// the read-back finds the stretch in which a threshold crossed its bound from the saved states and sweeps
// that stretch again to get the exact link. Levels below `low` never change again, so a saved state
// holds only the levels from `low` to the top level.
#include "engines/LcsSweep.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>

namespace vd::lcs {
namespace {

// The first index in [from, to) whose value is >= j, or `to`; values ascend. Galloping, because the
// sought one is usually close to where the search starts.
inline std::int32_t Gallop(const std::int32_t* pos, std::int32_t from, std::int32_t to, std::int64_t j)
{
    if (from >= to || pos[from] >= j)
        return from;
    std::int32_t lo = from, step = 1; // pos[lo] < j
    while (lo + step < to && pos[lo + step] < j) {
        lo += step;
        step *= 2;
    }
    const std::int32_t hi = std::min(lo + step, to); // pos[hi] >= j, or hi == to
    // The answer lies in (lo, hi]. The halving picks its half by a conditional move instead of a branch:
    // the comparisons are close to coin tosses, and mispredicted branches cost most of a search.
    const std::int32_t* base = pos + lo + 1;
    std::int32_t n = hi - lo - 1;
    if (n == 0)
        return hi;
    while (n > 1) {
        const std::int32_t half = n / 2;
        base = base[half] < j ? base + half : base;
        n -= half;
    }
    return static_cast<std::int32_t>(base - pos) + (*base < j ? 1 : 0);
}

// The ascending positions of every symbol in one sequence, with the start cursor (moves forward only,
// from step to step) and the consuming cursor (within one strip) of each symbol.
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
    const std::vector<std::int32_t>& StartCursors() const { return m_start; }
    void SetStartCursors(const std::vector<std::int32_t>& start) { m_start = start; }

    // The next position >= j of symbol c through the start cursor; len + 1 when none (cursors stay).
    std::int32_t ClosestFromStart(std::uint32_t c, std::int64_t j)
    {
        if (j >= static_cast<std::int64_t>(m_len) + 1)
            return m_len + 1;
        const std::int32_t end = m_begin[c + 1];
        const std::int32_t at = Gallop(m_pos.data(), m_start[c], end, j);
        if (at == end)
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
        const std::int32_t end = m_begin[c + 1];
        const std::int32_t at = Gallop(m_pos.data(), m_consume[c], end, j);
        if (at == end)
            return m_len + 1;
        m_consume[c] = at + 1;
        return m_pos[static_cast<std::size_t>(at)];
    }

private:
    std::int32_t m_len = 0;
    std::vector<std::int32_t> m_pos;
    std::vector<std::int32_t> m_begin;
    std::vector<std::int32_t> m_start;
    std::vector<std::int32_t> m_consume;
};

// The thresholds of every level for one kind of strip. From `low` up they never decrease with the level:
// a strip lowers level k only to a value above the one it left at k - 1 and below the old one at k, and
// levels below `low` are no longer looked at. So the level a candidate settles at is found by galloping.
class Thresholds {
public:
    void Reset(std::int32_t levels, std::int32_t none)
    {
        m_none = none;
        m_kk.assign(static_cast<std::size_t>(levels) + 2, none);
        m_kk[0] = 0;
    }
    std::int32_t operator[](std::int32_t k) const { return m_kk[static_cast<std::size_t>(k)]; }
    void Set(std::int32_t k, std::int32_t v) { m_kk[static_cast<std::size_t>(k)] = v; }
    // The first level from k on (k >= low), at most `last`, whose threshold is >= j; last + 1 when none.
    std::int32_t FirstAtLeast(std::int32_t k, std::int32_t last, std::int64_t j) const
    {
        const std::int32_t end = last + 1;
        return Gallop(m_kk.data(), k, end, j);
    }
    // Levels from..to as they stand; the others of a restored state come from elsewhere.
    void CopyOut(std::int32_t from, std::int32_t to, std::vector<std::int32_t>& out) const
    {
        out.assign(m_kk.begin() + from, m_kk.begin() + to + 1);
    }
    void Restore(const std::vector<std::int32_t>& frozen, std::int32_t low, const std::vector<std::int32_t>& kept,
                 std::int32_t top)
    {
        std::copy(frozen.begin(), frozen.begin() + low, m_kk.begin());
        std::copy(kept.begin(), kept.end(), m_kk.begin() + low);
        std::fill(m_kk.begin() + top + 1, m_kk.end(), m_none);
    }
    const std::vector<std::int32_t>& All() const { return m_kk; }

private:
    std::int32_t m_none = 0;
    std::vector<std::int32_t> m_kk;
};

// The sweep's state where a stretch of steps begins.
struct Saved {
    std::int32_t step = 1;
    std::int32_t low = 1;
    std::int32_t maxK = 0;
    std::vector<std::int32_t> row, col; // levels low..maxK
    std::vector<std::int32_t> startA, startB;
};

template <class Sym>
class Sweep {
public:
    Sweep(const Sym* a, std::int32_t m, const Sym* b, std::int32_t n, std::uint32_t alphabet)
        : m_a(a), m_b(b), m_m(m), m_n(n)
    {
        m_listA.Build(a, m, alphabet);
        m_listB.Build(b, n, alphabet);
        m_row.Reset(m, n + 1);
        m_col.Reset(m, m + 1);
    }

    std::int32_t MaxK() const { return m_maxK; }
    std::int32_t Low() const { return m_low; }
    const Thresholds& Row() const { return m_row; }
    const Thresholds& Col() const { return m_col; }

    // Step i: the row strip (row i from column i on), then the column strip (column i from row i + 1 down).
    // Only levels up to `top` are swept: a level's thresholds depend on the levels below it alone, so those
    // levels come out as in a full step while the ones above are left stale.
    template <class Sink>
    void Step(std::int32_t i, Sink&& sink, std::int32_t top)
    {
        const std::uint32_t aL = m_a[i];
        const std::uint32_t bL = i <= m_n ? static_cast<std::uint32_t>(m_b[i]) : 0;
        const std::int32_t n = m_n;
        std::int64_t j;
        if (m_col[m_low] == i) {
            j = m_listB.ClosestFromStart(aL, static_cast<std::int64_t>(m_row[m_low]) + 1);
            ++m_low;
        } else {
            j = m_listB.ClosestFromStart(aL, i);
        }
        for (std::int32_t k = m_low; j != n + 1; ++k) {
            k = m_row.FirstAtLeast(k, top, j); // thresholds below j leave j as it is
            if (k > top)
                break;
            const std::int32_t v = m_row[k];
            if (j < v) {
                m_row.Set(k, static_cast<std::int32_t>(j));
                sink(Link{k, i, static_cast<std::int32_t>(j)});
                m_maxK = std::max(m_maxK, k);
                j = m_listB.ClosestConsuming(aL, static_cast<std::int64_t>(v) + 1);
            } else {
                j = m_listB.ClosestConsuming(aL, j + 1);
            }
        }
        std::int64_t x;
        if (m_row[m_low] == i) {
            x = m_listA.ClosestFromStart(bL, static_cast<std::int64_t>(m_col[m_low]) + 1);
            ++m_low;
        } else {
            x = m_listA.ClosestFromStart(bL, static_cast<std::int64_t>(i) + 1);
        }
        for (std::int32_t k = m_low; x != m_m + 1; ++k) {
            k = m_col.FirstAtLeast(k, top, x);
            if (k > top)
                break;
            const std::int32_t v = m_col[k];
            if (x < v) {
                m_col.Set(k, static_cast<std::int32_t>(x));
                sink(Link{-k, static_cast<std::int32_t>(x), i});
                m_maxK = std::max(m_maxK, k);
                x = m_listA.ClosestConsuming(bL, static_cast<std::int64_t>(v) + 1);
            } else {
                x = m_listA.ClosestConsuming(bL, x + 1);
            }
        }
    }

    void Save(std::int32_t step, Saved& s) const
    {
        s.step = step;
        s.low = m_low;
        s.maxK = m_maxK;
        const std::int32_t top = std::max(m_maxK, m_low);
        m_row.CopyOut(m_low, top, s.row);
        m_col.CopyOut(m_low, top, s.col);
        s.startA = m_listA.StartCursors();
        s.startB = m_listB.StartCursors();
    }
    // Back to a saved state; `row`/`col` hold the final thresholds, which levels below the saved `low`
    // already had.
    void Restore(const Saved& s, const std::vector<std::int32_t>& row, const std::vector<std::int32_t>& col)
    {
        m_low = s.low;
        m_maxK = s.maxK;
        const std::int32_t top = std::max(s.maxK, s.low);
        m_row.Restore(row, s.low, s.row, top);
        m_col.Restore(col, s.low, s.col, top);
        m_listA.SetStartCursors(s.startA);
        m_listB.SetStartCursors(s.startB);
    }

private:
    const Sym* m_a;
    const Sym* m_b;
    std::int32_t m_m, m_n;
    PositionLists m_listA, m_listB;
    Thresholds m_row, m_col;
    std::int32_t m_maxK = 0;
    std::int32_t m_low = 1;
};

// The links of one stretch of steps, indexed by level, each level's links in the order recorded.
class StretchLinks {
public:
    void Index(const std::vector<Link>& links)
    {
        // Only the levels the stretch touched get an entry: a stretch rarely spans many of them.
        std::int32_t top = 0, bottom = std::numeric_limits<std::int32_t>::max();
        for (const Link& l : links) {
            const std::int32_t level = l.level < 0 ? -l.level : l.level;
            top = std::max(top, level);
            bottom = std::min(bottom, level);
        }
        m_bottom = links.empty() ? 0 : bottom;
        const std::size_t span = links.empty() ? 0 : static_cast<std::size_t>(top - bottom) + 1;
        m_rowAt.assign(span + 1, 0);
        m_colAt.assign(span + 1, 0);
        for (const Link& l : links) {
            if (l.level < 0)
                ++m_colAt[static_cast<std::size_t>(-l.level - m_bottom) + 1];
            else
                ++m_rowAt[static_cast<std::size_t>(l.level - m_bottom) + 1];
        }
        for (std::size_t k = 1; k <= span; ++k) {
            m_rowAt[k] += m_rowAt[k - 1];
            m_colAt[k] += m_colAt[k - 1];
        }
        m_rows.resize(m_rowAt.back());
        m_cols.resize(m_colAt.back());
        m_rowFill.assign(m_rowAt.begin(), m_rowAt.end() - 1);
        m_colFill.assign(m_colAt.begin(), m_colAt.end() - 1);
        for (const Link& l : links) {
            if (l.level < 0)
                m_cols[m_colFill[static_cast<std::size_t>(-l.level - m_bottom)]++] = {l.i, l.j};
            else
                m_rows[m_rowFill[static_cast<std::size_t>(l.level - m_bottom)]++] = {l.i, l.j};
        }
    }
    // The first link of the level whose threshold (j of a row link, i of a column link) is below `bound`;
    // i = 0 when there is none. A level's thresholds only fall, so its links are ordered by them.
    Pair FirstBelow(bool column, std::int32_t level, std::int32_t bound) const
    {
        const auto& at = column ? m_colAt : m_rowAt;
        const auto& links = column ? m_cols : m_rows;
        if (level < m_bottom || static_cast<std::size_t>(level - m_bottom) + 1 >= at.size())
            return {};
        const auto at0 = static_cast<std::size_t>(level - m_bottom);
        const auto first = links.begin() + static_cast<std::ptrdiff_t>(at[at0]);
        const auto last = links.begin() + static_cast<std::ptrdiff_t>(at[at0 + 1]);
        const auto it = std::partition_point(
            first, last, [column, bound](const Pair& l) { return (column ? l.i : l.j) >= bound; });
        return it == last ? Pair{} : *it;
    }

private:
    std::int32_t m_bottom = 0; // the lowest level with links
    std::vector<std::size_t> m_rowAt, m_colAt, m_rowFill, m_colFill;
    std::vector<Pair> m_rows, m_cols;
};

template <class Sym>
class Engine {
public:
    Engine(const Sym* a, std::int32_t m, const Sym* b, std::int32_t n, std::uint32_t alphabet,
           std::size_t stretchLinks, LinkSpill* spill)
        : m_sweep(a, m, b, n, alphabet), m_m(m), m_n(n), m_stretchLinks(std::max<std::size_t>(stretchLinks, 1)),
          m_spill(spill)
    {
    }

    Outcome Run(std::vector<Pair>& pairs, const StepFn& sweepStep, const StepFn& readStep, std::int64_t* links)
    {
        m_saved.emplace_back();
        m_sweep.Save(1, m_saved.back());
        // Without a spill the links are kept while they all fit in one stretch; past that every stretch
        // the read-back needs is swept again anyway, so the first sweep only counts them.
        std::vector<Link>& kept = m_kept;
        // Reserved whole: growing by copying costs a page fault per page again at every step. Links never
        // outnumber the pairs of equal symbols, so short inputs reserve no more than m x n.
        kept.reserve(std::min(m_stretchLinks, static_cast<std::size_t>(m_m) * static_cast<std::size_t>(m_n)));
        std::int64_t count = 0, inStretch = 0;
        bool keeping = true;
        auto keep = [&](const Link& l) {
            ++inStretch;
            if (keeping)
                kept.push_back(l);
        };
        for (std::int32_t i = 1; i <= m_m; ++i) {
            if (sweepStep && !sweepStep(i))
                return Outcome::Stopped;
            m_sweep.Step(i, keep, m_m);
            if (static_cast<std::size_t>(inStretch) >= m_stretchLinks && i < m_m) {
                if (m_spill && !m_spill->Write(kept))
                    return Outcome::SpillFailed;
                m_saved.emplace_back();
                m_sweep.Save(i + 1, m_saved.back());
                count += inStretch;
                inStretch = 0;
                keeping = m_spill != nullptr;
                kept.clear();
            }
        }
        count += inStretch;
        if (links)
            *links = count;
        if (m_spill && !m_spill->Write(kept))
            return Outcome::SpillFailed;
        m_finalRow = m_sweep.Row().All();
        m_finalCol = m_sweep.Col().All();
        if (keeping) {
            m_stretch.Index(kept);
            m_loaded = static_cast<std::int32_t>(m_saved.size()) - 1;
        }
        const std::int32_t maxK = m_sweep.MaxK();
        pairs.clear();
        if (maxK == 0)
            return Outcome::Done;

        std::vector<Pair> out(static_cast<std::size_t>(maxK));
        Pair top = Crossing(true, maxK, m_m + 1, m_n + 1);
        if (top.i == 0)
            top = Crossing(false, maxK, m_n + 1, m_m + 1);
        if (m_spillFailed)
            return Outcome::SpillFailed;
        out[static_cast<std::size_t>(maxK) - 1] = top;
        for (std::int32_t c = maxK - 1; c >= 1; --c) {
            if (readStep && !readStep(c))
                return Outcome::Stopped;
            const Pair last = out[static_cast<std::size_t>(c)];
            // The first link of the level with i < last.i and j < last.j, column strips first.
            Pair pick = Crossing(true, c, last.i, last.j);
            if (pick.i == 0)
                pick = Crossing(false, c, last.j, last.i);
            if (m_spillFailed)
                return Outcome::SpillFailed;
            if (pick.i == 0)
                break; // the reading ends: the lower levels stay zero
            out[static_cast<std::size_t>(c) - 1] = pick;
        }
        pairs = std::move(out);
        return Outcome::Done;
    }

private:
    // The level's threshold as it stood where stretch s began.
    std::int32_t SavedThreshold(bool column, std::int32_t level, std::size_t s) const
    {
        const Saved& saved = m_saved[s];
        if (level < saved.low)
            return (column ? m_finalCol : m_finalRow)[static_cast<std::size_t>(level)];
        if (level > std::max(saved.maxK, saved.low))
            return column ? m_m + 1 : m_n + 1;
        return (column ? saved.col : saved.row)[static_cast<std::size_t>(level - saved.low)];
    }

    // The link where the level's threshold first fell below `bound`, when that happened at a step before
    // `stepLimit` (a column link's step is its j, a row link's its i); i = 0 otherwise.
    Pair Crossing(bool column, std::int32_t level, std::int32_t bound, std::int32_t stepLimit)
    {
        const auto& ends = column ? m_finalCol : m_finalRow;
        if (ends[static_cast<std::size_t>(level)] >= bound)
            return {};
        // The last stretch that began with the threshold still at or above the bound holds the crossing.
        std::size_t lo = 0, hi = m_saved.size() - 1;
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo + 1) / 2;
            if (SavedThreshold(column, level, mid) >= bound)
                lo = mid;
            else
                hi = mid - 1;
        }
        if (m_saved[lo].step >= stepLimit)
            return {};
        const Pair link = Stretch(lo, level).FirstBelow(column, level, bound);
        return (column ? link.j : link.i) < stepLimit ? link : Pair{};
    }

    // The links of stretch s up to `level`: the read-back goes down the levels, so higher ones are not
    // asked for again.
    const StretchLinks& Stretch(std::size_t s, std::int32_t level)
    {
        if (m_loaded != static_cast<std::int32_t>(s) && m_spill) {
            std::vector<Link>& kept = m_kept;
            if (!m_spill->Read(s, kept)) {
                m_spillFailed = true;
                kept.clear();
            }
            kept.erase(std::remove_if(kept.begin(), kept.end(),
                                      [level](const Link& l) { return l.level > level || -l.level > level; }),
                       kept.end());
            m_stretch.Index(kept);
            m_loaded = static_cast<std::int32_t>(s);
        } else if (m_loaded != static_cast<std::int32_t>(s)) {
            m_sweep.Restore(m_saved[s], m_finalRow, m_finalCol);
            // The buffer of the first sweep is used again: fresh memory costs a page fault per page.
            std::vector<Link>& kept = m_kept;
            kept.clear();
            auto keep = [&kept](const Link& l) { kept.push_back(l); };
            // Only the levels up to the one asked for are swept again, and only while they can still change:
            // levels below `low` never do.
            const std::int32_t end = s + 1 < m_saved.size() ? m_saved[s + 1].step : m_m + 1;
            for (std::int32_t i = m_saved[s].step; i < end && m_sweep.Low() <= level; ++i)
                m_sweep.Step(i, keep, level);
            m_stretch.Index(kept);
            m_loaded = static_cast<std::int32_t>(s);
        }
        return m_stretch;
    }

    Sweep<Sym> m_sweep;
    std::int32_t m_m, m_n;
    std::size_t m_stretchLinks;
    std::vector<Saved> m_saved;
    std::vector<std::int32_t> m_finalRow, m_finalCol;
    std::vector<Link> m_kept; // the links of the stretch being swept
    StretchLinks m_stretch;
    std::int32_t m_loaded = -1;
    LinkSpill* m_spill;
    bool m_spillFailed = false;
};

template <class Sym>
Outcome Run(const Sym* a, std::int32_t m, const Sym* b, std::int32_t n, std::uint32_t alphabet,
            std::vector<Pair>& pairs, const StepFn& sweepStep, const StepFn& readStep, std::int64_t* links,
            std::size_t stretchLinks, LinkSpill* spill)
{
    pairs.clear();
    if (links)
        *links = 0;
    if (m <= 0 || n <= 0)
        return Outcome::Done;
    // Both sequences are addressed from 1.
    Engine<Sym> engine(a - 1, m, b - 1, n, alphabet, stretchLinks, spill);
    return engine.Run(pairs, sweepStep, readStep, links);
}

} // namespace

template <class Sym>
Outcome Subsequence(const Sym* a, std::int32_t m, const Sym* b, std::int32_t n, std::uint32_t alphabet,
                    std::vector<Pair>& pairs, const StepFn& sweepStep, const StepFn& readStep, std::int64_t* links,
                    std::size_t stretchLinks, LinkSpill* spill)
{
    try {
        return Run(a, m, b, n, alphabet, pairs, sweepStep, readStep, links, stretchLinks, spill);
    } catch (const std::bad_alloc&) {
        pairs.clear();
        return Outcome::OutOfMemory;
    } catch (const std::length_error&) {
        pairs.clear();
        return Outcome::OutOfMemory;
    }
}

template <class Sym>
std::int32_t SubsequenceLength(const Sym* a, std::int32_t m, const Sym* b, std::int32_t n, std::uint32_t alphabet)
{
    if (m <= 0 || n <= 0)
        return 0;
    // Addressed from 1, as in Run; the levels the full sweep reaches are these.
    Sweep<Sym> sweep(a - 1, m, b - 1, n, alphabet);
    const auto none = [](const Link&) {};
    for (std::int32_t i = 1; i <= m; ++i)
        sweep.Step(i, none, m); // every level, as the full sweep steps
    return sweep.MaxK();
}

template std::int32_t SubsequenceLength<std::uint8_t>(const std::uint8_t*, std::int32_t, const std::uint8_t*,
                                                      std::int32_t, std::uint32_t);

template Outcome Subsequence<std::uint8_t>(const std::uint8_t*, std::int32_t, const std::uint8_t*, std::int32_t,
                                           std::uint32_t, std::vector<Pair>&, const StepFn&, const StepFn&,
                                           std::int64_t*, std::size_t, LinkSpill*);
template Outcome Subsequence<std::uint32_t>(const std::uint32_t*, std::int32_t, const std::uint32_t*, std::int32_t,
                                            std::uint32_t, std::vector<Pair>&, const StepFn&, const StepFn&,
                                            std::int64_t*, std::size_t, LinkSpill*);

} // namespace vd::lcs
