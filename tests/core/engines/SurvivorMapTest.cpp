// The survivor map against the plain list of surviving lines it stands for.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engines/SurvivorMap.h"

namespace {

struct KeepCase {
    const char* name;
    int lines;
    std::function<bool(int)> keeps;
};

} // namespace

TEST(SurvivorMap, FindsEverySurvivorAsAListOfLinesWould)
{
    std::mt19937 rng(11);
    std::vector<bool> random(5000);
    for (std::size_t i = 0; i < random.size(); ++i)
        random[i] = rng() % 3 != 0;
    const KeepCase cases[] = {
        {"every line", 1000, [](int) { return true; }},
        {"the last line only", 700, [](int i) { return i == 699; }},
        {"every other line", 1000, [](int i) { return i % 2 == 0; }},
        // Survivor groups of 64 that start and end on word edges, and words without a survivor between.
        {"words 0, 2 and 5 whole", 6 * 64, [](int i) { return i / 64 == 0 || i / 64 == 2 || i / 64 == 5; }},
        {"both ends of each word", 640, [](int i) { return i % 64 == 0 || i % 64 == 63; }},
        {"one in 997", 100000, [](int i) { return i % 997 == 996; }},
        {"random", 5000, [&](int i) { return random[static_cast<std::size_t>(i)]; }},
    };
    SurvivorMap map;
    // One map for every case: a reset leaves nothing of the case before.
    for (const KeepCase& c : cases) {
        ASSERT_TRUE(map.Reset(c.lines)) << c.name;
        std::vector<int> expected;
        for (int i = 0; i < c.lines; ++i)
            if (c.keeps(i)) {
                map.Add(i);
                expected.push_back(i);
            }
        for (std::size_t k = 0; k < expected.size(); ++k)
            ASSERT_EQ(map.At(static_cast<int>(k)), expected[k]) << c.name << ", survivor " << k;
    }
}
