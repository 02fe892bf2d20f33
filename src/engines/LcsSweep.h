// The common-subsequence sweep shared by the byte and line comparers: per-symbol position lists, the
// L-shaped strip sweep over thresholds and links per level, and the read-back of the subsequence.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace vd::lcs {

// A matched pair: 1-based positions in the first and the second sequence.
struct Pair {
    std::int32_t i = 0;
    std::int32_t j = 0;
};

enum class Outcome { Done, Stopped, OutOfMemory };

// Link records held in memory at once by default (12 bytes each).
constexpr std::size_t kStretchLinks = std::size_t{1} << 22;

// Called once per step of the sweep and per level of the read-back with the step's number; false stops.
using StepFn = std::function<bool(std::int64_t)>;

// Finds the subsequence of a (m symbols) and b (n symbols), m <= n, every symbol below `alphabet`.
// The pairs come out ascending in both positions, one per level (their count is the subsequence's
// length). A read-back that finds no predecessor on some level leaves the pairs below it zero; such a
// subsequence matches nothing (see Matched).
// `links` receives the number of link records the sweep made. At most about `stretchLinks` of them are
// held at once; the read-back sweeps a stretch of steps again when it needs links no longer held.
template <class Sym>
Outcome Subsequence(const Sym* a, std::int32_t m, const Sym* b, std::int32_t n, std::uint32_t alphabet,
                    std::vector<Pair>& pairs, const StepFn& sweepStep, const StepFn& readStep,
                    std::int64_t* links = nullptr, std::size_t stretchLinks = kStretchLinks);

// The pairs of a subsequence that match: all of them, or none when the read-back broke off.
inline std::size_t Matched(const std::vector<Pair>& pairs)
{
    return !pairs.empty() && pairs.front().i == 0 ? 0 : pairs.size();
}

} // namespace vd::lcs
