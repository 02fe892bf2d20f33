// Rows aligned by hand: the compare keeps the two anchor rows opposite each other and pairs no rows across them;
// the controller takes the anchors from the active cell and says when both sides have one.
#include <gtest/gtest.h>

#include <string>

#include "TablePairFixture.h"
#include "model/Result.h"
#include "table/HeadlessTableSession.h"
#include "table/TableMode.h"
#include "table/TableWrapper.h"

namespace {

using vdtest::ChangedCells;
using vdtest::Layout;
using vdtest::LoadTableSide;

// A session whose user aligned a row of each side (real rows from 1, -1 none).
class AlignedSession : public HeadlessTableSession {
public:
    AlignedSession(int left, int central) : m_left(left), m_central(central) {}
    int GetTextAligned(int pane) const override { return pane == 0 ? m_left : pane == 1 ? m_central : -1; }

private:
    int m_left, m_central;
};

struct Compared {
    std::string rows, cells;
    std::string blocks; // "kind from0-to0/from1-to1 #number" per row block
};

Compared CompareAligned(const std::string& left, const std::string& right, int anchor0, int anchor1)
{
    AlignedSession session(anchor0, anchor1);
    CTableWrapper w(&session);
    LoadTableSide(w, 0, left);
    LoadTableSide(w, 1, right);
    CResult rows(&session), columns(&session);
    int error = 0;
    Compared c;
    EXPECT_NE(w.Compare(0, 1, &rows, &columns, &error, false), 0);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(w.Init(&rows, &columns), 1);
    bool abort = false;
    w.InitHL(0, &rows, &columns, abort);
    c.rows = Layout(w, true);
    c.cells = ChangedCells(w);
    rows.Reset();
    stChangeInfoTemp b;
    while (rows.GetNextResult(b, nullptr))
        c.blocks += (c.blocks.empty() ? "" : " ") + std::string(1, b.chr) + std::to_string(b.From0) + "-" +
                    std::to_string(b.To0) + "/" + std::to_string(b.From1) + "-" + std::to_string(b.To1) + "#" +
                    std::to_string(b.nResultNumber);
    return c;
}

TEST(TableManualAlignment, TheAnchorRowsFaceEachOtherAndNoPairCrossesThem)
{
    struct Case {
        const char* name;
        std::string left, right;
        int anchor0, anchor1;
        std::string rows, cells, blocks;
    };
    const Case cases[] = {
        // Without anchors the moved row is one deleted and one inserted row.
        {"no anchors", "k\nr1\nr2\nr3\n", "k\nr2\nr3\nr1\n", -1, -1, "1=1 2- 3=2 4=3 +4", "",
         "d2-2/1-1#1 a4-4/4-4#2"},
        {"a moved row aligned with itself", "k\nr1\nr2\nr3\n", "k\nr2\nr3\nr1\n", 2, 4, "1=1 +2 +3 2=4 3- 4-", "",
         "a1-1/2-3#1 d3-4/4-4#2"},
        // Different anchor rows are a changed pair; the rows around them compare on their own side of it. Blocks
        // of a run after the anchors stand at the tables' rows, an empty side's place at the row before the run.
        {"different rows aligned", "k\na\nb\n", "k\nx\nb\n", 2, 3, "1=1 +2 2~3 3-", "2.1/3.1",
         "a1-1/2-2#1 c2-2/3-3#2 d3-3/3-3#3"},
        {"the first rows aligned", "a\nb\nc\n", "b\nc\n", 1, 1, "1~1 2- 3=2", "1.1/1.1", "c1-1/1-1#1 d2-2/1-1#2"},
        {"the last rows aligned", "a\nb\nz\n", "z\na\nb\n", 3, 1, "1- 2- 3=1 +2 +3", "", "d1-2/0-0#1 a3-3/2-3#2"},
        // Anchors the tables do not reach, or one side's alone, leave the plain compare.
        {"an anchor past the end", "k\nr1\nr2\nr3\n", "k\nr2\nr3\nr1\n", 2, 9, "1=1 2- 3=2 4=3 +4", "",
         "d2-2/1-1#1 a4-4/4-4#2"},
        {"one side's anchor only", "k\nr1\nr2\nr3\n", "k\nr2\nr3\nr1\n", 2, -1, "1=1 2- 3=2 4=3 +4", "",
         "d2-2/1-1#1 a4-4/4-4#2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Compared got = CompareAligned(c.left, c.right, c.anchor0, c.anchor1);
        EXPECT_EQ(got.rows, c.rows);
        EXPECT_EQ(got.cells, c.cells);
        EXPECT_EQ(got.blocks, c.blocks);
    }
}

TEST(TableManualAlignment, ChangedRowsOnBothSidesOfTheAnchorsKeepTheirCellMarksAndBlocks)
{
    // Above the anchors two rows changed; below them another. The anchors hold equal rows.
    const std::string left = "id,v\n1,a\n2,b\n3,c\n4,d\n";
    const std::string right = "id,v\n1,A\n9,new\n3,c\n4,D\n";
    const Compared got = CompareAligned(left, right, 4, 4);
    EXPECT_EQ(got.rows, "1=1 2~2 3~3 4=4 5~5");
    EXPECT_EQ(got.cells, "2.2/2.2 3.1/3.1 3.2/3.2 5.2/5.2");
    // The run after the anchors counts its rows from 1: its block stands at the tables' rows 5, numbered on.
    EXPECT_EQ(got.blocks, "c2-3/2-3#1 c5-5/5-5#2");
}

// A controller compared without windows, its grids showing every row.
class AlignController : public testing::Test {
protected:
    void SetUp() override
    {
        LoadTableSide(tm_.m_TableWrapper, 0, "k\nr1\nr2\n");
        LoadTableSide(tm_.m_TableWrapper, 1, "k\nnew\nr1\nr2\n");
        CResult rows(nullptr), columns(nullptr);
        int error = 0;
        ASSERT_NE(tm_.m_TableWrapper.Compare(0, 1, &rows, &columns, &error, false), 0);
        ASSERT_EQ(tm_.m_TableWrapper.Init(&rows, &columns), 1);
        // Aligned rows: 1=1 +2 2=3 3=4; grid row 1 is a placeholder on side 1.
        ASSERT_EQ(Layout(tm_.m_TableWrapper, true), "1=1 +2 2=3 3=4");
        tm_.m_shown = vd::TableShownItems(tm_.m_TableWrapper, 0);
    }
    CTableMode tm_{nullptr};
};

TEST_F(AlignController, TheActiveCellsRowBecomesItsSidesAnchorAndTheSecondSideCompletesThem)
{
    struct Step {
        int view, item;
        stTableAlignAnchors before;
        bool complete;
        int left, central;
    };
    const Step steps[] = {
        {2, 2, {-1, -1, -1}, false, -1, 3},  // side 2 first: stored, waits
        {1, 3, {-1, 3, -1}, true, 3, 3},     // side 1 then: complete
        {1, 1, {-1, -1, -1}, false, 1, -1},  // a placeholder row: the real row above it
        {2, 1, {3, -1, -1}, true, 3, 2},     // side 2's own row at a place side 1 has none
        {3, 1, {-1, -1, -1}, false, -1, -1}, // no such side
        {1, -1, {-1, -1, -1}, false, -1, -1}, // no active row
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.view) + ":" + std::to_string(s.item));
        tm_.m_nActiveView = s.view;
        tm_.ActiveCell().nRow = s.item;
        stTableAlignAnchors a = s.before;
        EXPECT_EQ(tm_.AlignManually(a), s.complete);
        EXPECT_EQ(a.left, s.left);
        EXPECT_EQ(a.central, s.central);
    }
}

