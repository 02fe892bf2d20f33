// A folder session finds a result row's index entry through the entries sorted by row address.
#include <gtest/gtest.h>

#include <array>

#include "folders/FolderRecords.h"
#include "folders/ui/FolderTreeIndex.h"

TEST(FolderEntryLookup, EachRowFindsItsOwnEntryAndOthersNone)
{
    std::array<directory_result_file_data, 6> rows{};
    // Entries in an order unlike the rows' addresses, as a fill walks a sorted result: the lookup must not
    // lean on the entries' order.
    const std::size_t order[] = {4, 1, 5, 0, 3};
    std::vector<stDirTreeListIndex> entries;
    for (std::size_t r : order)
        entries.push_back(stDirTreeListIndex{{}, &rows[r]});
    FolderEntryLookup lookup;
    EXPECT_EQ(lookup.Find(entries, &rows[0]), FolderEntryLookup::npos) << "nothing before the build";
    lookup.Build(entries);
    for (std::size_t i = 0; i < std::size(order); ++i)
        EXPECT_EQ(lookup.Find(entries, &rows[order[i]]), i) << "row " << order[i];
    EXPECT_EQ(lookup.Find(entries, &rows[2]), FolderEntryLookup::npos) << "a row no entry shows";
    EXPECT_EQ(lookup.Find(entries, nullptr), FolderEntryLookup::npos);
    entries.push_back(stDirTreeListIndex{{}, &rows[2]});
    EXPECT_EQ(lookup.Find(entries, &rows[4]), FolderEntryLookup::npos) << "entries changed since the build";
    lookup.Build(entries);
    EXPECT_EQ(lookup.Find(entries, &rows[2]), 5u);
    // Bound again before any look-up: the rows are those of the entries as they stand when first asked.
    entries.erase(entries.begin());
    lookup.Build(entries);
    entries.push_back(stDirTreeListIndex{{}, &rows[4]});
    lookup.Build(entries);
    EXPECT_EQ(lookup.Find(entries, &rows[4]), 5u) << "the last of two builds stands";
    EXPECT_EQ(lookup.Find(entries, &rows[1]), 0u);
    entries.clear();
    lookup.Clear();
    EXPECT_EQ(lookup.Find(entries, &rows[2]), FolderEntryLookup::npos);
}
