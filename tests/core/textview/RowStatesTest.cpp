// Row states of the owner-drawn lists: ordered entries, the state setter, the click rule and the key moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "textview/RowStates.h"

namespace {

// "row:state" per entry, an asterisk on the anchor.
std::string Dump(const CRowStates& s)
{
    std::string out;
    // The entries are printed in stored order without sorting, so comparing a dump checks the
    // order as well as the contents.
    for (const stEditSelectedItems& e : s.Items())
        out += (out.empty() ? "" : " ") + std::to_string(e.nItemNum) + ":" + std::to_string(e.uiState) +
               (e.btFirstItem ? "*" : "");
    return out;
}

} // namespace

// Rows go in out of order and row 5 goes in twice, so the dump shows both the ordered insertion
// and that a repeated row gets no second entry.
TEST(RowStates, EntriesStayOrderedOnePerRow)
{
    CRowStates s;
    // Row 5 gets state 1, the focus bit alone, and the other rows state 2, the selected bit alone.
    // The checks below rely on this difference.
    for (int row : {5, 2, 9, 5, 7})
        s.AddItemToSelectedList({row, static_cast<unsigned>(row == 5 ? 1 : 2), 0}, 10);
    s.AddItemToSelectedList({11, 2, 0}, 10); // above the row count: ignored
    s.AddItemToSelectedList({10, 2, 0}, 10); // the count itself is accepted
    EXPECT_EQ(Dump(s), "2:2 5:1 7:2 9:2 10:2");
    EXPECT_EQ(s.GetLastSelectedItem(), 10);
    std::vector<unsigned> rows;
    s.GetSelectedRows(rows);
    // Row 5 is left out because it lacks the selected bit, although it is listed.
    EXPECT_EQ(rows, (std::vector<unsigned>{2, 7, 9, 10}));
    // Being listed is enough here: row 5 counts with the focus bit alone.
    EXPECT_TRUE(s.IsPressedOnSelectedItem(5));
    EXPECT_FALSE(s.IsPressedOnSelectedItem(6));
    EXPECT_FALSE(s.IsPressedOnSelectedItem(-1));
    s.RemoveSelected();
    EXPECT_EQ(Dump(s), "5:1") << "focus-only entries stay";
    s.RemoveFocused();
    // Losing the focus clears the bit but keeps the entry, so row 5 stays listed with state 0.
    EXPECT_EQ(Dump(s), "5:0");
}

TEST(RowStates, SetItemState)
{
    struct Step {
        int row;
        unsigned state;
        // The result is 0 only when state 0 is asked for a row that is not listed; a limited row
        // still gives 1.
        int result;
        // The row after limiting to 0..20, so 50 acts on 20 and -4 on 0. It is reported even when
        // nothing was removed.
        int acted;
        const char* after;
    } steps[] = {
        {5, 3, 1, 5, "5:3*"},       // first entry is the anchor
        {5, 1, 1, 5, "5:3*"},       // a listed row keeps its state
        {3, 2, 1, 3, "3:2 5:3*"},
        {50, 2, 1, 20, "3:2 5:3* 20:2"}, // above the count: the count
        {-4, 1, 1, 0, "0:1 3:2 5:3* 20:2"}, // negative: row 0
        {5, 0, 1, 5, "0:1 3:2 20:2"},
        {7, 0, 0, 7, "0:1 3:2 20:2"}, // not listed, nothing to remove
    };
    // One object runs through all the steps, so each expected dump builds on the steps before it
    // and their order matters.
    CRowStates s;
    for (const Step& st : steps) {
        // No step expects -1, so a call that left the output unwritten would show up.
        int acted = -1;
        EXPECT_EQ(s.SetItemState(st.row, st.state, 20, &acted), st.result) << st.row;
        EXPECT_EQ(acted, st.acted) << st.row;
        EXPECT_EQ(Dump(s), st.after) << st.row;
    }
}

