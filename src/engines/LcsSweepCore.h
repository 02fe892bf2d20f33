// The state of the strip sweep: per-symbol position lists, the thresholds of each level for row and column
// strips, and one step of the sweep over a range of levels. Shared by the engine that reads the subsequence
// back and by the banded first sweep.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engines/LcsPackedInts.h"
#include "engines/LcsSweep.h"

namespace vd::lcs::core {

// The first index in [from, to) whose value (got by `at`) is >= j, or `to`; values ascend. Galloping, because
// the sought one is usually close to where the search starts.
template <class At>
inline std::int32_t Gallop(const At& at, std::int32_t from, std::int32_t to, std::int64_t j)
{
    if (from >= to || at(from) >= j)
        return from;
    std::int32_t lo = from, step = 1; // at(lo) < j
    while (lo + step < to && at(lo + step) < j) {
        lo += step;
        step *= 2;
    }
    const std::int32_t hi = std::min(lo + step, to); // at(hi) >= j, or hi == to
    // The answer lies in (lo, hi]. The halving picks its half by a conditional move instead of a branch:
    // the comparisons are close to coin tosses, and mispredicted branches cost most of a search.
    std::int32_t base = lo + 1;
    std::int32_t n = hi - lo - 1;
    if (n == 0)
        return hi;
    while (n > 1) {
        const std::int32_t half = n / 2;
        base = at(base + half) < j ? base + half : base;
        n -= half;
    }
    return base + (at(base) < j ? 1 : 0);
}
inline std::int32_t Gallop(const std::int32_t* pos, std::int32_t from, std::int32_t to, std::int64_t j)
{
    return Gallop([pos](std::int32_t k) { return pos[k]; }, from, to, j);
}

// The ascending positions of every symbol in one sequence. Written once and then only read, so that sweeps on
// several threads share them; each sweep keeps its own start cursors (one per symbol, moving forward only from
// step to step).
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
        std::vector<std::int32_t>& pos = m_sortPos;
        std::vector<std::int32_t>& fill = m_sortFill;
        pos.resize(static_cast<std::size_t>(len));
        fill.assign(m_begin.begin(), m_begin.end() - 1);
        for (std::int32_t p = 1; p <= len; ++p)
            pos[static_cast<std::size_t>(fill[s[p]]++)] = p;
        // Up to kFlatPositions the sorted positions are the lists: a position read is one load, where a
        // packed one takes its chunk's base and its offset, and the strips read one for every candidate.
        m_flat = len <= kFlatPositions;
        m_pos.Reset(alphabet <= kPackedAlphabet);
        if (!m_flat) {
            m_pos.Reserve(pos.size());
            for (const std::int32_t p : pos)
                m_pos.Append(p);
            m_pos.Finish();
        }
        // A list built again and again for short texts keeps its sorting room; a long one's goes at once
        // (swapped out: assigning {} would keep the room).
        if (len > kKeptSortRoom) {
            if (!m_flat)
                std::vector<std::int32_t>().swap(pos);
            std::vector<std::int32_t>().swap(fill);
        }
        BuildBlocks(alphabet);
    }
    // Lists of at most this many positions are kept whole (4 bytes a position, not about 2).
    static constexpr std::int32_t kFlatPositions = std::int32_t{1} << 22;
    // Start cursors at every symbol's first position.
    void FirstCursors(std::vector<std::int32_t>& start) const { start.assign(m_begin.begin(), m_begin.end() - 1); }

    // The index of the next position >= j of symbol c through its start cursor in `start`, which moves there;
    // -1 when there is none (the cursor then stays).
    std::int32_t StartAt(std::vector<std::int32_t>& start, std::uint32_t c, std::int64_t j) const
    {
        if (j >= static_cast<std::int64_t>(m_len) + 1)
            return -1;
        const std::int32_t end = m_begin[c + 1];
        const std::int32_t at = Next(c, start[c], j);
        if (at == end)
            return -1;
        start[c] = at;
        return at;
    }
    // The index of the next position >= j of symbol c, where j lies beyond `step`: the start cursor moves only
    // to the first position >= step, as later steps ask for positions beyond step but may still ask for those
    // before j. -1 when there is none.
    std::int32_t StartBeyond(std::vector<std::int32_t>& start, std::uint32_t c, std::int64_t step, std::int64_t j) const
    {
        const std::int32_t from = StartAt(start, c, step);
        if (from < 0)
            return -1;
        const std::int32_t at = Next(c, from, j);
        return at == m_begin[c + 1] ? -1 : at;
    }
    // The first index from `from` on (within symbol c's positions) whose position is >= j, or End(c).
    [[gnu::always_inline]] std::int32_t Next(std::uint32_t c, std::int32_t from, std::int64_t j) const
    {
        const std::int32_t end = m_begin[c + 1];
        const auto pos = [this](std::int32_t k) { return At(k); };
        // Mostly the next few positions: looked at in turn, they share a cache line or two.
        const std::int32_t near = std::min(end, from + 4);
        for (std::int32_t at = from; at < near; ++at) {
            if (At(at) >= j)
                return at;
        }
        if (near == end)
            return end;
        if (m_blocks == 0 || j - At(near) < (std::int64_t{1} << m_shift))
            return Gallop(pos, near, end, j);
        if (j > m_len)
            return end;
        const auto q = static_cast<std::size_t>(j >> m_shift);
        std::int32_t at = std::max(near, m_group[static_cast<std::size_t>(c) * m_groups + (q >> kGroupShift)] +
                                             m_block[static_cast<std::size_t>(c) * m_blocks + q]);
        // A block holds a few positions of a symbol unless the symbol crowds it (a run of it): then gallop.
        for (int look = 0; look < 8; ++look, ++at) {
            if (at == end || At(at) >= j)
                return at;
        }
        return Gallop(pos, at, end, j);
    }
    // The bytes the lists hold, the room kept for building them again included.
    std::size_t Bytes() const
    {
        return m_pos.Bytes() + m_block.capacity() * sizeof(std::uint16_t) +
               (m_group.capacity() + m_begin.capacity() + m_sortPos.capacity() + m_sortFill.capacity()) *
                   sizeof(std::int32_t);
    }
    // The position at an index.
    [[gnu::always_inline]] std::int32_t At(std::int32_t at) const
    {
        return m_flat ? m_sortPos[static_cast<std::size_t>(at)] : m_pos[static_cast<std::size_t>(at)];
    }
    // One past the last index of symbol c's positions.
    std::int32_t End(std::uint32_t c) const { return m_begin[c + 1]; }

