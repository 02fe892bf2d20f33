// The strip sweep against a plain reference that keeps every link in per-level lists and reads the
// subsequence back by walking them: the pairs must agree exactly, whether the sweep holds all its links or
// sweeps stretches of steps again for the read-back.
#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engines/LcsBlocks.h"
#include "engines/LcsSpillFiles.h"
#include "engines/LcsSweep.h"
#include "engines/LcsSweepCore.h"
#include "support/StubSession.h"

namespace {

using vd::lcs::Pair;

// The sweep as plainly as it can be written: position lists with a start and a consuming cursor per
// symbol, every link appended to its level's row or column list, the read-back walking those lists.
class ReferenceSweep {
public:
    template <class Sym>
    std::vector<Pair> Run(const std::vector<Sym>& first, const std::vector<Sym>& second, std::uint32_t alphabet)
    {
        m = static_cast<int>(first.size());
        n = static_cast<int>(second.size());
        if (m == 0 || n == 0)
            return {};
        listA.assign(alphabet, {});
        listB.assign(alphabet, {});
        for (int p = 1; p <= m; ++p)
            listA[first[p - 1]].push_back(p);
        for (int p = 1; p <= n; ++p)
            listB[second[p - 1]].push_back(p);
        startA.assign(alphabet, 0);
        startB.assign(alphabet, 0);
        consumeA.assign(alphabet, 0);
        consumeB.assign(alphabet, 0);
        std::vector<int> rowKK(m + 2, n + 1), colKK(m + 2, m + 1);
        rowKK[0] = colKK[0] = 0;
        std::vector<std::vector<Pair>> rowLinks(m + 2), colLinks(m + 2);
        int maxK = 0, low = 1;
        for (int i = 1; i <= m; ++i) {
            const std::uint32_t aL = first[i - 1], bL = second[i - 1];
            long long j = Closest(listB[aL], startB[aL], consumeB[aL], i, n, true);
            if (colKK[low] == i)
                j = Beyond(listB[aL], startB[aL], consumeB[aL], j, rowKK[low++] + 1LL, n);
            for (int k = low; j != n + 1 && k <= m; ++k) {
                const int v = rowKK[k];
                if (j < v) {
                    rowKK[k] = static_cast<int>(j);
                    rowLinks[k].push_back({i, static_cast<int>(j)});
                    maxK = std::max(maxK, k);
                    j = Closest(listB[aL], startB[aL], consumeB[aL], v + 1LL, n, false);
                } else if (j == v) {
                    j = Closest(listB[aL], startB[aL], consumeB[aL], j + 1, n, false);
                }
            }
            long long x = Closest(listA[bL], startA[bL], consumeA[bL], i + 1LL, m, true);
            if (rowKK[low] == i)
                x = Beyond(listA[bL], startA[bL], consumeA[bL], x, colKK[low++] + 1LL, m);
            for (int k = low; x != m + 1 && k <= m; ++k) {
                const int v = colKK[k];
                if (x < v) {
                    colKK[k] = static_cast<int>(x);
                    colLinks[k].push_back({static_cast<int>(x), i});
                    maxK = std::max(maxK, k);
                    x = Closest(listA[bL], startA[bL], consumeA[bL], v + 1LL, m, false);
                } else if (x == v) {
                    x = Closest(listA[bL], startA[bL], consumeA[bL], x + 1, m, false);
                }
            }
        }
        if (maxK == 0)
            return {};
        std::vector<Pair> out(maxK);
        out[maxK - 1] = colLinks[maxK].empty() ? rowLinks[maxK].front() : colLinks[maxK].front();
        for (int c = maxK - 1; c >= 1; --c) {
            const Pair last = out[c];
            auto below = [&last](const Pair& p) { return p.i < last.i && p.j < last.j; };
            auto col = std::find_if(colLinks[c].begin(), colLinks[c].end(), below);
            auto row = std::find_if(rowLinks[c].begin(), rowLinks[c].end(), below);
            if (col != colLinks[c].end())
                out[c - 1] = *col;
            else if (row != rowLinks[c].end())
                out[c - 1] = *row;
            else
                break;
        }
        return out;
    }

private:
    // The next position >= j of one symbol's list through the start cursor (fromStart) or the consuming
    // cursor; len + 1 when none, the cursors then stay.
    static long long Closest(const std::vector<int>& list, std::size_t& start, std::size_t& consume, long long j,
                             int len, bool fromStart)
    {
        if (j >= len + 1)
            return len + 1;
        for (std::size_t at = fromStart ? start : consume; at < list.size(); ++at) {
            if (list[at] >= j) {
                if (fromStart)
                    start = at;
                consume = at + 1;
                return list[at];
            }
        }
        return len + 1;
    }

    // A level the step retires lets the strip start beyond its threshold: the next position >= j from the
    // start cursor's one (`found`, len + 1 when none), the start cursor left where the step put it.
    static long long Beyond(const std::vector<int>& list, std::size_t start, std::size_t& consume, long long found,
                            long long j, int len)
    {
        if (found == len + 1)
            return found;
        consume = start;
        return Closest(list, start, consume, j, len, false);
    }

