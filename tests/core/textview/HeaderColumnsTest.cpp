// The column descriptions of the themed header: addressing by index and by id, numbering of the shown columns,
// the frame width, and the saved text form written and read back, malformed tokens included.
#include <gtest/gtest.h>

#include "textview/HeaderColumns.h"

using vd::CHeaderColumns;
using vd::stHeaderData;

namespace {

// Exercises a set of header columns through lookups, numbering and the saved text. The three
// sample columns differ where it matters: one is plain, one is shown but denied, and one has no
// stored width. Numbering runs before the position queries, which then see only two columns. The
// saved-form test builds its own columns, because reading changes entries that already exist and
// adds none for an unknown id.
CHeaderColumns ThreeColumns()
{
    CHeaderColumns c;
    c.Add({L"Name", 120, 1, 0, vd::HEADER_COL_SHOWN});
    c.Add({L"Size", 80, 0x102, 1, vd::HEADER_COL_SHOWN | vd::HEADER_COL_DENIED}); // id 2 by its low byte
    c.Add({L"Date", 0, 3, 2, vd::HEADER_COL_SHOWN});
    return c;
}

} // namespace

TEST(HeaderColumns, AddressingNumberingAndWidths)
{
    CHeaderColumns c = ThreeColumns();
    stHeaderData d;
    ASSERT_TRUE(c.GetColumnData(0, d, 2));
    EXPECT_EQ(d.wsName, L"Date") << "a positive number is an index";
    ASSERT_TRUE(c.GetColumnData(2, d, -1));
    EXPECT_EQ(d.wsName, L"Size") << "a negative number looks up the id's low byte";
    EXPECT_FALSE(c.GetColumnData(9, d, -1));
    EXPECT_EQ(d.wsName, L"") << "a missing entry gives an empty copy";
    EXPECT_FALSE(c.GetColumnData(0, d, 3));

    // The denied column is not visible: the shown ones are numbered past it.
    EXPECT_EQ(c.RenumberColumns(3), 1);
    // With false the call takes an id and gives a position, with true the reverse. Size is
    // skipped, so Date moves from position 2 to 1.
    EXPECT_EQ(c.GetColPos(1, false), 0);
    EXPECT_EQ(c.GetColPos(2, false), -1);
    EXPECT_EQ(c.GetColPos(1, true), 3) << "the id of the column shown second";
    // Name gives 120 and Date its stored 0; the 80 of the denied column is left out.
    EXPECT_EQ(c.SetFrameWidth(), 120u) << "only visible columns count";

    // The default stands in for Date's zero width only. Size gets 0 despite its stored 80, as
    // being denied comes first.
    int def = 50, pos = -1;
    EXPECT_EQ(c.GetColumnWidthByID(3, &def, &pos), 50) << "no width stored: the default";
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(c.GetColumnWidthByID(2, &def, &pos), 0) << "a denied column has no width";

    bool current = true;
    EXPECT_TRUE(c.IsVisibleBefore(3, current));
    EXPECT_TRUE(current);
    EXPECT_FALSE(c.IsVisibleBefore(1, current));
    unsigned short seps = 0;
    c.GetColSepCount(seps, false);
    EXPECT_EQ(seps, 2);
    c.LockColumn(3);
    EXPECT_TRUE(c.Find(3, -1)->uiState & vd::HEADER_COL_LOCKED);
    c.ResetLocked(1);
    EXPECT_FALSE(c.Find(3, -1)->uiState & vd::HEADER_COL_LOCKED);
}

TEST(HeaderColumns, SavedFormWrittenAndReadBack)
{
    CHeaderColumns two;
    two.Add({L"a", 120, 1, 0, 1});
    two.Add({L"b", 80, 2, 1, 9});
    // Each column is written as id, state and width, with a separator after every number, the last
    // included.
    EXPECT_EQ(two.SaveColumnsData(), L"1|1|120|2|9|80|");

    struct Case {
        const char* name;
        std::wstring saved;
        unsigned state1, state3;
        int width1, width3;
    } cases[] = {
        {"both entries", L"1|9|60|3|1|70|", 9, 1, 60, 70},
        {"no separator after the last width", L"1|9|60|3|1|70", 9, 1, 60, 70},
        {"an unknown id changes nothing", L"7|1|5|3|0|40|", 1, 0, 120, 40},
        {"a negative id is dropped and the next token is an id", L"-1|3|0|44|", 1, 0, 120, 44},
        {"a negative state drops id and state, the width is the next id", L"1|-1|3|16|33|", 1, 16, 120, 33},
        {"an id with no separator after it ends the reading", L"1|9|60|3", 9, 1, 60, 0},
    };
    // A dropped token shifts the reading. In "1|-1|3|16|33|" the -1 discards id 1, so 3 is read as
    // an id with state 16 and width 33. An unknown id still uses up its state and width, which
    // keeps the next entry aligned.
    for (const Case& c : cases) {
        // Built anew for each case, since values read earlier would hide an entry that was left
        // unchanged.
        CHeaderColumns cols;
        cols.Add({L"x", 120, 1, 0, 1});
        cols.Add({L"z", 0, 3, 1, 1});
        cols.ReadColumnsData(c.saved);
        EXPECT_EQ(cols.Find(1, -1)->uiState, c.state1) << c.name;
        EXPECT_EQ(cols.Find(1, -1)->iWidth, c.width1) << c.name;
        EXPECT_EQ(cols.Find(3, -1)->uiState, c.state3) << c.name;
        EXPECT_EQ(cols.Find(3, -1)->iWidth, c.width3) << c.name;
        EXPECT_EQ(cols.Find(1, -1)->wsName, L"x") << c.name << ": the other fields stay";
    }
}
