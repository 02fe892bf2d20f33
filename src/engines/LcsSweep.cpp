// The strip sweep of the comparer family.
//
// The sweep records a link whenever a threshold falls, and the read-back asks, level by level, for the
// first link of a level below some bound. A level's thresholds only fall, so that link is where the
// level's threshold first crossed the bound: the read-back needs each level's threshold history, not
// the link lists themselves. Keeping every link costs memory in proportion to the equal-symbol pairs, so
// the sweep keeps the links of one stretch of steps at a time; the read-back finds the stretch in which a
// threshold crossed its bound from states saved where stretches begin and sweeps that stretch again to
// get the exact link. Levels below `low` never change again, so a saved state holds only the levels from
// `low` to the top level. When thresholds spread over many levels the saved states outgrow the links, so
// the first sweep keeps states only where longer spans of steps begin, within a byte budget (spans grow
// as needed); the read-back sweeps a span again once to save the states of its stretches.
#include "engines/LcsSweep.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    }
    const std::vector<std::int32_t>& StartCursors() const { return m_start; }
    void SetStartCursors(const std::vector<std::int32_t>& start) { m_start = start; }

    // The index of the next position >= j of symbol c through the start cursor, which moves there; -1 when
    // there is none (the cursor then stays).
    std::int32_t StartAt(std::uint32_t c, std::int64_t j)
    {
        if (j >= static_cast<std::int64_t>(m_len) + 1)
            return -1;
        const std::int32_t end = m_begin[c + 1];
        const std::int32_t at = Gallop(m_pos.data(), m_start[c], end, j);
        if (at == end)
            return -1;
        m_start[c] = at;
        return at;
    }
    const std::int32_t* Positions() const { return m_pos.data(); }
    // One past the last index of symbol c's positions.
    std::int32_t End(std::uint32_t c) const { return m_begin[c + 1]; }

private:
    std::int32_t m_len = 0;
    std::vector<std::int32_t> m_pos;
    std::vector<std::int32_t> m_begin;
    std::vector<std::int32_t> m_start;
};

// The thresholds of every level for one kind of strip. From `low` up they never decrease with the level:
// a strip lowers level k only to a value above the one it left at k - 1 and below the old one at k, and
// levels below `low` are no longer looked at. So the level a candidate settles at is found by galloping.
class Thresholds {
public:
    void Reset(std::int32_t levels, std::int32_t none)
    {
        m_none = none;
        m_base = 0;
        m_kk.assign(static_cast<std::size_t>(levels) + 2, none);
        m_kk[0] = 0;
    }
    std::int32_t operator[](std::int32_t k) const { return m_kk[static_cast<std::size_t>(k - m_base)]; }
    void Set(std::int32_t k, std::int32_t v) { m_kk[static_cast<std::size_t>(k - m_base)] = v; }
    // The first level from k on (k >= low), at most `last`, whose threshold is >= j; last + 1 when none.
    std::int32_t FirstAtLeast(std::int32_t k, std::int32_t last, std::int64_t j) const
    {
        const std::int32_t* kk = m_kk.data();
        std::int32_t at = k - m_base;
        const std::int32_t end = last + 1 - m_base;
        if (at >= end || kk[at] >= j)
            return k;
#if defined(__SSE2__)
        // The level sought is usually a few above k: blocks of eight are compared at once, without a
        // branch per level; farther off the search gallops.
        const __m128i below = _mm_set1_epi32(static_cast<std::int32_t>(j - 1));
        for (int block = 0; block < 4 && at + 8 <= end; ++block, at += 8) {
            const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kk + at));
            const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kk + at + 4));
            const int mask = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(lo, below))) |
                             _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(hi, below))) << 4;
            if (mask)
                return at + __builtin_ctz(static_cast<unsigned>(mask)) + m_base;
        }