private:
    // Line symbols' lists are short and seldom close together: kept whole.
    static constexpr std::uint32_t kPackedAlphabet = 256;
    static constexpr std::int32_t kKeptSortRoom = 1 << 16;

    // Where each symbol's positions reach each block of positions, for searches that would gallop far: a
    // halving over a long list misses the cache at nearly every probe. Blocks hold about kPerBlock positions of
    // a symbol; none for large alphabets (line symbols), whose lists are short. Each entry is the index of the
    // symbol's first position in the block, less that of the first one in the block's group: 16 bits hold it,
    // as a group spans fewer than 2^16 positions.
    static constexpr std::size_t kPerBlock = 4;
    static constexpr unsigned kGroupShift = 4; // blocks in a group, as a shift
    void BuildBlocks(std::uint32_t alphabet)
    {
        m_blocks = 0;
        m_groups = 0;
        m_block.clear();
        m_group.clear();
        m_shift = 2;
        while ((std::size_t{1} << m_shift) < kPerBlock * alphabet)
            ++m_shift;
        if (m_shift + kGroupShift > 16 || (static_cast<std::size_t>(m_len) >> m_shift) < 2)
            return;
        m_blocks = (static_cast<std::size_t>(m_len) >> m_shift) + 1;
        m_groups = ((m_blocks - 1) >> kGroupShift) + 1;
        m_block.resize(static_cast<std::size_t>(alphabet) * m_blocks);
        m_group.resize(static_cast<std::size_t>(alphabet) * m_groups);
        for (std::uint32_t c = 0; c < alphabet; ++c) {
            std::int32_t at = m_begin[c];
            const std::int32_t end = m_begin[c + 1];
            std::uint16_t* row = m_block.data() + static_cast<std::size_t>(c) * m_blocks;
            std::int32_t* groups = m_group.data() + static_cast<std::size_t>(c) * m_groups;
            for (std::size_t q = 0; q < m_blocks; ++q) {
                const auto first = static_cast<std::int64_t>(q) << m_shift;
                while (at < end && At(at) < first)
                    ++at;
                if ((q & ((std::size_t{1} << kGroupShift) - 1)) == 0)
                    groups[q >> kGroupShift] = at;
                row[q] = static_cast<std::uint16_t>(at - groups[q >> kGroupShift]);
            }
        }
    }

    std::int32_t m_len = 0;
    bool m_flat = false; // the positions are m_sortPos, m_pos is empty
    PackedPositions m_pos;
    std::vector<std::uint16_t> m_block; // [c * m_blocks + q]: c's first index >= q << m_shift, less its group's
    std::vector<std::int32_t> m_group;  // [c * m_groups + g]: c's first index >= g << (m_shift + kGroupShift)
    std::size_t m_blocks = 0, m_groups = 0;
    unsigned m_shift = 0;
    std::vector<std::int32_t> m_begin;
    std::vector<std::int32_t> m_sortPos, m_sortFill; // Build's room, kept for short lists (the lists, when flat)
};