    int m = 0, n = 0;
    std::vector<std::vector<int>> listA, listB;
    std::vector<std::size_t> startA, startB, consumeA, consumeB;
};

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// The length of a longest common subsequence, by the quadratic table.
std::size_t LongestCommonLength(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b)
{
    std::vector<std::size_t> row(b.size() + 1, 0), next(b.size() + 1, 0);
    for (const std::uint8_t x : a) {
        for (std::size_t j = 0; j < b.size(); ++j)
            next[j + 1] = x == b[j] ? row[j] + 1 : std::max(row[j + 1], next[j]);
        row.swap(next);
    }
    return row[b.size()];
}

std::string Show(const std::vector<Pair>& pairs)
{
    std::string out;
    for (const Pair& p : pairs)
        out += "(" + std::to_string(p.i) + "," + std::to_string(p.j) + ")";
    return out;
}

// The sweep's pairs with at most `stretch` links held at once and about `stateBytes` of states saved by
// the first sweep (0: the defaults).
// `threads` as the first sweep is to use them (null: as the program sets them); `storeBytes` for the links
// packed away for the read-back (0: none, every stretch is swept again).
template <class Sym>
std::vector<Pair> Sweep(const std::vector<Sym>& a, const std::vector<Sym>& b, std::uint32_t alphabet,
                        std::size_t stretch, std::int64_t* links = nullptr, std::size_t stateBytes = 0,
                        const vd::lcs::SweepThreads* threads = nullptr,
                        std::size_t storeBytes = vd::lcs::kStoredLinkBytes, std::int64_t reach = vd::lcs::kFirstReach)
{
    std::vector<vd::lcs::Run> runs;
    const auto outcome = vd::lcs::Subsequence(a.data(), static_cast<std::int32_t>(a.size()), b.data(),
                                              static_cast<std::int32_t>(b.size()), alphabet, runs,
                                              {.links = links,
                                               .stretchLinks = stretch ? stretch : vd::lcs::kStretchLinks,
                                               .stateBytes = stateBytes ? stateBytes : vd::lcs::kSavedStateBytes,
                                               .threads = threads,
                                               .storeBytes = storeBytes,
                                               .reach = reach});
    EXPECT_EQ(outcome, vd::lcs::Outcome::Done);
    return vd::lcs::Pairs(runs);
}

// The second input made from the first: scattered changes, insertions and deletions.
std::vector<std::uint8_t> Edited(std::vector<std::uint8_t> s, std::uint32_t alphabet, int edits, std::mt19937& rng)
{
    for (int e = 0; e < edits; ++e) {
        const std::size_t at = s.empty() ? 0 : rng() % s.size();
        switch (rng() % 3) {
        case 0:
            if (!s.empty())
                s[at] = static_cast<std::uint8_t>(rng() % alphabet);
            break;
        case 1:
            s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), 1 + rng() % 6,
                     static_cast<std::uint8_t>(rng() % alphabet));
            break;
        default:
            s.erase(s.begin() + static_cast<std::ptrdiff_t>(at),
                    s.begin() + static_cast<std::ptrdiff_t>(std::min(s.size(), at + 1 + rng() % 6)));
        }
    }
    return s;
}

} // namespace

TEST(LcsSweep, CraftedInputsGiveTheReferencePairs)
{
    struct Case {
        const char* a;
        const char* b;
        const char* pairs; // the reference's, where the case is small enough to read
    };
    const Case cases[] = {
        // Row 3 retires level 1 and starts beyond its threshold 6; row 4 still finds the 'c' at 6.
        {"acccc", "ccaaacc", "(2,1)(3,2)(4,6)(5,7)"},
        {"xab", "abz", "(2,1)(3,2)"},
        {"abc", "abc", "(1,1)(2,2)(3,3)"},
        {"abc", "xyz", ""},
        {"", "abc", ""},
        {"abc", "abcabc", "(1,1)(2,2)(3,3)"},
        {"abc", "xxabc", "(1,3)(2,4)(3,5)"},
        {"aaaa", "aaaaaaaa", "(1,1)(2,2)(3,3)(4,4)"},
        {"abab", "babababa", nullptr},
        {"aabbaabb", "abababababab", nullptr},
        {"zzzzzzzzzzzzzzzzzzzzzz", "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz", nullptr},
        {"the quick brown fox", "the quack brown fix jumps", nullptr},
    };
    for (const Case& c : cases) {
        const auto a = Bytes(c.a), b = Bytes(c.b);
        const std::vector<Pair> expected = ReferenceSweep().Run(a, b, 256);
        if (c.pairs) {
            EXPECT_EQ(Show(expected), c.pairs) << c.a << "/" << c.b;
        }
        for (const std::size_t stretch : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{5}})
            EXPECT_EQ(Show(Sweep(a, b, 256, stretch)), Show(expected)) << c.a << "/" << c.b << " stretch " << stretch;
    }
}

