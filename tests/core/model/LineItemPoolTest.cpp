// The line items of a long table come from blocks of whole huge pages, so that loading a million lines costs a
// few page faults per block rather than one per small page.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "model/LinePool.h"

TEST(LineItemPool, BlocksOfAHugePageOfItemsStartOnAHugePage)
{
    LineItemPool pool;
    // Past the small blocks that double up to a huge page, into the largest blocks.
    constexpr int kItems = 600000;
    std::vector<std::pair<const LineTableItem*, std::size_t>> blocks; // first item, items handed out from it
    const LineTableItem* previous = nullptr;
    for (int i = 0; i < kItems; ++i) {
        const LineTableItem* item = pool.New();
        if (blocks.empty() || item != previous + 1)
            blocks.emplace_back(item, 0);
        ++blocks.back().second;
        previous = item;
    }
    constexpr std::size_t kPageOfItems = LineBlockMemory::kHugePage / sizeof(LineTableItem);
    int large = 0;
    // The last block is only partly handed out: its size is not known.
    for (std::size_t b = 0; b + 1 < blocks.size(); ++b) {
        if (blocks[b].second < kPageOfItems)
            continue;
        ++large;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[b].first) % LineBlockMemory::kHugePage, 0u)
            << "block " << b << " of " << blocks[b].second << " items";
    }
    EXPECT_GE(large, 2);
}
