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

// Matched pairs along one diagonal: (i, j), (i + 1, j + 1) and so on, `length` of them. A run whose i is 0
// stands for `length` levels a read-back could not reach (see Matched).
struct Run {
    std::int32_t i = 0;
    std::int32_t j = 0;
    std::int32_t length = 0;
};

// A recorded link: the threshold of `level` fell to j in a row strip (i is the step) or to i in a column
// strip (j is the step). Column links carry their level negated.
struct Link {
    std::int32_t level;
    std::int32_t i;
    std::int32_t j;
};

// Keeps the links of finished stretches of steps outside memory, so that the read-back reads them back
// instead of sweeping the stretches again.
class LinkSpill {
public:
    virtual ~LinkSpill() = default;
    // Appends the next stretch's links in the order recorded; false when they could not be kept.
    virtual bool Write(const std::vector<Link>& links) = 0;
    // Stretch s's links (counted from 0) in the order written; false when they could not be read.
    virtual bool Read(std::size_t stretch, std::vector<Link>& links) = 0;
};

enum class Outcome { Done, Stopped, OutOfMemory, SpillFailed };

// Link records held in memory at once by default (12 bytes each, and 8 more in the read-back's index).
constexpr std::size_t kStretchLinks = std::size_t{1} << 20;
// Bytes the states saved by the first sweep may take by default; past them its spans of steps grow.
// States keep their thresholds packed, about a byte a level where inputs are alike.
constexpr std::size_t kSavedStateBytes = std::size_t{24} << 20;
// Bytes the links the first sweep packs away for the read-back may take by default (a few bytes a link).
constexpr std::size_t kStoredLinkBytes = std::size_t{128} << 20;

// How far beyond its level a threshold is followed at first (see Subsequence).
constexpr std::int64_t kFirstReach = std::int64_t{1} << 14;

// Threads beside the caller's that a sweep may use at most.
constexpr unsigned kMaxSweepWorkers = 15;

// How the first sweep spreads its levels over threads once its links no longer fit one stretch. The pairs
// are the same whatever these are.
struct SweepThreads {
    unsigned workers = 0;           // threads beside the caller's (at most kMaxSweepWorkers)
    std::int32_t epochSteps = 1024; // steps between the choices of which levels each thread sweeps
    std::int32_t linksPerBand = 48; // links a step makes on average for each thread, at least, to use it
    std::int32_t lowMargin = 256;   // levels above `low` the caller's thread sweeps at least
};

// What a sweep uses when not told: a few threads, as the machine allows, or the count set for the program.
SweepThreads DefaultSweepThreads();
void SetSweepWorkers(unsigned workers);

// Called once per step of the sweep with the step's number and once per level of the read-back with the level
// read, from the top one down (the first call thus tells how many levels there are to read); false stops. A
// sweep that starts again (see Subsequence) goes on calling with the highest step number called so far until
// it passes it.
using StepFn = std::function<bool(std::int64_t)>;

// How a Subsequence runs: what it calls on the way, what it reports, and the limits it keeps. Every field has the
// value a compare uses when not told.
struct SubsequenceOptions {
    // See StepFn; either may be empty.
    StepFn sweepStep{};
    StepFn readStep{};
    // Receives the number of link records the sweep made.
    std::int64_t* links = nullptr;
    std::size_t stretchLinks = kStretchLinks;
    LinkSpill* spill = nullptr;
    std::size_t stateBytes = kSavedStateBytes;
    const SweepThreads* threads = nullptr;
    std::size_t storeBytes = kStoredLinkBytes;
    std::int64_t reach = kFirstReach;
};

// Finds the subsequence of a (m symbols) and b (n symbols), m <= n, every symbol below `alphabet`.
// The pairs come out ascending in both positions, one per level (their count is the subsequence's
// length), joined into runs along diagonals: the subsequence of two similar inputs is a few long runs (Pairs
// gives one pair per level). A read-back that finds no predecessor on some level leaves the pairs below it
// zero (a run whose i is 0); such a subsequence matches nothing (see Matched).
// The options (SubsequenceOptions): `links` receives the number of link records the sweep made. At most about
// `stretchLinks` of them are held at once; the read-back sweeps a stretch of steps again when it needs links no
// longer held, or, given a spill, reads them back from it (SpillFailed when the spill fails). Without a spill the
// states saved for that take about `stateBytes` (the read-back saves some more for one span at a time).
// Without a spill the first sweep packs the links of its stretches into `storeBytes` of memory when they
// look like fitting, and the read-back decodes them there; once they do not, it runs on `threads`
// (DefaultSweepThreads when null) and the read-back sweeps the later stretches again. `sweepStep` is still
// called on the caller's thread, before each step.
// Without a spill the first sweep follows a level's threshold only while it lies less than `reach` beyond the
// level: where the inputs are alike most links lie further out, and the read-back never asks for them once
// the reach passes n + 1 less the subsequence's length. A reach that falls short shows in the sweep and
// starts it again with a longer one (at last none); the pairs are the same whatever the reach.
template <class Sym>
Outcome Subsequence(const Sym* a, std::int32_t m, const Sym* b, std::int32_t n, std::uint32_t alphabet,
                    std::vector<Run>& runs, const SubsequenceOptions& options = {});

// The length of the subsequence Subsequence finds (the number of its levels, m <= n), from the sweep alone:
// no links are kept and nothing is read back.
template <class Sym>
std::int32_t SubsequenceLength(const Sym* a, std::int32_t m, const Sym* b, std::int32_t n, std::uint32_t alphabet);

// The pairs of a subsequence that match: all of them, or none when the read-back broke off.
inline std::size_t Matched(const std::vector<Pair>& pairs)
{
    return !pairs.empty() && pairs.front().i == 0 ? 0 : pairs.size();
}
// The pairs of runs that match, as Matched for pairs.
std::size_t Matched(const std::vector<Run>& runs);
// The levels of runs: every pair they stand for, those of a broken read-back included.
std::size_t Length(const std::vector<Run>& runs);
// One pair per level, as the pair form of Subsequence gives them.
std::vector<Pair> Pairs(const std::vector<Run>& runs);

} // namespace vd::lcs