// The thresholds of every level for one kind of strip. From `low` up they never decrease with the level:
// a strip lowers level k only to a value above the one it left at k - 1 and below the old one at k, and
// levels below `low` are no longer looked at. So the level a candidate settles at is found by galloping.
// The final thresholds of every level, packed; levels never reached hold `none`.
struct FinalLevels {
    std::int32_t operator[](std::size_t k) const { return k < kept.Size() ? kept[k] : none; }
    PackedLevels kept;
    std::int32_t none = 0;
};

class Thresholds {
public:
    void Reset(std::int32_t levels, std::int32_t none)
    {
        m_none = none;
        m_base = 0;
        m_levels = levels;
        m_kk.assign(std::min(static_cast<std::size_t>(levels) + 2, kFirstLevels), none);
        m_kk[0] = 0;
        m_final = true;
        m_done.Reset();
        m_done.Reserve(static_cast<std::size_t>(levels) + 2);
    }
    // Holds no level until Band: for a sweep that only sweeps again from saved states.
    void ResetUnheld(std::int32_t levels, std::int32_t none)
    {
        m_none = none;
        m_base = 0;
        m_levels = levels;
        std::vector<std::int32_t>().swap(m_kk);
        m_final = false;
        m_done = PackedLevels();
    }
    std::int32_t operator[](std::int32_t k) const { return m_kk[static_cast<std::size_t>(k - m_base)]; }
    void Set(std::int32_t k, std::int32_t v) { m_kk[static_cast<std::size_t>(k - m_base)] = v; }
    // Holds the levels up to k (the last level and the one above it at most); those added hold none. Not while
    // bands of levels are swept on threads: the thresholds may move.
    void Reach(std::int32_t k)
    {
        const auto want = static_cast<std::size_t>(std::min(k, m_levels + 1) - m_base) + 1;
        if (want > m_kk.size())
            m_kk.resize(std::min(std::max(want, m_kk.size() * 2), static_cast<std::size_t>(m_levels + 2 - m_base)),
                        m_none);
    }
    // Levels below `low` never change again: once they are many, they go to the packed final thresholds (a
    // sweep again from a saved state drops them), so only the levels a sweep still reads are held whole. Not
    // while bands are swept on threads.
    void Retire(std::int32_t low)
    {
        const auto count = static_cast<std::size_t>(low - m_base);
        // At least half of what is held, so that moving the rest down costs little per level.
        if (count < std::max(kRetireLevels, m_kk.size() / 2))
            return;
        if (m_final) {
            for (std::size_t k = 0; k < count; ++k)
                m_done.Append(m_kk[k]);
        }
        m_kk.erase(m_kk.begin(), m_kk.begin() + static_cast<std::ptrdiff_t>(count));
        m_base = low;
    }
    // The highest level held. Those above are not reached yet, and the one above the top level is none, so
    // no search needs them.
    std::int32_t Held() const { return m_base + static_cast<std::int32_t>(m_kk.size()) - 1; }
    // The first level from k on (k >= low), at most `last` (held), whose threshold is >= j; last + 1 when none.
    [[gnu::always_inline]] std::int32_t FirstAtLeast(std::int32_t k, std::int32_t last, std::int64_t j) const
    {
        const std::int32_t* kk = m_kk.data();
        const std::int32_t at = k - m_base;
        const std::int32_t end = last + 1 - m_base;
        if (at >= end || kk[at] >= j)
            return k;
#if defined(__SSE2__)
        // Reached levels' thresholds rise by one at least from level to level, so the level sought is at most
        // j - kk[k] above k. Where the inputs are alike the thresholds rise by about one and the level lies at
        // that bound or a little below it; where they lie far apart (levels off the diagonal) it is a few above
        // k. So the eight levels above k are compared at once, then, as they rose by about one a level or by
        // more, eight at a time from the bound down or further up, and what is left is galloped over.
        const __m128i below = _mm_set1_epi32(static_cast<std::int32_t>(j - 1));
        std::int32_t lo = at + 1; // kk[lo - 1] < j
        if (end - lo < 8)
            return Gallop(kk, lo, end, j) + m_base;
        const bool alike = kk[lo + 7] - kk[at] <= 16;
        const std::int64_t bound = static_cast<std::int64_t>(at) + (j - kk[at]);
        // Most searches where the thresholds rise by about one end within the eight levels below the bound:
        // looked at first.
        if (alike && bound < end && bound >= lo + 8 && kk[bound] >= j) {
            const int down = AtLeastMask(kk + bound - 8, below);
            if (!(down & 1))
                return static_cast<std::int32_t>(bound) - 8 + (down ? __builtin_ctz(static_cast<unsigned>(down)) : 8) +
                       m_base;
        }
        const int first = AtLeastMask(kk + lo, below);
        if (first)
            return lo + __builtin_ctz(static_cast<unsigned>(first)) + m_base;
        lo += 8;
        std::int32_t hi = end; // kk[hi] >= j, or hi is end
        if (bound < end) {
            hi = static_cast<std::int32_t>(bound);
            // The strips keep reached levels' thresholds strictly rising (a level is lowered only to a value
            // between its neighbours'); should they not, the level lies above the bound.
            if (kk[hi] < j)
                return Gallop(kk, hi + 1, end, j) + m_base;
        }
        for (int look = 0; look < 3 && hi - lo >= 8; ++look) {
            if (alike) {
                const int down = AtLeastMask(kk + hi - 8, below);
                if (!(down & 1))
                    return hi - 8 + (down ? __builtin_ctz(static_cast<unsigned>(down)) : 8) + m_base;
                hi -= 8;
            } else {
                const int up = AtLeastMask(kk + lo, below);
                if (up)
                    return lo + __builtin_ctz(static_cast<unsigned>(up)) + m_base;
                lo += 8;
            }
        }
        return Gallop(kk, lo, hi, j) + m_base;
#else
        return Gallop(kk, at, end, j) + m_base;
#endif
    }
    // Levels from..to as they stand.
    void CopyOut(std::int32_t from, std::int32_t to, std::vector<std::int32_t>& out) const
    {
        out.assign(m_kk.begin() + (from - m_base), m_kk.begin() + (to - m_base) + 1);
    }
    void CopyOut(std::int32_t from, std::int32_t to, PackedLevels& out) const
    {
        out.Assign(m_kk.begin() + (from - m_base), m_kk.begin() + (to - m_base) + 1);
    }
    // Holds levels from..to alone: `kept` from `from` on, the rest none. A sweep again from a saved state
    // looks at no level below that state's `low` and none above the level it is asked for.
    void Band(std::int32_t from, std::int32_t to, const PackedLevels& kept)
    {
        m_final = false;
        m_base = from;
        m_kk.assign(static_cast<std::size_t>(to - from) + 1, m_none);
        for (std::size_t q = 0, count = std::min(kept.Size(), m_kk.size()); q < count; ++q)
            m_kk[q] = kept[q];
    }
    // Every level's final threshold; the thresholds are gone afterwards until Band or Reset.
    FinalLevels TakeFinal()
    {
        for (const std::int32_t v : m_kk)
            m_done.Append(v);
        m_done.Finish();
        std::vector<std::int32_t>().swap(m_kk);
        FinalLevels out{std::move(m_done), m_none};
        m_done = PackedLevels();
        return out;
    }

private:
#if defined(__SSE2__)
    // Bit q set for each of the eight thresholds from `from` on that are above `below`.
    [[gnu::always_inline]] static int AtLeastMask(const std::int32_t* from, __m128i below)
    {
        const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 4));
        return _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(lo, below))) |
               _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(hi, below))) << 4;
    }
