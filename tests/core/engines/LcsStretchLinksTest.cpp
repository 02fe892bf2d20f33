// The read-back's index of a stretch's links against a plain scan of the links in the order recorded.
#include "engines/LcsStretchLinks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vd::lcs::Link;
using vd::lcs::Pair;
using vd::lcs::StretchLinks;

// A stretch as a sweep records it: steps in turn, each with a row and a column strip over rising levels,
// and every level's threshold falling each time it gets a link.
std::vector<Link> Stretch(std::uint32_t seed, std::int32_t bottom, std::int32_t levels, std::int32_t steps)
{
    std::mt19937 rng(seed);
    std::vector<std::int32_t> row(static_cast<std::size_t>(levels), 1 << 20), col(row);
    std::vector<Link> links;
    for (std::int32_t step = 1; step <= steps; ++step) {
        for (const bool column : {false, true}) {
            for (std::int32_t k = 0; k < levels; ++k) {
                if (rng() % 3 != 0)
                    continue;
                std::int32_t& t = (column ? col : row)[static_cast<std::size_t>(k)];
                t -= 1 + static_cast<std::int32_t>(rng() % 50);
                const std::int32_t level = bottom + k;
                links.push_back(column ? Link{-level, t, step} : Link{level, step, t});
            }
        }
    }
    return links;
}

// The first link of the level and kind whose threshold is below the bound, by a scan.
Pair Scan(const std::vector<Link>& links, bool column, std::int32_t level, std::int32_t bound)
{
    for (const Link& l : links) {
        if (l.level == (column ? -level : level) && (column ? l.i : l.j) < bound)
            return {l.i, l.j};
    }
    return {};
}

std::string Show(const Pair& p) { return "(" + std::to_string(p.i) + "," + std::to_string(p.j) + ")"; }

// Every level from below the stretch's to above them, of both kinds, at each threshold the level took and
// one above it, and at bounds above and below them all.
void ExpectScan(const StretchLinks& index, const std::vector<Link>& links, std::int32_t bottom, std::int32_t top)
{
    for (std::int32_t level = bottom - 1; level <= top + 1; ++level) {
        for (const bool column : {false, true}) {
            std::vector<std::int32_t> bounds = {0, 1, (1 << 20) + 1};
            for (const Link& l : links) {
                if (l.level == (column ? -level : level)) {
                    bounds.push_back(column ? l.i : l.j);
                    bounds.push_back((column ? l.i : l.j) + 1);
                }
            }
            for (const std::int32_t bound : bounds) {
                ASSERT_EQ(Show(index.FirstBelow(column, level, bound)), Show(Scan(links, column, level, bound)))
                    << "level " << level << (column ? " column" : " row") << " bound " << bound;
            }
        }
    }
}

} // namespace

TEST(StretchLinks, FirstBelowMatchesAScanOfTheLinksInOrder)
{
    const std::vector<Link> big = Stretch(1, 40, 25, 120);
    StretchLinks index;
    // Links in two buffers, the second continuing the first.
    const std::vector<Link> head(big.begin(), big.begin() + static_cast<std::ptrdiff_t>(big.size() / 3)),
        tail(big.begin() + static_cast<std::ptrdiff_t>(big.size() / 3), big.end());
    index.Index(head, tail);
    ExpectScan(index, big, 40, 64);

    // The room of the larger stretch serves a smaller one of other levels: nothing of the first shows.
    const std::vector<Link> small = Stretch(2, 3, 6, 40);
    index.Begin(1, 20, small.size());
    for (const Link& l : small)
        index.Add(l);
    ExpectScan(index, small, 1, 20);

    index.Index({});
    ExpectScan(index, {}, 1, 70);
}

TEST(StretchLinks, ALinkOutsideTheLevelsOrTheCountIsRefused)
{
    StretchLinks index;
    index.Begin(5, 9, 2);
    EXPECT_THROW(index.Add({4, 1, 1}), std::out_of_range);
    EXPECT_THROW(index.Add({-10, 1, 1}), std::out_of_range);
    index.Add({5, 1, 7});
    index.Add({-9, 3, 1});
    EXPECT_THROW(index.Add({6, 2, 2}), std::out_of_range);
    EXPECT_EQ(Show(index.FirstBelow(false, 5, 8)), "(1,7)");
    EXPECT_EQ(Show(index.FirstBelow(true, 9, 4)), "(3,1)");
}