TEST(LcsSweep, RandomInputsGiveTheReferencePairs)
{
    std::mt19937 rng(20261218);
    for (int round = 0; round < 3000; ++round) {
        const std::uint32_t alphabet = round % 5 == 0 ? 256 : 1 + rng() % 4;
        const std::size_t m = rng() % (round % 50 == 0 ? 400 : 40);
        std::vector<std::uint8_t> a(m);
        for (auto& c : a)
            c = static_cast<std::uint8_t>(rng() % alphabet);
        std::vector<std::uint8_t> b;
        switch (round % 7) {
        case 4: // a stretch moved elsewhere
            b = a;
            if (m > 2) {
                const std::size_t from = rng() % (m - 1), count = 1 + rng() % (m - from - 1);
                std::vector<std::uint8_t> moved(b.begin() + static_cast<std::ptrdiff_t>(from),
                                                b.begin() + static_cast<std::ptrdiff_t>(from + count));
                b.erase(b.begin() + static_cast<std::ptrdiff_t>(from),
                        b.begin() + static_cast<std::ptrdiff_t>(from + count));
                const std::size_t to = rng() % (b.size() + 1);
                b.insert(b.begin() + static_cast<std::ptrdiff_t>(to), moved.begin(), moved.end());
            }
            break;
        case 5: // all equal
            b = a;
            break;
        case 6: // all different: no symbol in common (below 248 symbols)
            b.resize(rng() % 40);
            for (auto& c : b)
                c = static_cast<std::uint8_t>(alphabet + rng() % 8);
            break;
        case 0: // unrelated
            b.resize(m + rng() % 40);
            for (auto& c : b)
                c = static_cast<std::uint8_t>(rng() % alphabet);
            break;
        case 1: // the first input and more: one a prefix of the other
            b = a;
            for (std::size_t extra = rng() % 20; extra > 0; --extra)
                b.push_back(static_cast<std::uint8_t>(rng() % alphabet));
            break;
        case 2: // runs of one symbol
            for (std::size_t t = 0; t < m; t += 1 + rng() % 8)
                std::fill(a.begin() + static_cast<std::ptrdiff_t>(t),
                          a.begin() + static_cast<std::ptrdiff_t>(std::min(m, t + rng() % 8)), a[t]);
            b = Edited(a, alphabet, 1 + static_cast<int>(rng() % 5), rng);
            break;
        default:
            b = Edited(a, alphabet, 1 + static_cast<int>(rng() % 5), rng);
        }
        if (a.size() > b.size())
            std::swap(a, b); // the sweep takes the shorter input first
        const std::vector<Pair> expected = ReferenceSweep().Run(a, b, 256);
        ASSERT_EQ(expected.size(), LongestCommonLength(a, b)) << "round " << round;
        const std::size_t stretch = round % 3 == 0 ? 0 : 1 + rng() % 12;
        // A small budget for saved states makes the first sweep join its spans, and the read-back save
        // the states inside them.
        const std::size_t stateBytes = round % 4 == 1 ? 1 + rng() % 6000 : 0;
        // Links packed away for the read-back: none, as many as come, or a store that fills part way.
        const std::size_t storeBytes =
            round % 5 == 0 ? 0 : (round % 5 == 1 ? 1 + rng() % 300 : vd::lcs::kStoredLinkBytes);
        ASSERT_EQ(Show(Sweep(a, b, 256, stretch, nullptr, stateBytes, nullptr, storeBytes)), Show(expected))
            << "round " << round << " stretch " << stretch << " state bytes " << stateBytes << " store "
            << storeBytes;
    }
}

TEST(LcsSweep, LongEditedInputsGiveTheReferencePairsInStretches)
{
    // Long enough that the thresholds drift away from the diagonal and the read-back reaches back into
    // many earlier stretches, which it must sweep again exactly.
    std::mt19937 rng(7);
    for (const std::uint32_t alphabet : {4u, 16u, 256u}) {
        std::vector<std::uint8_t> a(6000);
        for (auto& c : a)
            c = static_cast<std::uint8_t>(rng() % alphabet);
        std::vector<std::uint8_t> b = Edited(a, alphabet, 40, rng);
        if (a.size() > b.size())
            std::swap(a, b);
        const std::vector<Pair> expected = ReferenceSweep().Run(a, b, 256);
        std::int64_t links = 0;
        const std::vector<Pair> whole = Sweep(a, b, 256, 0, &links);
        EXPECT_EQ(Show(whole), Show(expected)) << alphabet;
        for (const std::int64_t stretches : {3, 40})
            EXPECT_EQ(Show(Sweep(a, b, 256, static_cast<std::size_t>(links / stretches + 1))), Show(expected))
                << alphabet << " in " << stretches << " stretches";
        // Stretches swept again, decoded from the store, or decoded until the store fills and then swept
        // again after all; packed and decoded on the caller's thread alone, beside one thread or several.
        for (const unsigned workers : {0u, 1u, 3u}) {
            vd::lcs::SweepThreads threads;
            threads.workers = workers;
            for (const std::int64_t storeBytes : {std::int64_t{0}, links * 8, links * 2, links})
                EXPECT_EQ(Show(Sweep(a, b, 256, static_cast<std::size_t>(links / 40 + 1), nullptr, 0, &threads,
                                     static_cast<std::size_t>(storeBytes))),
                          Show(expected))
                    << alphabet << " with " << storeBytes << " bytes of store, " << workers << " workers";
        }
        // Saved states over their budget: spans of many stretches, each swept again for its own states.
        for (const std::size_t stateBytes : {std::size_t{1}, std::size_t{20000}})
            EXPECT_EQ(Show(Sweep(a, b, 256, static_cast<std::size_t>(links / 200 + 1), nullptr, stateBytes)),
                      Show(expected))
                << alphabet << " with " << stateBytes << " bytes of saved states";
        // The same stretches read back from spill files instead of swept again.
        StubSession session;
        vd::lcs::SpillFiles files;
        ASSERT_TRUE(files.Open(session));
        std::vector<vd::lcs::Run> spilled;
        EXPECT_EQ(vd::lcs::Subsequence(a.data(), static_cast<std::int32_t>(a.size()), b.data(),
                                       static_cast<std::int32_t>(b.size()), 256, spilled,
                                       {.stretchLinks = static_cast<std::size_t>(links / 40 + 1), .spill = &files}),
                  vd::lcs::Outcome::Done);
        EXPECT_EQ(Show(vd::lcs::Pairs(spilled)), Show(expected)) << alphabet << " spilled";
    }
}