#endif
        return Gallop(kk, at, end, j) + m_base;
    }
    // Levels from..to as they stand.
    void CopyOut(std::int32_t from, std::int32_t to, std::vector<std::int32_t>& out) const
    {
        out.assign(m_kk.begin() + (from - m_base), m_kk.begin() + (to - m_base) + 1);
    }
    // Holds levels from..to alone: `kept` from `from` on, the rest none. A sweep again from a saved state
    // looks at no level below that state's `low` and none above the level it is asked for.
    void Band(std::int32_t from, std::int32_t to, const std::vector<std::int32_t>& kept)
    {
        m_base = from;
        m_kk.assign(static_cast<std::size_t>(to - from) + 1, m_none);
        std::copy(kept.begin(), kept.begin() + std::min<std::ptrdiff_t>(kept.size(), to - from + 1), m_kk.begin());
    }
    // Every level's threshold; the thresholds are gone afterwards until Band or Reset.
    std::vector<std::int32_t> Take() { return std::move(m_kk); }

private:
    std::int32_t m_none = 0;
    std::int32_t m_base = 0; // the level m_kk[0] holds
    std::vector<std::int32_t> m_kk;
};

// The sweep's state where a stretch of steps begins.
struct Saved {
    std::size_t Bytes() const
    {
        return (row.size() + col.size() + startA.size() + startB.size()) * sizeof(std::int32_t);
    }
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

    // One strip over the positions of its symbol from index `at` on, levels from k up to `top`: each candidate
    // lowers the first level whose threshold is not below it, and the next candidate lies beyond that
    // level's old threshold (the positions in between would only land on the same level). Answers the
    // highest level lowered, 0 when none.
    template <class LinkFn>
    static std::int32_t Strip(Thresholds& kk, const std::int32_t* pos, std::int32_t at, std::int32_t end,
                              std::int32_t k, std::int32_t top, LinkFn&& link)
    {
        std::int32_t highest = 0;
        for (;;) {
            const std::int32_t j = pos[at];
            k = kk.FirstAtLeast(k, top, j);
            if (k > top)
                break;
            const std::int32_t v = kk[k];
            if (j < v) {
                kk.Set(k, j);
                link(k, j);
                highest = k;
            }
            at = Gallop(pos, at + 1, end, static_cast<std::int64_t>(v) + 1);
            if (at == end)
                break;
            ++k;
        }
        return highest;
    }

    // Step i: the row strip (row i from column i on), then the column strip (column i from row i + 1 down).
    // Only levels up to `top` are swept: a level's thresholds depend on the levels below it alone, so those
    // levels come out as in a full step while the ones above are left stale.
    template <class Sink>
    void Step(std::int32_t i, Sink&& sink, std::int32_t top)
    {
        const std::uint32_t aL = m_a[i];
        const std::uint32_t bL = m_b[i];
        std::int32_t at;
        if (m_col[m_low] == i) {
            at = m_listB.StartAt(aL, static_cast<std::int64_t>(m_row[m_low]) + 1);
            ++m_low;
        } else {
            at = m_listB.StartAt(aL, i);
        }
        if (at >= 0) {
            auto link = [&sink, i](std::int32_t k, std::int32_t j) { sink(Link{k, i, j}); };
            m_maxK = std::max(m_maxK, Strip(m_row, m_listB.Positions(), at, m_listB.End(aL), m_low, top, link));
        }
        if (m_row[m_low] == i) {
            at = m_listA.StartAt(bL, static_cast<std::int64_t>(m_col[m_low]) + 1);
            ++m_low;
        } else {
            at = m_listA.StartAt(bL, static_cast<std::int64_t>(i) + 1);
        }
        if (at >= 0) {
            auto link = [&sink, i](std::int32_t k, std::int32_t x) { sink(Link{-k, x, i}); };
            m_maxK = std::max(m_maxK, Strip(m_col, m_listA.Positions(), at, m_listA.End(bL), m_low, top, link));
        }
    }

