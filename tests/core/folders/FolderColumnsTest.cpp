// The column set of folder result panes per mode and pane, the stored layout text and its damaged forms, and
// showing, hiding and locking columns.
#include "folders/FolderColumns.h"

#include <gtest/gtest.h>

namespace {

TEST(FolderColumns, DefaultSetFollowsModeAndPane)
{
    // A position of -1 marks a column the pane does not have. Name, Size, Date and CRC take 0 to
    // 3; without Action, Type moves up from 5 to 4 and Status from 6 to 5.
    const struct {
        int mode, pane;
        int actionPos, typePos, statusPos;
    } cases[] = {
        {1, 1, 4, 5, 6}, {1, 2, 4, 5, -1}, {7, 1, 4, 5, 6}, {2, 1, -1, 4, 5}, {2, 2, -1, 4, 5}, {2, 3, -1, 4, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " pane " << c.pane);
        CFolderColumns cols(c.mode, c.pane);
        EXPECT_EQ(cols.Find(kColAction)->iNum, c.actionPos);
        EXPECT_EQ(cols.Find(kColType)->iNum, c.typePos);
        EXPECT_EQ(cols.Find(kColStatus)->iNum, c.statusPos);
        EXPECT_TRUE(cols.IsColOn(kColName));
        EXPECT_TRUE(cols.IsColOn(kColDate));
        EXPECT_FALSE(cols.IsColOn(kColCRC)) << "CRC, Type and Status start hidden";
        EXPECT_FALSE(cols.IsColOn(kColType));
        EXPECT_EQ(cols.IsColOn(kColAction), c.actionPos >= 0);
        // With true the call turns a position into a column id, with false an id into a position.
        // A miss differs too: 0 for a position without a column, -1 for an id without a position.
        EXPECT_EQ(cols.GetColPos(c.typePos, true), static_cast<int>(kColType));
        EXPECT_EQ(cols.GetColPos(kColDate, false), 2);
        EXPECT_EQ(cols.GetColPos(kColName, false), 0) << "the first position";
        EXPECT_EQ(cols.GetColPos(kColType, false), c.typePos < 0 ? -1 : c.typePos) << "an excluded column has none";
        EXPECT_EQ(cols.GetColPos(42, false), -1) << "no such id";
        EXPECT_EQ(cols.GetColPos(40, true), 0) << "no column there";
    }
    // Each column is stored as id, state and width. Ids 4, 6 and 7 have state 0, the hidden CRC,
    // Type and Status, and width -1 means none has been set.
    EXPECT_EQ(CFolderColumns(1, 1).SaveColumnsData(), "1|1|-1|2|1|-1|3|1|-1|4|0|-1|5|1|-1|6|0|-1|7|0|-1");
    EXPECT_EQ(CFolderColumns::HeaderText(kColStatus, 2), "Status 2-3");
    EXPECT_EQ(CFolderColumns::HeaderText(42, 1), "File/Folder");
}

TEST(FolderColumns, LayoutTextReadsStatesAndWidthsAndSurvivesDamage)
{
    // Damage can shift the fields after it. In the third text the empty state ends column 1, then
    // 5, 2 and 0 are read as id, state and width, and 80 is left as a lone id; Size, meant to be
    // hidden at width 80, keeps its defaults 1 and -1.
    const struct {
        const char* text;
        std::uint32_t nameState;
        int nameWidth;
        std::uint32_t sizeState;
        int sizeWidth;
    } cases[] = {
        {"1|1|120|2|0|80", 1, 120, 0, 80},
        {"|1|1|120|2|0|80", 1, 120, 0, 80},  // a leading separator reads the same
        {"1||5|2|0|80", 1, -1, 1, -1},        // empty state: nothing stored, "5" read as the next id
        {"1|17", 17, 0, 1, -1},               // no width field: no stored width
        {"99|1|5|2|0|30", 1, -1, 0, 30},      // an unknown id changes nothing
        {"1", 1, -1, 1, -1},                  // a lone id is skipped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CFolderColumns cols(1, 1);
        EXPECT_TRUE(cols.ReadColumnsData(c.text));
        EXPECT_EQ(cols.Find(kColName)->uiState, c.nameState);
        EXPECT_EQ(cols.Find(kColName)->iWidth, c.nameWidth);
        EXPECT_EQ(cols.Find(kColSize)->uiState, c.sizeState);
        EXPECT_EQ(cols.Find(kColSize)->iWidth, c.sizeWidth);
        EXPECT_EQ(cols.Find(kColDate)->iNum, 2) << "positions stay";
    }
    CFolderColumns cols(1, 1);
    // An empty text is refused, while the damaged ones above still return true.
    EXPECT_FALSE(cols.ReadColumnsData(""));
    // A width other than the default -1, so that the round trip below shows widths are carried
    // over.
    cols.Find(kColName)->iWidth = 200;
    CFolderColumns back(1, 1);
    back.ReadColumnsData(cols.SaveColumnsData());
    EXPECT_EQ(back.SaveColumnsData(), cols.SaveColumnsData());
}

TEST(FolderColumns, HidingKeepsWidthAndLockRefusesNewWidths)
{
    CFolderColumns cols(2, 3);
    EXPECT_FALSE(cols.SetShown(kColStatus, true)) << "pane 3 of a three-way session has no status column";
    EXPECT_FALSE(cols.SetShown(kColAction, true));
    cols.Find(kColSize)->iWidth = 90;
    ASSERT_TRUE(cols.SetShown(kColSize, false));
    EXPECT_FALSE(cols.IsColOn(kColSize));
    // With false the shown columns are counted, with true all the pane has: Name, Size, Date, CRC
    // and Type make 5, as Action and Status are missing here.
    EXPECT_EQ(cols.GetColSepCount(false), 2) << "File/Folder and Date";
    EXPECT_EQ(cols.GetColSepCount(true), 5);
    ASSERT_TRUE(cols.ToggleShown(kColSize));
    EXPECT_EQ(cols.Find(kColSize)->iWidth, 90);
    // Exclusion is a flag beside the shown state; once it is set, the column counts as off and
    // toggling it is refused.
    cols.Find(kColDate)->uiState |= kColExcluded;
    EXPECT_FALSE(cols.ToggleShown(kColDate));
    EXPECT_FALSE(cols.IsColOn(kColDate));

    bool locked = false;
    // The first argument is a place in the list, not an id: place 1 holds Size, whose id comes
    // back.
    EXPECT_EQ(cols.SetWidthInList(1, 70, &locked), kColSize);
    EXPECT_EQ(cols.Find(kColSize)->iWidth, 70);
    cols.ToggleLocked(1);
    // A refused width returns 0, which is no column's id, and the flag tells that a lock was the
    // reason.
    EXPECT_EQ(cols.SetWidthInList(1, 50, &locked), 0u);
    EXPECT_TRUE(locked);
    EXPECT_EQ(cols.Find(kColSize)->iWidth, 70);
    cols.ResetLocked(1);
    // The flag pointer may be null when the caller doesn't need the reason.
    EXPECT_EQ(cols.SetWidthInList(1, 50, nullptr), kColSize);
    EXPECT_EQ(cols.SetWidthInList(9, 50, nullptr), 0u);
}

} // namespace

// Sizes stand right; dates follow the "Date Time Alignment" setting, any value but centred or right meaning left.
TEST(FolderColumns, SizesAlignRightAndDatesAsTheSettingSays)
{
    constexpr int left = 0, right = 0x200, centre = 0x900;
    struct Row {
        std::uint32_t id;
        int setting, expected;
    };
    // The setting moves dates alone: Size stays right under 0 and 1, Name stays left under 2,
    // which would put a date right, and CRC is centred under 0, which puts a date left.
    const Row rows[] = {
        {kColSize, 0, right}, {kColSize, 1, right}, {kColDate, 0, left},   {kColDate, 1, centre},
        {kColDate, 2, right}, {kColDate, 3, left},  {kColName, 2, left},   {kColCRC, 0, centre},
    };
    for (const Row& r : rows)
        EXPECT_EQ(CFolderColumns::Alignment(r.id, r.setting), r.expected) << r.id << " with " << r.setting;
    const CFolderColumns defaults(1, 1);
    EXPECT_EQ(defaults.Find(kColSize)->iAlignment, right) << "a new pane's sizes";
}