TEST(LcsSweep, SearchesOverTheBlocksOfManyPositionsGiveTheReferencePairs)
{
    // With the alphabet told as it is, blocks of positions are a few dozen long, so the searches that jump
    // over long runs of positions start from blocks of many groups; runs of one symbol crowd blocks.
    std::mt19937 rng(31);
    for (const std::uint32_t alphabet : {2u, 3u, 16u, 200u}) {
        std::vector<std::uint8_t> a(3000);
        for (auto& c : a)
            c = static_cast<std::uint8_t>(rng() % alphabet);
        for (std::size_t t = 0; t < a.size(); t += 400) // a run of one symbol every so often
            std::fill(a.begin() + static_cast<std::ptrdiff_t>(t),
                      a.begin() + static_cast<std::ptrdiff_t>(std::min(a.size(), t + 150)), a[t]);
        std::vector<std::uint8_t> unrelated(3300);
        for (auto& c : unrelated)
            c = static_cast<std::uint8_t>(rng() % alphabet);
        for (std::vector<std::uint8_t> b : {Edited(a, alphabet, 25, rng), unrelated}) {
            std::vector<std::uint8_t> first = a;
            if (first.size() > b.size())
                std::swap(first, b);
            const std::vector<Pair> expected = ReferenceSweep().Run(first, b, alphabet);
            std::int64_t links = 0;
            EXPECT_EQ(Show(Sweep(first, b, alphabet, 0, &links)), Show(expected)) << alphabet;
            EXPECT_EQ(Show(Sweep(first, b, alphabet, static_cast<std::size_t>(links / 20 + 1))), Show(expected))
                << alphabet << " in 20 stretches";
        }
    }
}

TEST(LcsSweep, LongInputsWithARareByteGiveTheReferencePairs)
{
    // A byte that comes every 1,500 positions or so, in inputs long enough that a few dozen of its positions
    // lie more than 65,535 apart, and one that comes once, beside bytes that come every few hundred; long
    // enough too that the sweep packs away the thresholds of many levels it is done with, which the
    // read-back then reads.
    std::mt19937 rng(41);
    std::vector<std::uint8_t> a(100000);
    for (std::size_t p = 0; p < a.size(); ++p)
        a[p] = p % 1500 == 700 ? 254 : static_cast<std::uint8_t>(rng() % 254);
    a[90000] = 255;
    std::vector<std::uint8_t> b = Edited(a, 254, 30, rng);
    if (a.size() > b.size())
        std::swap(a, b);
    const std::vector<Pair> expected = ReferenceSweep().Run(a, b, 256);
    std::int64_t links = 0;
    EXPECT_EQ(Show(Sweep(a, b, 256, 0, &links)), Show(expected));
    EXPECT_EQ(Show(Sweep(a, b, 256, static_cast<std::size_t>(links / 20 + 1))), Show(expected)) << "in 20 stretches";
}