#endif
    static constexpr std::size_t kFirstLevels = std::size_t{1} << 12;
    static constexpr std::size_t kRetireLevels = std::size_t{1} << 16;

    std::int32_t m_none = 0;
    std::int32_t m_base = 0; // the level m_kk[0] holds
    std::int32_t m_levels = 0;
    std::vector<std::int32_t> m_kk;
    bool m_final = true; // the first sweep, whose levels below m_base are kept
    PackedLevels m_done; // those levels, from level 0
};

// Where a strip left a band of levels: the index of the candidate still to settle and the level to go on
// from; at = -1 when the strip ended within the band.
struct Carry {
    std::int32_t at = -1;
    std::int32_t k = 0;
};
struct StepCarry {
    Carry row, col;
};

// The sweep's state where a stretch of steps begins.
struct Saved {
    std::size_t Bytes() const
    {
        return row.Bytes() + col.Bytes() + (startA.size() + startB.size()) * sizeof(std::int32_t);
    }
    std::int32_t step = 1;
    std::int32_t low = 1;
    std::int32_t maxK = 0;
    PackedLevels row, col; // levels low..maxK
    std::vector<std::int32_t> startA, startB;
};

// Both sequences' position lists.
struct Lists {
    PositionLists a, b;
};

template <class Sym>
class Sweep {
public:
    Sweep(const Sym* a, std::int32_t m, const Sym* b, std::int32_t n, std::uint32_t alphabet)
    {
        Assign(a, m, b, n, alphabet);
    }
    Sweep() = default;
    // Starts afresh on other sequences, keeping the room the lists and thresholds took: many short pairs are
    // swept in turn.
    void Assign(const Sym* a, std::int32_t m, const Sym* b, std::int32_t n, std::uint32_t alphabet)
    {
        m_a = a;
        m_b = b;
        m_m = m;
        m_n = n;
        // Lists no fork shares any more are built again in their own room.
        std::shared_ptr<Lists> lists =
            m_lists.use_count() == 1 ? std::const_pointer_cast<Lists>(m_lists) : std::make_shared<Lists>();
        lists->a.Build(a, m, alphabet);
        lists->b.Build(b, n, alphabet);
        m_lists = std::move(lists);
        Restart();
    }
    // Back to the first step, keeping the lists: a sweep whose reach fell short starts again.
    void Restart()
    {
        m_lists->a.FirstCursors(m_startA);
        m_lists->b.FirstCursors(m_startB);
        m_row.Reset(m_m, m_n + 1);
        m_col.Reset(m_m, m_m + 1);
        m_maxK = 0;
        m_low = 1;
        m_short = {};
    }
    // A sweep of the same inputs sharing the position lists, holding no thresholds until Restore: one per
    // thread that sweeps stretches again.
    Sweep Fork() const
    {
        Sweep other(*this, m_lists);
        return other;
    }

