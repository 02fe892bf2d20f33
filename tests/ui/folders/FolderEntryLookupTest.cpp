// A folder session finds a result row's index entry through the entries sorted by row address.
#include <gtest/gtest.h>

#include <array>

#include "folders/FolderRecords.h"
#include "folders/ui/FolderTreeIndex.h"

namespace {

stDirTreeListIndex EntryOf(directory_result_file_data* row, bool difference = false, bool canOpen = false)
{
    stDirTreeListIndex entry;
    entry.SetCountsAsDifference(difference);
    entry.SetRow(row);
    entry.SetCanOpen(canOpen);
    return entry;
}

} // namespace

TEST(FolderIndexEntry, FlagsAndRowAreKeptApartWhateverTheOrderTheyAreSet)
{
    std::array<directory_result_file_data, 2> rows{};
    for (const bool difference : {false, true})
        for (const bool canOpen : {false, true}) {
            stDirTreeListIndex entry = EntryOf(&rows[1], difference, canOpen);
            EXPECT_EQ(entry.Row(), &rows[1]);
            EXPECT_EQ(entry.CountsAsDifference(), difference);
            EXPECT_EQ(entry.CanOpen(), canOpen);
            // Another row keeps the flags; flags turned over keep the row.
            entry.SetRow(&rows[0]);
            entry.SetCountsAsDifference(!difference);
            EXPECT_EQ(entry.Row(), &rows[0]);
            EXPECT_EQ(entry.CountsAsDifference(), !difference);
            EXPECT_EQ(entry.CanOpen(), canOpen);
            entry.SetCanOpen(!canOpen);
            entry.SetRow(nullptr);
            EXPECT_EQ(entry.Row(), nullptr);
            EXPECT_EQ(entry.CountsAsDifference(), !difference);
            EXPECT_EQ(entry.CanOpen(), !canOpen);
        }
    const stDirTreeListIndex fresh;
    EXPECT_EQ(fresh.Row(), nullptr);
    EXPECT_FALSE(fresh.CountsAsDifference());
    EXPECT_FALSE(fresh.CanOpen());
}

TEST(FolderEntryLookup, EachRowFindsItsOwnEntryAndOthersNone)
{
    std::array<directory_result_file_data, 6> rows{};
    // Entries in an order unlike the rows' addresses, as a fill walks a sorted result: the lookup must not
    // lean on the entries' order.
    const std::size_t order[] = {4, 1, 5, 0, 3};
    std::vector<stDirTreeListIndex> entries;
    // Flags set on some entries must not move them in the lookup.
    for (std::size_t r : order)
        entries.push_back(EntryOf(&rows[r], r % 2 == 1, r > 2));
    FolderEntryLookup lookup;
    EXPECT_EQ(lookup.Find(entries, &rows[0]), FolderEntryLookup::npos) << "nothing before the build";
    lookup.Build(entries);
    for (std::size_t i = 0; i < std::size(order); ++i)
        EXPECT_EQ(lookup.Find(entries, &rows[order[i]]), i) << "row " << order[i];
    EXPECT_EQ(lookup.Find(entries, &rows[2]), FolderEntryLookup::npos) << "a row no entry shows";
    EXPECT_EQ(lookup.Find(entries, nullptr), FolderEntryLookup::npos);
    entries.push_back(EntryOf(&rows[2], true, true));
    EXPECT_EQ(lookup.Find(entries, &rows[4]), FolderEntryLookup::npos) << "entries changed since the build";
    lookup.Build(entries);
    EXPECT_EQ(lookup.Find(entries, &rows[2]), 5u);
    // Bound again before any look-up: the rows are those of the entries as they stand when first asked.
    entries.erase(entries.begin());
    lookup.Build(entries);
    entries.push_back(EntryOf(&rows[4]));
    lookup.Build(entries);
    EXPECT_EQ(lookup.Find(entries, &rows[4]), 5u) << "the last of two builds stands";
    EXPECT_EQ(lookup.Find(entries, &rows[1]), 0u);
    entries.clear();
    lookup.Clear();
    EXPECT_EQ(lookup.Find(entries, &rows[2]), FolderEntryLookup::npos);
}
