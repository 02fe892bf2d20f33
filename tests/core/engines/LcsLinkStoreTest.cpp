#include "engines/LcsLinkStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using vd::lcs::Link;
using vd::lcs::LinkStore;

std::string Show(const std::vector<Link>& links)
{
    std::string out;
    for (const Link& l : links)
        out += "(" + std::to_string(l.level) + "," + std::to_string(l.i) + "," + std::to_string(l.j) + ")";
    return out;
}

// The links of levels up to `level` read back.
std::vector<Link> ReadBack(const LinkStore& store, std::size_t stretch, std::int32_t level)
{
    std::vector<Link> links;
    store.Read(stretch, level, [&links](const Link& l) { links.push_back(l); });
    return links;
}

std::vector<Link> UpTo(const std::vector<Link>& links, std::int32_t level)
{
    std::vector<Link> out;
    for (const Link& l : links)
        if (l.level <= level && -l.level <= level)
            out.push_back(l);
    return out;
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

} // namespace

TEST(LinkStore, StretchesComeBackAsRecordedInEveryPacking)
{
    // Within a strip: one level up with small and large gaps, several levels up, gaps smaller than the
    // rise; across strips and kinds; positions at the ends of their range.
    const std::vector<Link> crafted = {
        {1, 1, 1},        {2, 1, 2},           {3, 1, 32769},   {4, 1, 32771},     {7, 1, 40000},
        {8, 1, 40000},    {9, 1, 39999},       {-1, 2, 1},      {-2, 3, 1},        {-5, 70000, 1},
        {-6, 5, 1},       {1, 1, 2},           {-1, 1, 2},      {kMax, 1, kMax},   {-kMax, kMax, 2},
        {kMax - 1, kMax, 1}, {1, kMax, kMax}, {2, kMax, kMax}, {-kMax, 1, 1},       {-kMax + 1, 2, 1},
    };
    std::mt19937 rng(4);
    std::vector<Link> strips; // as a sweep records them: rising levels and positions within each strip
    for (std::int32_t step = 1; step <= 300; ++step) {
        for (const int sign : {1, -1}) {
            std::int32_t level = 1 + static_cast<std::int32_t>(rng() % 50), other = step;
            for (int n = static_cast<int>(rng() % 12); n > 0; --n) {
                level += 1 + (rng() % 8 == 0 ? static_cast<std::int32_t>(rng() % 40) : 0);
                other += 1 + static_cast<std::int32_t>(rng() % (rng() % 5 == 0 ? 100000 : 300));
                strips.push_back(sign > 0 ? Link{level, step, other} : Link{-level, other, step});
            }
        }
    }
    LinkStore store(std::size_t{1} << 30);
    const std::vector<Link> empty;
    ASSERT_TRUE(store.Add(crafted, empty));
    // A stretch's links may come in two buffers: the second continues the first.
    const std::vector<Link> head(strips.begin(), strips.begin() + 1000), tail(strips.begin() + 1000, strips.end());
    ASSERT_TRUE(store.Add(head, tail));
    ASSERT_TRUE(store.Add(empty, empty));
    ASSERT_EQ(store.Stretches(), 3u);
    // Packed tighter than the records.
    EXPECT_LT(store.Bytes(), strips.size() * sizeof(Link) / 2);

    EXPECT_EQ(Show(ReadBack(store, 0, kMax)), Show(crafted));
    EXPECT_EQ(Show(ReadBack(store, 1, kMax)), Show(strips));
    EXPECT_TRUE(ReadBack(store, 2, kMax).empty());
    EXPECT_EQ(store.Links(0), crafted.size());
    EXPECT_EQ(store.Links(1), strips.size());
    EXPECT_EQ(store.Links(2), 0u);
    // Levels above the one read are left out, of either kind.
    for (const std::int32_t level : {1, 5, 60, kMax - 1})
        EXPECT_EQ(Show(ReadBack(store, 1, level)), Show(UpTo(strips, level))) << level;
    EXPECT_EQ(Show(ReadBack(store, 0, 6)), Show(UpTo(crafted, 6)));
}

TEST(LinkStore, AStretchPastTheBudgetIsRefusedWhole)
{
    std::vector<Link> links;
    for (std::int32_t k = 1; k <= 100; ++k)
        links.push_back({k, 1, 1 + 3 * k});
    LinkStore sizing(std::size_t{1} << 20);
    ASSERT_TRUE(sizing.Add(links, {}));
    const std::size_t one = sizing.Bytes();

    LinkStore store(2 * one);
    EXPECT_TRUE(store.Add(links, {}));
    EXPECT_TRUE(store.Add(links, {}));
    EXPECT_FALSE(store.Add(links, {}));
    EXPECT_EQ(store.Stretches(), 2u);
    EXPECT_EQ(store.Bytes(), 2 * one);
    EXPECT_EQ(Show(ReadBack(store, 1, kMax)), Show(links));
    store.Clear();
    EXPECT_EQ(store.Stretches(), 0u);
    EXPECT_EQ(store.Bytes(), 0u);
    EXPECT_TRUE(store.Add(links, {}));
}