    std::int32_t MaxK() const { return m_maxK; }
    std::int32_t Low() const { return m_low; }

    // A row threshold of level k at k + row or beyond, or a column one at k + col or beyond, is left where it
    // is (none). Thresholds only fall and rise at least by one a level, so those below their reach come out
    // as in a full sweep as long as nothing the strips read at `low` lies beyond it (see Shortfall); and the
    // read-back asks for none beyond once the reaches pass the sequences' lengths (n, m) less the top level
    // plus one. A strip that meets a candidate beyond ends there: the next ones lie further out.
    struct Reaches {
        std::int64_t row = kAll, col = kAll;
    };
    static constexpr std::int64_t kAll = std::numeric_limits<std::int64_t>::max();
    void SetReachLimit(Reaches reach)
    {
        // A reach past the longest threshold leaves none.
        m_reach = {reach.row < m_n ? reach.row : kAll, reach.col < m_m ? reach.col : kAll};
    }
    Reaches ReachLimit() const { return m_reach; }
    // Where the sweep stopped being the full one: the first step that began `reach` or more above `low` for a
    // kind. `at` is 0 while the sweep is full. A sweep that would pass a reach later is cut short where the
    // distance from `low` first reaches half of it (`foreseen`): every step up to the one that passed it would
    // be swept again.
    struct Short {
        std::int32_t at = 0;
        bool row = false, col = false;             // the step lay beyond the reach (or will, when foreseen)
        bool foreseen = false;
        // The first steps that began within an eighth of the row and the column reach above `low`: how fast
        // the distance grew before it passed the reach.
        std::int32_t nearRow = 0, nearCol = 0;
        // The first steps that began a quarter and half of the reach above `low`: how fast it grew before.
        std::int32_t quarterRow = 0, quarterCol = 0, halfRow = 0, halfCol = 0;
    };
    const Short& Shortfall() const { return m_short; }
    const Thresholds& Row() const { return m_row; }
    const Thresholds& Col() const { return m_col; }

