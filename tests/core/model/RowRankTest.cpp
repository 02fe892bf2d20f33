// RowRank against a plain count and list: marks, counts and the k-th mark at and around the 64-row word edges,
// rows outside the table.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model/RowRank.h"

TEST(RowRank, CountsMarkedRowsAsAPlainCountDoes)
{
    std::mt19937 random(7);
    for (std::size_t rows : {0u, 1u, 62u, 63u, 64u, 65u, 127u, 128u, 129u, 1000u}) {
        for (int density : {0, 3, 50, 100}) {
            SCOPED_TRACE(testing::Message() << rows << " rows, " << density << " % marked");
            RowRank rank;
            rank.Reset(rows);
            std::vector<bool> marked(rows + 1, false);
            for (std::size_t row = 1; row <= rows; ++row)
                if (static_cast<int>(random() % 100) < density) {
                    rank.Set(row);
                    marked[row] = true;
                }
            rank.Seal();
            std::uint32_t count = 0;
            for (std::size_t row = 1; row <= rows; ++row) {
                count += marked[row] ? 1 : 0;
                ASSERT_EQ(rank.Has(row), marked[row]) << "row " << row;
                ASSERT_EQ(rank.Rank(row), count) << "row " << row;
                if (marked[row]) {
                    ASSERT_EQ(rank.Select(count), row) << "mark " << count;
                }
            }
            EXPECT_EQ(rank.Select(0), 0u);
            EXPECT_EQ(rank.Select(count + 1), 0u) << "past the last mark";
            EXPECT_FALSE(rank.Has(0));
            EXPECT_EQ(rank.Rank(0), 0u);
            EXPECT_FALSE(rank.Has(rows + 1));
            EXPECT_EQ(rank.Rank(rows + 64), count) << "past the end counts every mark";
        }
    }
}

TEST(RowRank, RowsOutsideTheTableAreNeverMarkedAndNothingCountsBeforeSealing)
{
    RowRank rank;
    EXPECT_FALSE(rank.Has(1)) << "a rank never reset has no rows";
    EXPECT_EQ(rank.Rank(1), 0u);
    rank.Reset(64);
    rank.Set(0);
    rank.Set(65);
    rank.Set(64);
    EXPECT_EQ(rank.Rank(64), 0u) << "not sealed yet";
    EXPECT_EQ(rank.Select(1), 0u);
    rank.Seal();
    EXPECT_FALSE(rank.Has(0));
    EXPECT_FALSE(rank.Has(65));
    EXPECT_TRUE(rank.Has(64));
    EXPECT_EQ(rank.Rank(64), 1u);
    EXPECT_EQ(rank.Select(1), 64u);
    rank.Clear();
    EXPECT_FALSE(rank.Has(64));
    EXPECT_EQ(rank.Rank(64), 0u);
    EXPECT_EQ(rank.Select(1), 0u);
}