    // The state where step `step` begins, levels up to `last` at most (the levels a sweep again holds).
    void Save(std::int32_t step, Saved& s, std::int32_t last = std::numeric_limits<std::int32_t>::max()) const
    {
        s.step = step;
        s.low = m_low;
        s.maxK = m_maxK;
        const std::int32_t top = std::min(std::max(m_maxK, m_low), last);
        m_row.CopyOut(m_low, top, s.row);
        m_col.CopyOut(m_low, top, s.col);
        s.startA = m_listA.StartCursors();
        s.startB = m_listB.StartCursors();
    }
    // Back to a saved state, for a sweep up to level `top` alone.
    void Restore(const Saved& s, std::int32_t top)
    {
        m_low = s.low;
        m_maxK = s.maxK;
        // A step can raise `low` by two past the last level it sweeps, and reads the threshold there.
        m_row.Band(s.low, top + 2, s.row);
        m_col.Band(s.low, top + 2, s.col);
        m_listA.SetStartCursors(s.startA);
        m_listB.SetStartCursors(s.startB);
    }
    // The thresholds as the sweep left them; the sweep holds none afterwards until Restore.
    std::vector<std::int32_t> TakeRow() { return m_row.Take(); }
    std::vector<std::int32_t> TakeCol() { return m_col.Take(); }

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
        if (links.size() > std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("stretch links");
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
        // Each level's start serves as its fill cursor and ends at the next level's start; one shift
        // puts the starts back.
        for (const Link& l : links) {
            if (l.level < 0)
                m_cols[m_colAt[static_cast<std::size_t>(-l.level - m_bottom)]++] = {l.i, l.j};
            else
                m_rows[m_rowAt[static_cast<std::size_t>(l.level - m_bottom)]++] = {l.i, l.j};
        }
        for (std::size_t k = span; k > 0; --k) {
            m_rowAt[k] = m_rowAt[k - 1];
            m_colAt[k] = m_colAt[k - 1];
        }
        m_rowAt[0] = 0;
        m_colAt[0] = 0;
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
    std::vector<std::uint32_t> m_rowAt, m_colAt; // where each level's links begin, one past the last level
    std::vector<Pair> m_rows, m_cols;
};

template <class Sym>
class Engine {
public:
    Engine(const Sym* a, std::int32_t m, const Sym* b, std::int32_t n, std::uint32_t alphabet,
           std::size_t stretchLinks, LinkSpill* spill, std::size_t stateBytes)
        : m_sweep(a, m, b, n, alphabet), m_m(m), m_n(n), m_stretchLinks(std::max<std::size_t>(stretchLinks, 1)),
          m_stateBytes(stateBytes), m_spill(spill)
    {
    }

    Outcome Run(std::vector<Pair>& pairs, const StepFn& sweepStep, const StepFn& readStep, std::int64_t* links)
    {
        m_saved.emplace_back();
        m_sweep.Save(1, m_saved.back());
        // Without a spill the links are kept while they all fit in one stretch; past that every stretch
        // the read-back needs is swept again anyway, so the first sweep only counts them. A spill takes
        // every stretch's links, so its spans are single stretches.
        std::vector<Link>& kept = m_kept;
        // Reserved whole: growing by copying costs a page fault per page again at every step. Links never
        // outnumber the pairs of equal symbols, so short inputs reserve no more than m x n.
        kept.reserve(std::min(m_stretchLinks, static_cast<std::size_t>(m_m) * static_cast<std::size_t>(m_n)));
        std::size_t spanLinks = m_stretchLinks, savedBytes = m_saved.back().Bytes();
        std::int64_t count = 0, inSpan = 0;
        bool keeping = true;
        auto keep = [&](const Link& l) {
            ++inSpan;
            if (keeping)
                kept.push_back(l);
        };
        for (std::int32_t i = 1; i <= m_m; ++i) {
            if (sweepStep && !sweepStep(i))
                return Outcome::Stopped;
            m_sweep.Step(i, keep, m_m);
            if (keeping && !m_spill && kept.size() >= m_stretchLinks) {
                keeping = false;
                kept.clear();
            }
            if (static_cast<std::size_t>(inSpan) >= spanLinks && i < m_m) {
                if (m_spill && !m_spill->Write(kept))
                    return Outcome::SpillFailed;
                m_saved.emplace_back();
                m_sweep.Save(i + 1, m_saved.back());
                savedBytes += m_saved.back().Bytes();
                count += inSpan;
                inSpan = 0;
                keeping = m_spill != nullptr;
                kept.clear();
                // A spill holds each span's links whole, so its spans stay single stretches.
                if (!m_spill && savedBytes > m_stateBytes && m_saved.size() > 2) {
                    savedBytes = Thin();
                    spanLinks *= 2;
                }
            }
        }
        count += inSpan;
        if (links)
            *links = count;
        if (m_spill && !m_spill->Write(kept))
            return Outcome::SpillFailed;
        m_finalRow = m_sweep.TakeRow();
        m_finalCol = m_sweep.TakeCol();
        if (keeping) {
            // All links are at hand: the last span is its own single stretch, loaded.
            m_stretch.Index(kept);
            m_span = m_saved.size() - 1;
            m_between.clear();
            m_loaded = 0;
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
    // The level's threshold as it stood where a stretch began from `saved`.
    std::int32_t SavedThreshold(bool column, std::int32_t level, const Saved& saved) const
    {
        if (level < saved.low)
            return (column ? m_finalCol : m_finalRow)[static_cast<std::size_t>(level)];
        const auto& kept = column ? saved.col : saved.row;
        if (level > std::max(saved.maxK, saved.low) || static_cast<std::size_t>(level - saved.low) >= kept.size())
            return column ? m_m + 1 : m_n + 1;
        return kept[static_cast<std::size_t>(level - saved.low)];
    }

    // The last of `count` states (in step order, got by `at`) that began with the level's threshold still at
    // or above the bound; the first one always did.
    template <class At>
    std::size_t LastAtOrAbove(bool column, std::int32_t level, std::int32_t bound, std::size_t count, At&& at) const
    {
        std::size_t lo = 0, hi = count - 1;
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo + 1) / 2;
            if (SavedThreshold(column, level, at(mid)) >= bound)
                lo = mid;
            else
                hi = mid - 1;
        }
        return lo;
    }

