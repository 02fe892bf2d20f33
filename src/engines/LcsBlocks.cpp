// Difference blocks of the comparer family.
#include "engines/LcsBlocks.h"

namespace vd::lcs {
namespace {

// Takes loose ranges and builds the block as a named local, because the callback takes a non-const
// reference that a temporary could not bind to.
bool AddBlock(const AddBlockFn& add, char kind, std::int64_t f0, std::int64_t t0, std::int64_t f1, std::int64_t t1)
{
    stChangeInfoTemp b = stChangeInfoTemp::Block(kind, f0, t0, f1, t1);
    return add(b);
}

} // namespace

bool WriteGapBlocks(const std::vector<Run>& runs, std::int64_t m, std::int64_t n, bool swapped,
                    const AddBlockFn& add)
{
    // With a count of 0 the loop still runs once, so both sequences come out whole as a single
    // gap.
    const std::size_t count = Matched(runs) ? runs.size() : 0;
    std::int64_t prevI = 0, prevJ = 0; // the last pair of the run before the gap
    // The extra pass at k == count handles the tail, with (m + 1, n + 1) standing in for a next
    // run. For m = 5, n = 6 and one run at i = 2, j = 3 of length 2, the gaps are 1-1 against 1-2
    // and 4-5 against 5-6.
    for (std::size_t k = 0; k <= count; ++k) {
        const std::int64_t nextI = k < count ? runs[k].i : m + 1;
        const std::int64_t nextJ = k < count ? runs[k].j : n + 1;
        std::int64_t f0 = prevI + 1, t0 = nextI - 1, f1 = prevJ + 1, t1 = nextJ - 1;
        // Moved on before the `continue` below, so that a gap empty on both sides still advances
        // the start of the next one.
        if (k < count) {
            prevI = nextI + runs[k].length - 1;
            prevJ = nextJ + runs[k].length - 1;
        }
        const bool has0 = f0 <= t0, has1 = f1 <= t1;
        if (!has0 && !has1)
            continue;
        // Positions count from 1, so 0 can mark an empty side; the choice of kind below relies on
        // it.
        if (!has0)
            f0 = t0 = 0;
        if (!has1)
            f1 = t1 = 0;
        // Must precede the choice of kind, or 'a' and 'd' would be told from the wrong side.
        if (swapped) {
            std::swap(f0, f1);
            std::swap(t0, t1);
        }
        const char kind = f0 && f1 ? 'c' : (f0 ? 'd' : 'a');
        if (!AddBlock(add, kind, f0, t0, f1, t1))
            return false;
    }
    return true;
}

bool WriteGapBlocks(const std::vector<Pair>& pairs, std::int64_t m, std::int64_t n, bool swapped,
                    const AddBlockFn& add)
{
    std::vector<Run> runs;
    for (std::size_t k = 0, count = Matched(pairs); k < count; ++k) {
        const Pair& p = pairs[k];
        // A pair lengthens the run only when it follows directly in both sequences: (2,3), (3,4),
        // (4,6) give a run of length 2 at (2,3) and one of length 1 at (4,6).
        if (!runs.empty() && runs.back().i + runs.back().length == p.i && runs.back().j + runs.back().length == p.j)
            ++runs.back().length;
        else
            runs.push_back({p.i, p.j, 1});
    }
    return WriteGapBlocks(runs, m, n, swapped, add);
}

bool PositionalRuns::Add(char kind, std::int64_t f0, std::int64_t t0, std::int64_t f1, std::int64_t t1)
{
    return AddBlock(m_add, kind, f0, t0, f1, t1);
}

bool PositionalRuns::Close(std::int64_t to)
{
    m_inRun = false;
    return Add('c', m_from, to, m_from, to);
}

bool PositionalRuns::Finish(std::int64_t m, std::int64_t n, bool swapped)
{
    if (m_inRun) {
        m_inRun = false;
        if (m == n)
            return Add('c', m_from, m, m_from, m);
        // With m = 4, n = 6 and a run open from 3, this gives 3-4 against 3-6, or 3-6 against 3-4
        // when swapped.
        return swapped ? Add('c', m_from, n, m_from, m) : Add('c', m_from, m, m_from, n);
    }
    if (m == n)
        return true;
    return swapped ? Add('d', m + 1, n, 0, 0) : Add('a', 0, 0, m + 1, n);
}

} // namespace vd::lcs