TEST(RowStates, ClickRule)
{
    struct Click {
        int row;
        bool control, shift;
        const char* after;
        // The span covers the clicked range, not every row that changed: the plain click on 6
        // gives 6 to 6 although row 4 leaves the list. The empty span is 0 to -1.
        int repaintFrom, repaintTo;
    };
    struct Case {
        const char* name;
        std::vector<Click> clicks;
    } cases[] = {
        {"plain clicks leave one row", {{4, false, false, "4:3*", 4, 4}, {6, false, false, "6:3*", 6, 6}}},
        {"control adds, others lose focus",
         {{4, false, false, "4:3*", 4, 4}, {8, true, false, "4:2* 8:3", 8, 8}, {4, true, false, "4:3* 8:2", 4, 4}}},
        {"shift selects from the anchor",
         {{2, false, false, "2:3*", 2, 2}, {5, false, true, "2:2* 3:2 4:2 5:3", 2, 5}}},
        {"shift upwards from an anchor on row 0",
         {{0, false, false, "0:3*", 0, 0}, {3, false, true, "0:2* 1:2 2:2 3:3", 0, 3}}},
        {"a negative row does nothing", {{3, false, false, "3:3*", 3, 3}, {-1, false, false, "3:3*", 0, -1}}},
    };
    for (const Case& c : cases) {
        // Clicks add up within a case, since a shift click needs the anchor set by the first
        // click; a new object keeps the cases apart.
        CRowStates s;
        for (const Click& k : c.clicks) {
            stRowSpan span = s.Click(k.row, k.control, k.shift, 100);
            EXPECT_EQ(Dump(s), k.after) << c.name << " row " << k.row;
            EXPECT_EQ(span.from, k.repaintFrom) << c.name << " row " << k.row;
            EXPECT_EQ(span.to, k.repaintTo) << c.name << " row " << k.row;
        }
    }
}

TEST(RowStates, KeyMoves)
{
    struct Case {
        const char* name;
        int selected; // -1: nothing selected
        int operation;
        int result;
        // With nothing selected the move still succeeds but yields -1, while an unknown move
        // leaves the line as passed in.
        int line;
    } cases[] = {
        {"up", 5, ROW_UP, 1, 4},
        {"up at the top", 0, ROW_UP, 1, 0},
        {"down", 5, ROW_DOWN, 1, 6},
        {"down on the last row", 49, ROW_DOWN, 1, 49},
        {"page up", 15, ROW_PAGE_UP, 1, 5},
        {"page up near the top", 3, ROW_PAGE_UP, 1, 0},
        {"page down", 15, ROW_PAGE_DOWN, 1, 25},
        {"page down near the end", 45, ROW_PAGE_DOWN, 1, 49},
        {"home", 15, ROW_HOME, 1, 0},
        {"end", 15, ROW_END, 1, 49},
        {"nothing selected", -1, ROW_DOWN, 1, -1},
        {"unknown move 4", 15, 4, 0, 77},
        {"unknown move 5", 15, 5, 0, 77},
    };
    for (const Case& c : cases) {
        CRowStates s;
        if (c.selected >= 0)
            s.SetItemState(c.selected, 3, 50, nullptr);
        // 77 lies outside the 50 rows, so an untouched line cannot be mistaken for a computed one.
        int line = 77;
        // With 50 rows and a page of 10, page down from 15 gives 25, and from 45 it stops at 49
        // instead of 55.
        EXPECT_EQ(s.CalculateNewSelectedLine(c.operation, line, 50, 10), c.result) << c.name;
        EXPECT_EQ(line, c.line) << c.name;
        // The states are emptied for unknown moves too, so a caller that wants a row selected
        // afterwards has to set it again.
        EXPECT_TRUE(s.Empty()) << c.name << ": the states are emptied";
    }
}

TEST(RowStates, SelectRangeFollowsACharacterSelection)
{
    struct Case {
        const char* name;
        int before;  // a row selected first, -1 none
        // Both ends are limited to 0..rowCount-1, so -3 and 20 on 4 rows become 0 and 3.
        // SetItemState differs: it accepts the count itself as a row.
        int anchor, caret, rowCount;
        const char* after;
        // The span joins the old rows with the new ones: old row 8 and new rows 2 to 3 give 2 to
        // 8.
        int repaintFrom, repaintTo;
    } cases[] = {
        {"downwards", -1, 2, 4, 10, "2:2* 3:2 4:3", 2, 4},
        {"upwards: the caret row has the focus", -1, 4, 2, 10, "2:3 3:2 4:2*", 2, 4},
        {"one row", -1, 5, 5, 10, "5:3*", 5, 5},
        {"the old rows are repainted too", 8, 2, 3, 10, "2:2* 3:3", 2, 8},
        {"limited to the rows", -1, -3, 20, 4, "0:2* 1:2 2:2 3:3", 0, 3},
        {"no rows", 1, 0, 0, 0, "", 1, 1},
    };
    for (const Case& c : cases) {
        CRowStates s;
        if (c.before >= 0)
            s.SetItemState(c.before, 3, 10, nullptr);
        const stRowSpan span = s.SelectRange(c.anchor, c.caret, c.rowCount);
        EXPECT_EQ(Dump(s), c.after) << c.name;
        EXPECT_EQ(span.from, c.repaintFrom) << c.name;
        EXPECT_EQ(span.to, c.repaintTo) << c.name;
    }
}