    // The link where the level's threshold first fell below `bound`, when that happened at a step before
    // `stepLimit` (a column link's step is its j, a row link's its i); i = 0 otherwise.
    Pair Crossing(bool column, std::int32_t level, std::int32_t bound, std::int32_t stepLimit)
    {
        const auto& ends = column ? m_finalCol : m_finalRow;
        if (ends[static_cast<std::size_t>(level)] >= bound)
            return {};
        // The span, then the stretch of it, that began with the threshold still at or above the bound holds
        // the crossing.
        const std::size_t span = LastAtOrAbove(column, level, bound, m_saved.size(),
                                               [this](std::size_t s) -> const Saved& { return m_saved[s]; });
        if (m_saved[span].step >= stepLimit)
            return {};
        const StretchLinks* links = nullptr;
        if (m_spill) {
            links = &Spilled(span, level);
        } else {
            if (m_span != span)
                SaveBetween(span, level);
            const std::size_t q = LastAtOrAbove(column, level, bound, m_between.size() + 1,
                                                [this](std::size_t k) -> const Saved& { return Between(k); });
            if (Between(q).step >= stepLimit)
                return {};
            links = &Swept(q, level);
        }
        const Pair link = links->FirstBelow(column, level, bound);
        return (column ? link.j : link.i) < stepLimit ? link : Pair{};
    }

    // The step after span s.
    std::int32_t SpanEnd(std::size_t s) const { return s + 1 < m_saved.size() ? m_saved[s + 1].step : m_m + 1; }
    // State k of the span held in m_between: its first state, then those saved in between.
    const Saved& Between(std::size_t k) const { return k == 0 ? m_saved[m_span] : m_between[k - 1]; }

    // Every other span joins the one before it; answers the bytes the states left take.
    std::size_t Thin()
    {
        std::size_t kept = 0, bytes = 0;
        for (std::size_t s = 0; s < m_saved.size(); s += 2) {
            bytes += m_saved[s].Bytes();
            if (kept != s)
                m_saved[kept] = std::move(m_saved[s]);
            ++kept;
        }
        m_saved.resize(kept);
        return bytes;
    }

    // Sweeps span s again up to `level` (the read-back goes down the levels, so higher ones are not asked for
    // again), saving a state at every stretch's start.
    void SaveBetween(std::size_t s, std::int32_t level)
    {
        m_span = s;
        m_between.clear();
        m_loaded = -1;
        m_sweep.Restore(m_saved[s], level);
        // A span of one stretch is swept once: its links are kept on the way.
        std::vector<Link>& kept = m_kept;
        kept.clear();
        std::size_t inStretch = 0;
        auto count = [&inStretch, &kept](const Link& l) {
            if (++inStretch <= kept.capacity())
                kept.push_back(l);
        };
        const std::int32_t end = SpanEnd(s);
        // Only while the levels can still change: levels below `low` never do.
        for (std::int32_t i = m_saved[s].step; i < end && m_sweep.Low() <= level; ++i) {
            m_sweep.Step(i, count, level);
            if (inStretch >= m_stretchLinks && i + 1 < end && m_sweep.Low() <= level) {
                m_between.emplace_back();
                m_sweep.Save(i + 1, m_between.back(), level + 2);
                inStretch = 0;
                kept.clear();
            }
        }
        if (m_between.empty() && inStretch <= kept.capacity()) {
            m_stretch.Index(kept);
            m_loaded = 0;
        }
    }

