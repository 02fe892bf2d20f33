// Difference blocks from a common subsequence (one block per gap between the same two common runs) and
// from a positional compare (runs of differing positions).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engines/LcsSweep.h"
#include "model/ChangeInfo.h"

namespace vd::lcs {

// Hands one block to the result; false when the result refused it.
using AddBlockFn = std::function<bool(stChangeInfoTemp&)>;

// Writes one block per pair of gaps that lie between the same two common runs of a sequence of m and a
// sequence of n units, so no block crosses the subsequence. With `swapped` the first sequence is the
// caller's second input: the ranges are exchanged so that range 0 always describes the caller's first.
// False as soon as a block is refused.
bool WriteGapBlocks(const std::vector<Run>& runs, std::int64_t m, std::int64_t n, bool swapped,
                    const AddBlockFn& add);
// The same from one pair per level.
bool WriteGapBlocks(const std::vector<Pair>& pairs, std::int64_t m, std::int64_t n, bool swapped,
                    const AddBlockFn& add);

// A positional compare, fed in order: runs of differing positions become 'c' blocks on both sides.
class PositionalRuns {
public:
    explicit PositionalRuns(AddBlockFn add) : m_add(std::move(add)) {}
    // Position i (1-based) differs or not; false when a block was refused.
    bool Step(std::int64_t i, bool differ)
    {
        if (differ) {
            if (!m_inRun) {
                m_inRun = true;
                m_from = i;
            }
            return true;
        }
        ++m_equal;
        return m_inRun ? Close(i - 1) : true;
    }
    // `count` equal positions from i on (a stretch known equal as a whole).
    bool Equal(std::int64_t i, std::int64_t count)
    {
        m_equal += count;
        return m_inRun ? Close(i - 1) : true;
    }
    // The end of the shorter input (m) against the longer one (n): the open run takes the longer input's
    // extra positions, or the extra positions alone become 'a' (or 'd' when swapped).
    bool Finish(std::int64_t m, std::int64_t n, bool swapped);
    std::int64_t EqualCount() const { return m_equal; }

private:
    bool Close(std::int64_t to);
    bool Add(char kind, std::int64_t f0, std::int64_t t0, std::int64_t f1, std::int64_t t1);

    AddBlockFn m_add;
    bool m_inRun = false;
    std::int64_t m_from = 0;
    std::int64_t m_equal = 0;
};

} // namespace vd::lcs
