// The toolbar model: items made from commands, and the edits of a toolbar's item list.
#include "commands/Toolbar.h"

#include <gtest/gtest.h>

namespace {

// Passed to Initialize as the lookup from a command's image number to its index, so image 30016
// gives 16. An image below 30000 would wrap to a huge unsigned value.
std::size_t Position(int image) { return static_cast<std::size_t>(image - 30000); }

CToolbarItem Labelled(const char* label, int id)
{
    CToolbarItem item;
    item.m_displayLabel = label;
    item.m_commandId = id;
    return item;
}

// Ids count up from 1 in label order: Of({"A", "B", "B"}) holds ids 1, 2 and 3, which lets the
// tests tell items with equal labels apart.
CToolbar Of(std::initializer_list<const char*> labels)
{
    CToolbar bar;
    int id = 1;
    for (const char* label : labels)
        bar.m_toolbarItems.push_back(Labelled(label, id++));
    return bar;
}

// Joins the labels with nothing between them, so one-letter labels show the order of the whole
// list in a single string.
std::string Labels(const CToolbar& bar)
{
    std::string text;
    for (const CToolbarItem& item : bar.m_toolbarItems)
        text += item.m_displayLabel.ToStdString();
    return text;
}

TEST(Toolbar, NewToolbarsAndItemsFromCommands)
{
    const CToolbar a, b;
    EXPECT_TRUE(a.m_toolbarItems.empty());
    EXPECT_FALSE(a.m_hidden);
    EXPECT_EQ(a.m_iLastUpdatedMode, -1);
    EXPECT_FALSE(a.GetToolbarID().empty());
    EXPECT_NE(a.GetToolbarID(), b.GetToolbarID());

    // The third text of a command becomes the item's id and the ninth its image. In "I&gnore Case"
    // the mark goes, while in "A && B&c" the pair turns into one "&" and the later single one
    // stays. An image of "0" or an empty one counts as none, with index 0. The separator reads its
    // empty id as 0 and keeps 30016 itself as the index, where Exit has it mapped to 16.
    const struct {
        CommandObject command;
        const char* label;
        int id;
        bool separator;
        bool noImage;
        std::size_t index;
    } cases[] = {
        {{"I&gnore Case", "ID_OPTIONS_TABLE_IGNORE_CASE", "30087", "", "", "Check", "", "", "0", ""}, "Ignore Case", 30087,
         false, true, 0},
        {{"E&xit", "ID_FILE_EXIT", "30016", "", "", "Normal", "", "", "30016", ""}, "Exit", 30016, false, false, 16},
        {{"A && B&c", "ID_X", "30100", "", "", "", "", "", "", ""}, "A & B&c", 30100, false, true, 0},
        {{"Separator", "ID_SEP", "", "", "", "", "", "", "30016", ""}, "Separator", 0, true, true, 30016},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CToolbarItem item;
        item.m_commandObject = c.command;
        item.Initialize(&Position);
        EXPECT_EQ(item.m_displayLabel, c.label);
        EXPECT_EQ(item.m_commandId, c.id);
        EXPECT_EQ(item.m_seperator, c.separator);
        EXPECT_EQ(item.m_bitmapImageNone, c.noImage);
        EXPECT_EQ(item.m_bitmapImageIndex, c.index);
    }
}

TEST(Toolbar, ItemEdits)
{
    CToolbar bar = Of({"A", "B", "C"});
    // AddItem puts the item before the one at the given index. Index 4 is the end of XABC and
    // appends; 99, or 5 on an empty bar, lies past the end and appends too.
    EXPECT_TRUE(bar.AddItem(Labelled("X", 9), 0));
    EXPECT_EQ(Labels(bar), "XABC");
    EXPECT_TRUE(bar.AddItem(Labelled("Y", 10), 4));
    EXPECT_TRUE(bar.AddItem(Labelled("Z", 11), 99));
    EXPECT_EQ(Labels(bar), "XABCYZ");
    CToolbar empty;
    EXPECT_TRUE(empty.AddItem(Labelled("Q", 1), 5));
    EXPECT_EQ(Labels(empty), "Q");

    CToolbar none;
    // On an empty bar RemoveItem answers true with nothing to take out, while an index past the
    // end of a filled bar is refused and the list stays as it was.
    EXPECT_TRUE(none.RemoveItem(0));
    CToolbar three = Of({"A", "B", "C"});
    EXPECT_FALSE(three.RemoveItem(3));
    EXPECT_EQ(Labels(three), "ABC");
    EXPECT_TRUE(three.RemoveItem(1));
    EXPECT_EQ(Labels(three), "AC");

    CToolbar moves = Of({"A", "B", "C"});
    EXPECT_FALSE(moves.MoveItemUp(0u));
    EXPECT_FALSE(moves.MoveItemDown(2u));
    EXPECT_FALSE(moves.MoveItemDown(7u));
    // Each move swaps two neighbours: B passes A to give BAC, then A, now at index 1, passes C to
    // give BCA.
    EXPECT_TRUE(moves.MoveItemUp(1u));
    EXPECT_EQ(Labels(moves), "BAC");
    EXPECT_TRUE(moves.MoveItemDown(1u));
    EXPECT_EQ(Labels(moves), "BCA");
    CToolbar one = Of({"A"});
    EXPECT_FALSE(one.MoveItemUp(0u));
    EXPECT_FALSE(one.MoveItemDown(0u));
    EXPECT_FALSE(one.MoveItemUp(wxString("A")));

    CToolbar named = Of({"A", "B", "C"});
    EXPECT_TRUE(named.MoveItemUp(wxString("B")));
    EXPECT_EQ(Labels(named), "BAC");
    EXPECT_FALSE(Of({"A", "B", "C"}).MoveItemUp(wxString("A")));
    CToolbar last = Of({"A", "B", "C"});
    EXPECT_FALSE(last.MoveItemDown(wxString("C")));
    EXPECT_FALSE(last.MoveItemDown(wxString("c")));
    EXPECT_EQ(Labels(last), "ABC");
    CToolbar twice = Of({"A", "B", "B"});
    // The id 42 marks the second B. After the move id 2 is in front and 42 still last, so a label
    // picks the first item that bears it.
    twice.m_toolbarItems[2].m_commandId = 42;
    EXPECT_TRUE(twice.MoveItemUp(wxString("B")));
    EXPECT_EQ(twice.m_toolbarItems[0].m_commandId, 2);
    EXPECT_EQ(twice.m_toolbarItems[2].m_commandId, 42);

    CToolbar find = Of({"A", "B"});
    // The label "?" is on no item, so the match can only come from the command id: id 2 sits at
    // index 1.
    EXPECT_EQ(find.FindItem(Labelled("?", 2)), 1);
    EXPECT_EQ(find.FindItem(Labelled("?", 7)), -1);
    EXPECT_EQ(CToolbar().FindItem(Labelled("?", 0)), -1);
    find.AddItem(Labelled("Separator", 0), 1);
    EXPECT_EQ(find.FindItem(Labelled("Separator", 0)), 1);
}

TEST(Toolbar, FindByNameIsCaseSensitive)
{
    ToolbarDataMap map;
    map[0].m_toolbarName = "Display";
    map[1].m_toolbarName = "Main";
    map[2].m_toolbarName = "Main";
    // With two toolbars named Main the lower key is the one found. A name in other case or only
    // part of a name gives end(), so callers must test for it before they use the result.
    EXPECT_EQ(FindTBDataItem(map, "Main")->first, 1);
    EXPECT_EQ(FindTBDataItem(map, "main"), map.end());
    EXPECT_EQ(FindTBDataItem(map, "Mai"), map.end());
}

} // namespace