    // One strip over the positions of its symbol from index `at` on, levels from k up to `top`: each candidate
    // lowers the first level whose threshold is not below it, and the next candidate lies beyond that
    // level's old threshold (the positions in between would only land on the same level). Answers the
    // highest level lowered, 0 when none.
    // `carry` receives where the strip left the levels swept: the candidate still to settle and the level to
    // go on from, or at = -1 when the strip ended within them.
    template <class LinkFn>
    static std::int32_t Strip(Thresholds& kk, const PositionLists& list, std::uint32_t c, std::int32_t at,
                              std::int32_t k, std::int32_t top, std::int64_t reach, LinkFn&& link, Carry& carry)
    {
        const std::int32_t end = list.End(c);
        top = std::min(top, kk.Held());
        std::int32_t highest = 0;
        carry.at = -1;
        for (;;) {
            const std::int32_t j = list.At(at);
            k = kk.FirstAtLeast(k, top, j);
            if (k > top) {
                carry = {at, k};
                break;
            }
            if (j - static_cast<std::int64_t>(k) >= reach)
                break; // beyond the reach: this level and those above stay none
            const std::int32_t v = kk[k];
            if (j < v) {
                kk.Set(k, j);
                link(k, j);
                highest = k;
                at = list.Next(c, at + 1, static_cast<std::int64_t>(v) + 1);
            } else {
                ++at; // j == v: positions ascend, so the next one is beyond v
            }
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
        StepCarry unused;
        Step(i, sink, top, unused);
    }
    // The same, telling where the strips left the levels up to `top` (see Continue).
    template <class Sink>
    void Step(std::int32_t i, Sink&& sink, std::int32_t top, StepCarry& out)
    {
        const std::uint32_t aL = m_a[i];
        const std::uint32_t bL = m_b[i];
        // The strips read the thresholds at `low` against i and begin their candidates up to i + 1 - low
        // above the level below `low`.
        if (m_short.at == 0) {
            const std::int64_t up = i + std::int64_t{1} - m_low;
            m_short.row = up >= m_reach.row;
            m_short.col = up >= m_reach.col;
            if (m_short.row || m_short.col)
                m_short.at = i;
            if (m_short.nearRow == 0 && up >= m_reach.row - m_reach.row / 8)
                m_short.nearRow = i;
            if (m_short.nearCol == 0 && up >= m_reach.col - m_reach.col / 8)
                m_short.nearCol = i;
            m_short.row = Foresees(i, up, m_reach.row, m_short.quarterRow, m_short.halfRow) || m_short.row;
            m_short.col = Foresees(i, up, m_reach.col, m_short.quarterCol, m_short.halfCol) || m_short.col;
            if (m_short.at == 0 && (m_short.row || m_short.col)) {
                m_short.at = i;
                m_short.foreseen = true;
            }
        }
        // The two strips lower levels up to two above the top one, and `low` may pass one more.
        Reach(std::min(m_maxK + 3, top + 2));
        std::int32_t at;
        // A level the column strips settle at this step may hold a row threshold left none, beyond the
        // reach: every row level from there up then lies beyond it too (reached thresholds rise by one at least
        // a level, and a level is lowered only above the one below it), so the row strip a full sweep starts
        // past it lowers only thresholds the reach leaves. Starting none, as here, is the same. So for the
        // column strip below.
        if (m_col[m_low] == i) {
            at = m_lists->b.StartBeyond(m_startB, aL, i, static_cast<std::int64_t>(m_row[m_low]) + 1);
            ++m_low;
        } else {
            at = m_lists->b.StartAt(m_startB, aL, i);
        }
        if (at >= 0) {
            auto link = [&sink, i](std::int32_t k, std::int32_t j) { sink(Link{k, i, j}); };
            m_maxK = std::max(m_maxK, Strip(m_row, m_lists->b, aL, at, m_low, top, m_reach.row, link, out.row));
        } else {
            out.row.at = -1;
        }
        if (m_row[m_low] == i) {
            at = m_lists->a.StartBeyond(m_startA, bL, static_cast<std::int64_t>(i) + 1,
                                            static_cast<std::int64_t>(m_col[m_low]) + 1);
            ++m_low;
        } else {
            at = m_lists->a.StartAt(m_startA, bL, static_cast<std::int64_t>(i) + 1);
        }
        if (at >= 0) {
            auto link = [&sink, i](std::int32_t k, std::int32_t x) { sink(Link{-k, x, i}); };
            m_maxK = std::max(m_maxK, Strip(m_col, m_lists->a, bL, at, m_low, top, m_reach.col, link, out.col));
        } else {
            out.col.at = -1;
        }
    }

    // Step i over the levels from where the strips of the band below left off (`in`) up to `top`, for a band
    // of levels swept apart from the ones below it: it touches only those levels' thresholds and no cursor,
    // `low` or top level, so bands of disjoint levels run at once. Answers the highest level lowered.
    template <class Sink>
    std::int32_t Continue(std::int32_t i, const StepCarry& in, Sink&& sink, std::int32_t top, StepCarry& out)
    {
        std::int32_t highest = 0;
        out.row.at = -1;
        out.col.at = -1;
        if (in.row.at >= 0) {
            auto link = [&sink, i](std::int32_t k, std::int32_t j) { sink(Link{k, i, j}); };
            highest = Strip(m_row, m_lists->b, m_a[i], in.row.at, in.row.k, top, m_reach.row, link, out.row);
        }
        if (in.col.at >= 0) {
            auto link = [&sink, i](std::int32_t k, std::int32_t x) { sink(Link{-k, x, i}); };
            highest = std::max(
                highest, Strip(m_col, m_lists->a, m_b[i], in.col.at, in.col.k, top, m_reach.col, link, out.col));
        }
        return highest;
    }
    // Takes in the highest level a band swept apart lowered.
    void RaiseMaxK(std::int32_t k) { m_maxK = std::max(m_maxK, k); }
    // Holds the thresholds of the levels up to k (see Thresholds::Reach).
    void Reach(std::int32_t k)
    {
        m_row.Reach(k);
        m_col.Reach(k);
    }
    // Packs away the thresholds of levels the sweep no longer reads (see Thresholds::Retire).
    void Retire()
    {
        m_row.Retire(m_low);
        m_col.Retire(m_low);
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
        s.startA = m_startA;
        s.startB = m_startB;
    }
    // Levels from..to of both kinds of thresholds as they stand (a band's part of a saved state).
    void CopyLevels(std::int32_t from, std::int32_t to, std::vector<std::int32_t>& row,
                    std::vector<std::int32_t>& col) const
    {
        m_row.CopyOut(from, to, row);
        m_col.CopyOut(from, to, col);
    }
    // The thresholds of levels not reached yet.
    std::int32_t NoneRow() const { return m_n + 1; }
    std::int32_t NoneCol() const { return m_m + 1; }
    // Back to a saved state, for a sweep up to level `top` alone.
    void Restore(const Saved& s, std::int32_t top)
    {
        m_low = s.low;
        m_maxK = s.maxK;
        // A step can raise `low` by two past the last level it sweeps, and reads the threshold there. The
        // levels above the top one reached are held only as the sweep reaches them (a span swept again can
        // be long, the level asked for far above where it begins).
        const std::int32_t to = std::min(top, std::max(s.maxK, s.low)) + 2;
        m_row.Band(s.low, to, s.row);
        m_col.Band(s.low, to, s.col);
        m_startA = s.startA;
        m_startB = s.startB;
    }
    // The thresholds as the sweep left them; the sweep holds none afterwards until Restore.
    FinalLevels TakeRow() { return m_row.TakeFinal(); }
    FinalLevels TakeCol() { return m_col.TakeFinal(); }

private:
    // Whether a step `up` above `low` foresees the distance passing `reach` before the last step: the first
    // to reach half of it, after a steady climb from a quarter (not a jump, as an inserted block makes), at
    // whose rate the rest of the steps would climb more than the half left.
    bool Foresees(std::int32_t i, std::int64_t up, std::int64_t reach, std::int32_t& quarter, std::int32_t& half) const
    {
        if (reach == kAll)
            return false;
        if (quarter == 0 && up >= reach / 4)
            quarter = i;
        if (half != 0 || quarter == 0 || up < reach / 2)
            return false;
        half = i;
        const std::int64_t steps = i - quarter;
        return steps > 0 && steps >= quarter / 2 && reach / 4 * (m_m - i) > reach / 2 * steps;
    }

    Sweep(const Sweep& from, std::shared_ptr<const Lists> lists)
        : m_a(from.m_a), m_b(from.m_b), m_m(from.m_m), m_n(from.m_n), m_lists(std::move(lists)),
          m_reach(from.m_reach)
    {
        m_row.ResetUnheld(m_m, m_n + 1);
        m_col.ResetUnheld(m_m, m_m + 1);
    }

    const Sym* m_a = nullptr;
    const Sym* m_b = nullptr;
    std::int32_t m_m = 0, m_n = 0;
    std::shared_ptr<const Lists> m_lists;
    std::vector<std::int32_t> m_startA, m_startB;
    Reaches m_reach;
    Short m_short;
    Thresholds m_row, m_col;
    // Written by the lowest band's steps while the bands above read the members before: a line of their own.
    alignas(64) std::int32_t m_maxK = 0;
    std::int32_t m_low = 1;
};

} // namespace vd::lcs::core