TEST(LcsSweep, RunsJoinPairsAlongADiagonalAndGiveTheBlocksOfThePairs)
{
    // An insertion and a change: three runs, each as long as the stretch of equal bytes.
    const auto a = Bytes("abcdefghijklmnop"), b = Bytes("abcdXXefghiZklmnop");
    std::vector<vd::lcs::Run> runs;
    ASSERT_EQ(vd::lcs::Subsequence(a.data(), static_cast<std::int32_t>(a.size()), b.data(),
                                   static_cast<std::int32_t>(b.size()), 256, runs),
              vd::lcs::Outcome::Done);
    std::string shown;
    for (const vd::lcs::Run& r : runs)
        shown += "(" + std::to_string(r.i) + "," + std::to_string(r.j) + "x" + std::to_string(r.length) + ")";
    EXPECT_EQ(shown, "(1,1x4)(5,7x5)(11,13x6)");
    EXPECT_EQ(Show(vd::lcs::Pairs(runs)), Show(ReferenceSweep().Run(a, b, 256)));

    // The blocks of runs are those of the pairs they stand for, the inputs either way round; a read-back
    // that broke off (zero pairs below some level) matches nothing, so everything is one block.
    auto blocks = [](const auto& subsequence, std::int64_t m, std::int64_t n, bool swapped) {
        std::string out;
        EXPECT_TRUE(vd::lcs::WriteGapBlocks(subsequence, m, n, swapped, [&out](stChangeInfoTemp& blk) {
            out += std::string(1, blk.chr) + " " + std::to_string(blk.From0) + "-" + std::to_string(blk.To0) + " " +
                   std::to_string(blk.From1) + "-" + std::to_string(blk.To1) + ";";
            return true;
        }));
        return out;
    };
    struct Case {
        std::vector<vd::lcs::Run> runs;
        std::int64_t m, n;
        const char* expected; // not swapped
    };
    const Case cases[] = {
        {{{1, 1, 4}, {5, 7, 5}, {11, 13, 6}}, 16, 18, "a 0-0 5-6;c 10-10 12-12;"},
        {{{2, 1, 2}, {6, 3, 1}}, 8, 5, "d 1-1 0-0;d 4-5 0-0;c 7-8 4-5;"},
        {{{1, 1, 3}}, 3, 3, ""},
        {{}, 2, 3, "c 1-2 1-3;"},
        {{{0, 0, 2}, {3, 4, 2}}, 6, 7, "c 1-6 1-7;"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(blocks(c.runs, c.m, c.n, false), c.expected);
        for (const bool swapped : {false, true})
            EXPECT_EQ(blocks(c.runs, c.m, c.n, swapped), blocks(vd::lcs::Pairs(c.runs), c.m, c.n, swapped))
                << c.expected << (swapped ? " swapped" : "");
    }
    EXPECT_EQ(vd::lcs::Matched(cases[4].runs), 0u);
    EXPECT_EQ(vd::lcs::Length(cases[4].runs), 4u);
    EXPECT_EQ(Show(vd::lcs::Pairs(cases[4].runs)), "(0,0)(0,0)(3,4)(4,5)");
}

TEST(LcsSweep, SweepsOnThreadsByBandsOfLevelsGiveTheReferencePairs)
{
    // No links are stored, so the steps go to the threads. Bands are cut for every link count (no minimum
    // per band) and cut again every few steps, so strips cross band after band, states are saved from the bands' parts and the lowest band's margin runs out.
    struct Threads {
        unsigned workers;
        std::int32_t epochSteps, lowMargin;
    };
    // No workers: the caller's thread sweeps and reads back alone.
    const Threads configs[] = {{0, 16, 3}, {1, 4, 3}, {3, 7, 3}, {4, 64, 20}, {2, 2048, 3}, {15, 16, 4}};
    auto options = [](const Threads& c) {
        vd::lcs::SweepThreads threads;
        threads.workers = c.workers;
        threads.epochSteps = c.epochSteps;
        threads.linksPerBand = 0;
        threads.lowMargin = c.lowMargin;
        return threads;
    };
    std::mt19937 rng(11);
    struct Input {
        std::uint32_t alphabet;
        bool edited; // or unrelated
    };
    for (const Input& input : {Input{2, true}, Input{4, false}, Input{16, true}, Input{256, true}}) {
        std::vector<std::uint8_t> a(1500), b(1700);
        for (auto& c : a)
            c = static_cast<std::uint8_t>(rng() % input.alphabet);
        for (auto& c : b)
            c = static_cast<std::uint8_t>(rng() % input.alphabet);
        if (input.edited)
            b = Edited(a, input.alphabet, 30, rng);
        if (a.size() > b.size())
            std::swap(a, b);
        const std::vector<Pair> expected = ReferenceSweep().Run(a, b, 256);
        std::int64_t links = 0;
        Sweep(a, b, 256, 0, &links);
        for (const Threads& c : configs) {
            const auto threads = options(c);
            EXPECT_EQ(Show(Sweep(a, b, 256, static_cast<std::size_t>(links / 2 + 1), nullptr, 0, &threads, 0)),
                      Show(expected))
                << input.alphabet << " in two stretches on " << c.workers << " workers, epochs of " << c.epochSteps;
            EXPECT_EQ(Show(Sweep(a, b, 256, static_cast<std::size_t>(links / 60 + 1), nullptr, 3000, &threads, 0)),
                      Show(expected))
                << input.alphabet << " in 60 stretches, few bytes of states, on " << c.workers << " workers";
        }
    }
    for (int round = 0; round < 300; ++round) {
        const std::uint32_t alphabet = 1 + rng() % 6;
        std::vector<std::uint8_t> a(rng() % 300);
        for (auto& c : a)
            c = static_cast<std::uint8_t>(rng() % alphabet);
        std::vector<std::uint8_t> b = Edited(a, alphabet, 1 + static_cast<int>(rng() % 8), rng);
        if (a.size() > b.size())
            std::swap(a, b);
        const auto threads = options(configs[round % std::size(configs)]);
        ASSERT_EQ(Show(Sweep(a, b, 256, 1 + rng() % 20, nullptr, round % 3 ? 0 : 1 + rng() % 2000, &threads, 0)),
                  Show(ReferenceSweep().Run(a, b, 256)))
            << "round " << round;
    }
}

TEST(LcsSweep, AStopEndsASweepOnThreads)
{
    std::mt19937 rng(5);
    std::vector<std::uint8_t> a(3000);
    for (auto& c : a)
        c = static_cast<std::uint8_t>(rng() % 4);
    std::vector<std::uint8_t> b = Edited(a, 4, 20, rng);
    if (a.size() > b.size())
        std::swap(a, b);
    vd::lcs::SweepThreads threads;
    threads.workers = 3;
    threads.epochSteps = 16;
    threads.linksPerBand = 0;
    threads.lowMargin = 3;
    // Past the first stretch of one link the steps run on the threads; the stop comes in the middle of an
    // epoch, and the step asked to stop is the last one called.
    for (const int stopAt : {2, 40, 1000}) {
        int calls = 0;
        const vd::lcs::StepFn stop = [&calls, stopAt](std::int64_t) { return ++calls < stopAt; };
        std::vector<vd::lcs::Run> runs{{1, 1, 1}};
        EXPECT_EQ(vd::lcs::Subsequence(a.data(), static_cast<std::int32_t>(a.size()), b.data(),
                                       static_cast<std::int32_t>(b.size()), 256, runs,
                                       {.sweepStep = stop, .stretchLinks = 1, .threads = &threads, .storeBytes = 0}),
                  vd::lcs::Outcome::Stopped)
            << stopAt;
        EXPECT_EQ(calls, stopAt);
        EXPECT_TRUE(runs.empty()) << stopAt;
    }
}

// The threads a sweep asks for follow the cores the process may run on, not the machine's; and bands that
// outnumber their cores (every handover a sleep and a wake, no spinning) still give the reference pairs.
TEST(LcsSweep, SweepThreadsFollowTheCoresTheProcessMayUse)
{
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    std::vector<int> cpus;
    for (int c = 0; c < CPU_SETSIZE; ++c) {
        if (CPU_ISSET(c, &all))
            cpus.push_back(c);
    }
    // Threads made from here on take this thread's cores; the test hands them back at its end.
    struct Restore {
        cpu_set_t set;
        ~Restore() { sched_setaffinity(0, sizeof set, &set); }
    } restore{all};
    const auto holdTo = [&cpus](std::size_t count) {
        cpu_set_t set;
        CPU_ZERO(&set);
        for (std::size_t c = 0; c < count; ++c)
            CPU_SET(cpus[c], &set);
        return sched_setaffinity(0, sizeof set, &set) == 0;
    };
    // One core: none beside the caller's; two: one; more: as many as leave the caller a core, three at most.
    for (const std::size_t cores : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{8}}) {
        if (cores > cpus.size())
            break;
        ASSERT_TRUE(holdTo(cores));
        EXPECT_EQ(vd::lcs::DefaultSweepThreads().workers, std::min<unsigned>(3, static_cast<unsigned>(cores) - 1))
            << cores << " cores";
    }

    ASSERT_TRUE(holdTo(1));
    std::mt19937 rng(17);
    std::vector<std::uint8_t> a(1200);
    for (auto& c : a)
        c = static_cast<std::uint8_t>(rng() % 4);
    std::vector<std::uint8_t> b = Edited(a, 4, 25, rng);
    if (a.size() > b.size())
        std::swap(a, b);
    std::int64_t links = 0;
    Sweep(a, b, 256, 0, &links);
    vd::lcs::SweepThreads threads;
    threads.workers = 5;
    threads.epochSteps = 16;
    threads.linksPerBand = 0;
    threads.lowMargin = 3;
    EXPECT_EQ(Show(Sweep(a, b, 256, static_cast<std::size_t>(links / 30 + 1), nullptr, 3000, &threads, 0)),
              Show(ReferenceSweep().Run(a, b, 256)));
}

