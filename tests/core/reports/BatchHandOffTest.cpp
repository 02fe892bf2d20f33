// Batches made on one thread and used on another: all of them, in order, and an end the user calls stops the maker.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "reports/BatchHandOff.h"

namespace {

struct Numbers {
    std::vector<int> values;
    void clear() { values.clear(); }
    friend void swap(Numbers& a, Numbers& b) noexcept { a.values.swap(b.values); }
};

TEST(BatchHandOff, EveryBatchArrivesWholeAndInTheOrderMade)
{
    std::vector<int> seen;
    vdBatchHandOff<Numbers> handOff([&](const Numbers& batch) {
        // A slow user now and then: the maker waits for it instead of overwriting a batch not yet taken.
        if (seen.size() % 700 == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        seen.insert(seen.end(), batch.values.begin(), batch.values.end());
        return true;
    });
    Numbers batch;
    for (int i = 0; i < 20000; ++i) {
        batch.values.push_back(i);
        if (batch.values.size() == 1 + static_cast<std::size_t>(i % 7)) {
            ASSERT_TRUE(handOff.Hand(batch));
            ASSERT_TRUE(batch.values.empty()) << "the maker gets an empty batch back";
        }
    }
    handOff.Hand(batch);
    handOff.Finish();
    ASSERT_EQ(seen.size(), 20000u);
    for (int i = 0; i < 20000; ++i)
        ASSERT_EQ(seen[static_cast<std::size_t>(i)], i);
}

TEST(BatchHandOff, AnEndOrAThrowFromTheUserStopsTheMaker)
{
    for (const bool throws : {false, true}) {
        int used = 0;
        vdBatchHandOff<Numbers> handOff([&](const Numbers&) {
            if (++used < 3)
                return true;
            if (throws)
                throw std::runtime_error("disk gone");
            return false;
        });
        Numbers batch;
        int handed = 0;
        for (; handed < 1000; ++handed) {
            batch.values.push_back(handed);
            if (!handOff.Hand(batch))
                break;
        }
        EXPECT_LT(handed, 10) << "the maker went on after the user ended";
        if (throws)
            EXPECT_THROW(handOff.Finish(), std::runtime_error);
        else
            EXPECT_NO_THROW(handOff.Finish());
        EXPECT_EQ(used, 3) << "a batch handed after the end is not used";
    }
}

} // namespace