TEST_F(AlignController, NothingIsAlignedWhileACellIsEditedAndTheResetOnlyActsOnAnchorsSet)
{
    tm_.m_nActiveView = 1;
    tm_.ActiveCell().nRow = 0;
    tm_.m_mergeState.editing = true;
    stTableAlignAnchors a{-1, 2, -1};
    EXPECT_FALSE(tm_.AlignManually(a));
    EXPECT_EQ(a.left, -1) << "an edit in progress takes no anchor";
    EXPECT_FALSE(tm_.ResetAlignment(a)) << "nor a reset";
    tm_.m_mergeState.editing = false;

    stTableAlignAnchors none;
    EXPECT_FALSE(tm_.ResetAlignment(none)) << "no anchor: nothing to compare again";
    stTableAlignAnchors set{2, 3, -1};
    EXPECT_TRUE(tm_.ResetAlignment(set));
    EXPECT_EQ(set.left, -1);
    EXPECT_EQ(set.central, -1);
}

TEST(TableManualAlignment, AControllerNeverComparedTakesNoAnchor)
{
    CTableMode tm(nullptr);
    tm.m_nActiveView = 1;
    tm.ActiveCell().nRow = 0;
    stTableAlignAnchors a;
    EXPECT_FALSE(tm.AlignManually(a));
    EXPECT_EQ(a.left, -1);
}

} // namespace