TEST(LcsSweep, WideSymbolsGiveTheReferencePairs)
{
    std::mt19937 rng(3);
    for (int round = 0; round < 200; ++round) {
        const std::uint32_t alphabet = 1 + rng() % 300;
        std::vector<std::uint32_t> a(rng() % 60), b(rng() % 80);
        for (auto& c : a)
            c = rng() % alphabet;
        for (auto& c : b)
            c = rng() % alphabet;
        if (a.size() > b.size())
            std::swap(a, b);
        EXPECT_EQ(Show(Sweep(a, b, alphabet, 1 + rng() % 4)), Show(ReferenceSweep().Run(a, b, alphabet)))
            << round;
    }
}

TEST(LcsSweep, AStopEndsTheSweepOrTheReadBack)
{
    const auto a = Bytes("abcabcabcabcabc"), b = Bytes("bcabcabcabxabcabcab");
    for (const bool inReadBack : {false, true}) {
        int calls = 0;
        const vd::lcs::StepFn stopAtThird = [&calls](std::int64_t) { return ++calls < 3; };
        std::vector<vd::lcs::Run> runs{{1, 1, 1}};
        const auto outcome = vd::lcs::Subsequence(a.data(), static_cast<std::int32_t>(a.size()), b.data(),
                                                  static_cast<std::int32_t>(b.size()), 256, runs,
                                                  {.sweepStep = inReadBack ? nullptr : stopAtThird,
                                                   .readStep = inReadBack ? stopAtThird : nullptr,
                                                   .stretchLinks = 2});
        EXPECT_EQ(outcome, vd::lcs::Outcome::Stopped) << inReadBack;
        EXPECT_EQ(calls, 3) << inReadBack;
        EXPECT_TRUE(runs.empty()) << inReadBack;
    }
}

