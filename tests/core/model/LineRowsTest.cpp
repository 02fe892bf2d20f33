// Numbering the lines of a line table: runs of items in pool order, scattered lists, and edits of a number.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "model/LinePool.h"
#include "model/LineRows.h"

namespace {

// A list of `lines` items from the pool after a head taken last, as a loaded table is linked; shuffled, the
// items are linked in an order that has nothing to do with where the pool put them.
std::vector<LineTableItem*> LinkTable(LineItemPool& pool, std::size_t lines, bool shuffled)
{
    std::vector<LineTableItem*> items;
    for (std::size_t i = 0; i < lines; ++i)
        items.push_back(pool.New());
    if (shuffled)
        std::shuffle(items.begin(), items.end(), std::mt19937(7));
    LineTableItem* head = pool.New();
    items.insert(items.begin(), head);
    for (std::size_t i = 0; i + 1 < items.size(); ++i)
        items[i]->pNext = items[i + 1];
    return items;
}

void ExpectSameNumbers(const LineRows& rows, const std::vector<LineTableItem*>& walk)
{
    ASSERT_EQ(rows.size(), walk.size());
    for (std::size_t i = 0; i < walk.size(); ++i)
        ASSERT_EQ(rows[i], walk[i]) << "line " << i;
    // A reader keeps to the run it read last: it must give the same going down, going up and jumping about.
    LineRows::Reader down(rows), up(rows), about(rows);
    for (std::size_t i = 0; i < walk.size(); ++i) {
        ASSERT_EQ(down[i], walk[i]) << "down, line " << i;
        const std::size_t j = walk.size() - 1 - i;
        ASSERT_EQ(up[j], walk[j]) << "up, line " << j;
        const std::size_t k = i * 7919 % walk.size();
        ASSERT_EQ(about[k], walk[k]) << "about, line " << k;
    }
}

TEST(LineRows, EveryNumberGivesTheItemTheWalkReachesInRunsOrPointers)
{
    struct Case {
        std::size_t lines;
        bool shuffled;
        bool inRuns;
    } cases[] = {
        {0, false, true},       // the head alone
        {1, false, true},
        {255, false, true},     // within the pool's first block
        {100000, false, true},  // across many blocks of growing size
        {3000, true, false},    // scattered: one pointer a line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines" << (c.shuffled ? ", shuffled" : ""));
        LineItemPool pool;
        const std::vector<LineTableItem*> walk = LinkTable(pool, c.lines, c.shuffled);
        LineRows rows;
        rows.Build(walk.front());
        EXPECT_EQ(rows.InRuns(), c.inRuns);
        ExpectSameNumbers(rows, walk);
    }
}

TEST(LineRows, ACountStopsTheNumberingAndAnEditedNumberKeepsTheOthers)
{
    LineItemPool pool;
    const std::vector<LineTableItem*> walk = LinkTable(pool, 5000, false);
    LineRows rows;
    rows.Build(walk.front(), 1200);
    ExpectSameNumbers(rows, std::vector<LineTableItem*>(walk.begin(), walk.begin() + 1201));

    rows.Build(walk.front());
    ASSERT_TRUE(rows.InRuns());
    std::vector<LineTableItem*> expected = walk;
    rows.Set(4321, nullptr);
    expected[4321] = nullptr;
    EXPECT_FALSE(rows.InRuns());
    ExpectSameNumbers(rows, expected);

    // A line taken out of the list and one put in: the items of the edit follow no run.
    LineTableItem* inserted = pool.New();
    walk[10]->pNext = inserted;
    inserted->pNext = walk[12];
    rows.Build(walk.front());
    expected = walk;
    expected[11] = inserted;
    ExpectSameNumbers(rows, expected);
    rows.clear();
    EXPECT_TRUE(rows.empty());
}

} // namespace
