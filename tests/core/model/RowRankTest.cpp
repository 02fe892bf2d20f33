// RowRank against a plain count and list: marks, counts and the k-th mark at and around the 64-row word edges,
// rows outside the table.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model/RowRank.h"

TEST(RowRank, CountsMarkedRowsAsAPlainCountDoes)
{
    // A fixed seed gives the same marks on each run, so a failing row can be reproduced.
    std::mt19937 random(7);
    for (std::size_t rows : {0u, 1u, 62u, 63u, 64u, 65u, 127u, 128u, 129u, 1000u}) {
        // Densities 0 and 100 are exact, not just likely: the remainder is never below 0 and
        // always below 100, so they give an empty and a full table.
        for (int density : {0, 3, 50, 100}) {
            SCOPED_TRACE(testing::Message() << rows << " rows, " << density << " % marked");
            RowRank rank;
            rank.Reset(rows);
            // One element more than there are rows, so that row numbers, which start at 1, index
            // the list directly. Element 0 stays false.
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
                // Rank includes the row itself, and Select is its inverse on marked rows: with
                // marks on rows 2 and 5, Rank(5) is 2 and Select(2) is 5.
                ASSERT_EQ(rank.Rank(row), count) << "row " << row;
                if (marked[row]) {
                    ASSERT_EQ(rank.Select(count), row) << "mark " << count;
                }
            }
            // Row 0 does not exist, so 0 serves as the answer for "no such mark".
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
    // Row 64 is the last row of this table. Of the three marks set below only that one may stay,
    // so the sealed count is 1; a kept 0 or 65 would raise it.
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

// Rows replaced by others inside a table: the marks before them stay, the new rows come unmarked, the marks
// after them move along; against a plain list, with splices at and across the 64-row word edges.
TEST(RowRank, SplicedRowsMoveTheMarksAfterThemAlong)
{
    std::mt19937 random(11);
    for (std::size_t rows : {1u, 63u, 64u, 65u, 200u, 1000u}) {
        for (int round = 0; round < 60; ++round) {
            RowRank rank;
            rank.Reset(rows);
            std::vector<bool> marked(rows + 1, false);
            for (std::size_t row = 1; row <= rows; ++row)
                if (random() % 3 == 0) {
                    rank.Set(row);
                    marked[row] = true;
                }
            rank.Seal();
            // `from` may be rows + 1, which appends. `removed` is limited so that the cut ends at
            // the last row at the latest: with 64 rows and from 60 it is 0 to 5.
            const std::size_t from = 1 + random() % (rows + 1);
            const std::size_t removed = random() % (rows + 2 - from);
            // Every fourth round keeps the length, so nothing after the splice moves. The others
            // add 0 to 139 rows, enough to span more than two words.
            const std::size_t added = round % 4 == 0 ? removed : random() % 140;
            SCOPED_TRACE(testing::Message() << rows << " rows, " << removed << " from " << from << " replaced by "
                                            << added);
            rank.Splice(from, removed, added);
            // Copies elements 0 to from - 1, that is the unused element and the rows before the
            // splice.
            std::vector<bool> expected(marked.begin(), marked.begin() + static_cast<long>(from));
            expected.insert(expected.end(), added, false);
            expected.insert(expected.end(), marked.begin() + static_cast<long>(from + removed), marked.end());
            // Equals rows - removed + added. It can be 0, for example when the only row is removed
            // and none is added; the loop below then checks nothing.
            const std::size_t after = expected.size() - 1;
            // The new rows can be marked like any others.
            if (added > 0) {
                rank.Set(from + added - 1);
                expected[from + added - 1] = true;
            }
            // The splice and the new mark change the counts, so the table is sealed again before
            // Rank and Select are asked.
            rank.Seal();
            std::uint32_t count = 0;
            for (std::size_t row = 1; row <= after; ++row) {
                count += expected[row] ? 1 : 0;
                ASSERT_EQ(rank.Has(row), expected[row]) << "row " << row;
                ASSERT_EQ(rank.Rank(row), count) << "row " << row;
            }
            EXPECT_FALSE(rank.Has(after + 1)) << "no row past the new end";
            EXPECT_EQ(rank.Select(count + 1), 0u);
        }
    }
}