// A sweep that follows thresholds only so far beyond their levels starts again with a longer reach when a
// step passes it or when the top level lies beyond it: every
// reach, down to one, must give the reference pairs, on threads, in stretches, stored or swept again.
TEST(LcsSweep, ShortReachesGiveTheReferencePairs)
{
    std::mt19937 rng(23);
    vd::lcs::SweepThreads threads;
    threads.workers = 2;
    threads.epochSteps = 8;
    threads.linksPerBand = 0;
    threads.lowMargin = 3;
    struct Case {
        std::uint32_t alphabet;
        std::size_t length;
        int edits; // of the first input, or -1: unrelated inputs
    };
    const Case cases[] = {{2, 400, 6}, {4, 900, 20}, {16, 1500, 12}, {256, 2500, 30}, {256, 3000, 3},
                          {4, 600, -1}, {256, 1200, -1}, {3, 50, 2}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> a(c.length), b(c.length + c.length / 10);
        for (auto& x : a)
            x = static_cast<std::uint8_t>(rng() % c.alphabet);
        for (auto& x : b)
            x = static_cast<std::uint8_t>(rng() % c.alphabet);
        if (c.edits >= 0)
            b = Edited(a, c.alphabet, c.edits, rng);
        if (a.size() > b.size())
            std::swap(a, b);
        const std::vector<Pair> expected = ReferenceSweep().Run(a, b, 256);
        std::int64_t links = 0;
        Sweep(a, b, 256, 0, &links, 0, nullptr, vd::lcs::kStoredLinkBytes, 0); // every threshold followed
        const auto stretch = static_cast<std::size_t>(links / 30 + 1);
        for (const std::int64_t reach : {1, 2, 7, 40, 300}) {
            EXPECT_EQ(Show(Sweep(a, b, 256, 0, nullptr, 0, nullptr, vd::lcs::kStoredLinkBytes, reach)), Show(expected))
                << c.alphabet << "/" << c.length << " reach " << reach;
            EXPECT_EQ(Show(Sweep(a, b, 256, stretch, nullptr, 0, nullptr, 0, reach)), Show(expected))
                << c.alphabet << "/" << c.length << " reach " << reach << " in stretches swept again";
            EXPECT_EQ(Show(Sweep(a, b, 256, stretch, nullptr, 2000, &threads, 0, reach)), Show(expected))
                << c.alphabet << "/" << c.length << " reach " << reach << " on threads";
            // Stretches packed into the store beside the sweep while a short reach starts it again.
            EXPECT_EQ(Show(Sweep(a, b, 256, stretch, nullptr, 0, &threads, vd::lcs::kStoredLinkBytes, reach)),
                      Show(expected))
                << c.alphabet << "/" << c.length << " reach " << reach << " stored on threads";
        }
    }
}

// A level that a step settles in one kind of strip while the other kind's threshold there lies beyond the reach
// (left none) happens early on pairs of edited random bytes. Every level from there up lies beyond the reach in
// that kind, so the strip the step starts past it changes only thresholds a short reach leaves anyway: the sweep
// keeps its reach, making far fewer links than one that follows every threshold, with the same pairs.
// Many pairs of every alphabet size check the pairs against the reference at reaches down to one.
TEST(LcsSweep, AThresholdLeftBeyondTheReachAtLowKeepsTheReach)
{
    std::mt19937 rng(41);
    std::vector<std::uint8_t> a(40000);
    for (auto& x : a)
        x = static_cast<std::uint8_t>(rng() % 256);
    const std::vector<std::uint8_t> b = Edited(a, 256, 400, rng);
    std::int64_t all = 0, reached = 0;
    const std::vector<Pair> full = Sweep(a, b, 256, 0, &all, 0, nullptr, vd::lcs::kStoredLinkBytes, 0);
    EXPECT_EQ(Show(Sweep(a, b, 256, 0, &reached, 0, nullptr, vd::lcs::kStoredLinkBytes, 2048)), Show(full));
    EXPECT_LT(reached * 2, all) << "the sweep gave up its reach";

    for (int pair = 0; pair < 300; ++pair) {
        const std::uint32_t alphabet = std::uint32_t{1} << (1 + pair % 8);
        std::vector<std::uint8_t> x(20 + rng() % 700);
        for (auto& v : x)
            v = static_cast<std::uint8_t>(rng() % alphabet);
        std::vector<std::uint8_t> y = Edited(x, alphabet, 1 + static_cast<int>(rng() % 40), rng);
        if (x.size() > y.size())
            std::swap(x, y);
        const std::string expected = Show(ReferenceSweep().Run(x, y, 256));
        for (const std::int64_t reach : {1, 2, 3, 5, 9, 17, 60})
            ASSERT_EQ(Show(Sweep(x, y, 256, 0, nullptr, 0, nullptr, vd::lcs::kStoredLinkBytes, reach)), expected)
                << "pair " << pair << " alphabet " << alphabet << " reach " << reach;
    }
}

