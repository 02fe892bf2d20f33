// A folder session's index entry (its pane rows, its row read through them, its flags), and how a session finds
// a result row's entry through the entries sorted by row address.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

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

// A pane row that shows a result row: the row is its source.
std::unique_ptr<kortaTreeListItem> PaneRowOf(directory_result_file_data* row)
{
    auto made = std::make_unique<kortaTreeListItem>(nullptr, std::vector<wxString>{}, 1, -1, -1, nullptr);
    made->SetSource(row);
    return made;
}

// The entry holds its pane rows' names in the room of its row's address and reads the row back through them:
// whichever panes show it, in whatever order they are set and unset, the row, the pane rows and the flags are
// those that were set.
TEST(FolderIndexEntry, TheRowIsReadBackThroughWhicheverPaneRowsShowIt)
{
    std::array<directory_result_file_data, 2> rows{};
    // Pane rows made past the pool's first block and, for one, with children: its source then lives in the
    // children's block, which moves as it grows.
    std::vector<std::unique_ptr<kortaTreeListItem>> filler;
    for (int i = 0; i < 3000; ++i)
        filler.push_back(PaneRowOf(&rows[0]));
    const std::unique_ptr<kortaTreeListItem> left = PaneRowOf(&rows[1]);
    const std::unique_ptr<kortaTreeListItem> right = PaneRowOf(&rows[1]);
    for (std::size_t i = 0; i < 100; ++i)
        right->m_children.push_back(filler[i].get());
    const wxTreeItemId panes[2] = {wxTreeItemId(left.get()), wxTreeItemId(right.get())};
    struct Step {
        int at;
        bool set;
    };
    const std::vector<std::vector<Step>> orders = {
        {{0, true}},
        {{1, true}},
        {{0, true}, {1, true}},
        {{1, true}, {0, true}},
        {{0, true}, {1, true}, {0, false}},
        {{0, true}, {1, true}, {1, false}, {0, false}},
        {{1, true}, {1, false}, {0, true}},
    };
    for (std::size_t o = 0; o < orders.size(); ++o)
        for (const bool difference : {false, true})
            for (const bool canOpen : {false, true}) {
                SCOPED_TRACE(testing::Message() << "order " << o << ", difference " << difference << ", opens " << canOpen);
                stDirTreeListIndex entry;
                entry.SetRow(&rows[1]);
                entry.SetCountsAsDifference(difference);
                bool shown[2] = {false, false};
                for (const Step& step : orders[o]) {
                    entry.SetItem(step.at, step.set ? panes[step.at] : wxTreeItemId());
                    shown[step.at] = step.set;
                    entry.SetCanOpen(canOpen);
                    EXPECT_EQ(entry.Row(), &rows[1]);
                    for (int at = 0; at < 2; ++at)
                        EXPECT_EQ(entry.Item(at), shown[at] ? panes[at] : wxTreeItemId()) << "pane " << at + 1;
                    EXPECT_EQ(entry.CountsAsDifference(), difference);
                    EXPECT_EQ(entry.CanOpen(), canOpen);
                }
                for (std::size_t i = 100; i < 400; ++i)
                    right->m_children.push_back(filler[i].get());
                EXPECT_EQ(entry.Row(), &rows[1]) << "after the pane row's children grew";
                entry.SetCountsAsDifference(!difference);
                EXPECT_EQ(entry.Row(), &rows[1]);
                EXPECT_EQ(entry.CountsAsDifference(), !difference);
                while (right->m_children.size() > 100)
                    right->m_children.pop_back();
            }
    while (!right->m_children.empty())
        right->m_children.pop_back();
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