    // The links of stretch q of the span in m_between up to `level`, swept again.
    const StretchLinks& Swept(std::size_t q, std::int32_t level)
    {
        if (m_loaded == static_cast<std::int64_t>(q))
            return m_stretch;
        const Saved& from = Between(q);
        m_sweep.Restore(from, level);
        // The buffer of the first sweep is used again: fresh memory costs a page fault per page.
        std::vector<Link>& kept = m_kept;
        kept.clear();
        auto keep = [&kept](const Link& l) { kept.push_back(l); };
        const std::int32_t end = q < m_between.size() ? m_between[q].step : SpanEnd(m_span);
        for (std::int32_t i = from.step; i < end && m_sweep.Low() <= level; ++i)
            m_sweep.Step(i, keep, level);
        m_stretch.Index(kept);
        m_loaded = static_cast<std::int64_t>(q);
        return m_stretch;
    }

    // The links of span s up to `level`, read back from the spill.
    const StretchLinks& Spilled(std::size_t s, std::int32_t level)
    {
        if (m_span == s && m_loaded == 0)
            return m_stretch;
        std::vector<Link>& kept = m_kept;
        if (!m_spill->Read(s, kept)) {
            m_spillFailed = true;
            kept.clear();
        }
        kept.erase(std::remove_if(kept.begin(), kept.end(),
                                  [level](const Link& l) { return l.level > level || -l.level > level; }),
                   kept.end());
        m_stretch.Index(kept);
        m_span = s;
        m_loaded = 0;
        return m_stretch;
    }

    Sweep<Sym> m_sweep;
    std::int32_t m_m, m_n;
    std::size_t m_stretchLinks;
    std::size_t m_stateBytes;
    std::vector<Saved> m_saved; // where each span begins
    std::vector<std::int32_t> m_finalRow, m_finalCol;
    std::vector<Link> m_kept; // the links of the stretch being swept
    std::size_t m_span = static_cast<std::size_t>(-1); // the span m_between and m_stretch belong to
    std::vector<Saved> m_between; // the states after the first one of that span
    StretchLinks m_stretch;
    std::int64_t m_loaded = -1; // which stretch of that span m_stretch holds
    LinkSpill* m_spill;
    bool m_spillFailed = false;
};

template <class Sym>
Outcome Run(const Sym* a, std::int32_t m, const Sym* b, std::int32_t n, std::uint32_t alphabet,
            std::vector<Pair>& pairs, const StepFn& sweepStep, const StepFn& readStep, std::int64_t* links,
            std::size_t stretchLinks, LinkSpill* spill, std::size_t stateBytes)
{
    pairs.clear();
    if (links)
        *links = 0;
    if (m <= 0 || n <= 0)
        return Outcome::Done;
    // Both sequences are addressed from 1.
    Engine<Sym> engine(a - 1, m, b - 1, n, alphabet, stretchLinks, spill, stateBytes);
    return engine.Run(pairs, sweepStep, readStep, links);
}

} // namespace

template <class Sym>
Outcome Subsequence(const Sym* a, std::int32_t m, const Sym* b, std::int32_t n, std::uint32_t alphabet,
                    std::vector<Pair>& pairs, const StepFn& sweepStep, const StepFn& readStep, std::int64_t* links,
                    std::size_t stretchLinks, LinkSpill* spill, std::size_t stateBytes)
{
    try {
        return Run(a, m, b, n, alphabet, pairs, sweepStep, readStep, links, stretchLinks, spill, stateBytes);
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
                                           std::int64_t*, std::size_t, LinkSpill*, std::size_t);
template Outcome Subsequence<std::uint32_t>(const std::uint32_t*, std::int32_t, const std::uint32_t*, std::int32_t,
                                            std::uint32_t, std::vector<Pair>&, const StepFn&, const StepFn&,
                                            std::int64_t*, std::size_t, LinkSpill*, std::size_t);

} // namespace vd::lcs