// Where the distance between the inputs grows steadily (an edit every few hundred bytes, each shifting the rest),
// the sweep foresees that its reach will fall short and starts again with what the rest of the steps will need:
// every start again sweeps all the steps before it anew, so a reach grown by too little at a time costs them
// again and again (with twice the reach at most a start, 322,259 steps beside the 400,000 were swept again here).
TEST(LcsSweep, ASteadilyGrowingDistanceSweepsFewStepsAgain)
{
    std::mt19937 rng(17);
    std::vector<std::uint8_t> a(400000);
    for (auto& x : a)
        x = static_cast<std::uint8_t>(rng() % 256);
    std::vector<std::uint8_t> b;
    for (std::size_t p = 0; p < a.size();) {
        const std::size_t keep = std::min<std::size_t>(400 + rng() % 800, a.size() - p);
        const auto from = a.begin() + static_cast<std::ptrdiff_t>(p);
        b.insert(b.end(), from, from + static_cast<std::ptrdiff_t>(keep));
        p += keep;
        switch (rng() % 3) {
        case 0: b.push_back(static_cast<std::uint8_t>(rng() % 256)), ++p; break; // changed
        case 1: b.insert(b.end(), 8, static_cast<std::uint8_t>(rng() % 256)); break; // inserted
        default: p += 5; // deleted
        }
    }
    std::int64_t steps = 0;
    const vd::lcs::StepFn count = [&steps](std::int64_t) { return ++steps, true; };
    std::vector<vd::lcs::Run> runs;
    ASSERT_EQ(vd::lcs::Subsequence(a.data(), static_cast<std::int32_t>(a.size()), b.data(),
                                   static_cast<std::int32_t>(b.size()), 256, runs, {.sweepStep = count, .reach = 256}),
              vd::lcs::Outcome::Done);
    const auto m = static_cast<std::int64_t>(a.size());
    EXPECT_GT(steps, m) << "the reach of 256 falls short";
    EXPECT_LT(steps - m, m / 2) << "steps swept again";
}

TEST(LcsSweep, ASweepStartedAgainNeverCallsAnEarlierStep)
{
    // Unrelated inputs: the top level lies far below the longer input's length, so a reach of one falls
    // short again and again.
    std::mt19937 rng(5);
    std::vector<std::uint8_t> a(700), b(900);
    for (auto& x : a)
        x = static_cast<std::uint8_t>(rng() % 4);
    for (auto& x : b)
        x = static_cast<std::uint8_t>(rng() % 4);
    std::vector<std::int64_t> steps;
    const vd::lcs::StepFn step = [&steps](std::int64_t i) {
        steps.push_back(i);
        return true;
    };
    std::vector<vd::lcs::Run> runs;
    EXPECT_EQ(vd::lcs::Subsequence(a.data(), 700, b.data(), 900, 4, runs, {.sweepStep = step, .reach = 1}),
              vd::lcs::Outcome::Done);
    EXPECT_EQ(Show(vd::lcs::Pairs(runs)), Show(ReferenceSweep().Run(a, b, 4)));
    EXPECT_GT(steps.size(), 700u) << "the sweep never started again";
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    EXPECT_EQ(steps.back(), 700);
}

TEST(LcsPositionLists, ALongListIsPackedAndGivesBackItsSortingRoom)
{
    // Past the lists kept whole, positions take two bytes each and blocks about half a byte: the room for
    // sorting them, four bytes a position, would be more than all of that. Read back, they are each
    // symbol's positions in order, and searches over them land where a plain scan does. Runs of one symbol
    // make chunks that span too much to pack.
    std::mt19937 rng(3);
    std::vector<std::uint8_t> s(static_cast<std::size_t>(vd::lcs::core::PositionLists::kFlatPositions) + 5000);
    for (std::size_t p = 0; p < s.size(); ++p)
        s[p] = p % 100000 < 3000 ? 7 : static_cast<std::uint8_t>(rng());
    vd::lcs::core::PositionLists lists;
    lists.Build(s.data() - 1, static_cast<std::int32_t>(s.size()), 256);
    EXPECT_LT(lists.Bytes(), 4 * s.size());
    std::vector<std::vector<std::int32_t>> expected(256);
    for (std::size_t p = 0; p < s.size(); ++p)
        expected[s[p]].push_back(static_cast<std::int32_t>(p + 1));
    std::int32_t at = 0;
    for (std::uint32_t c = 0; c < 256; ++c) {
        const std::int32_t begin = at;
        for (const std::int32_t p : expected[c])
            ASSERT_EQ(lists.At(at++), p) << "symbol " << c;
        ASSERT_EQ(lists.End(c), at);
        for (int probe = 0; probe < 200 && begin < at; ++probe) {
            const std::int32_t from = begin + static_cast<std::int32_t>(rng() % static_cast<std::uint32_t>(at - begin));
            const std::int64_t j = lists.At(from) + static_cast<std::int64_t>(rng() % 300000);
            const auto want = std::lower_bound(expected[c].begin() + (from - begin), expected[c].end(), j);
            EXPECT_EQ(lists.Next(c, from, j), begin + static_cast<std::int32_t>(want - expected[c].begin()))
                << "symbol " << c << " from " << from << " to " << j;
        }
    }
}
