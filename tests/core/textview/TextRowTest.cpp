// Rows of a real two-way compare as the panes read them: lines, states, intra-line ranges and gutter texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/HighlightResult.h"
#include "support/ComparedTextPair.h"
#include "support/RelationLinesState.h"
#include "textview/RowSegments.h"
#include "textview/TextRow.h"

using namespace vd;

namespace {

stTextPaneState TwoWay(ComparedTextPair& pair)
{
    stTextPaneState s;
    s.mtw = &pair.session.front;
    s.file1 = s.file2 = true;
    return s;
}

} // namespace

TEST(TextRow, ReadsRowsOfARealCompare)
{
    ComparedTextPair pair("alpha\nbravo charlie\ndelta\n", "alpha\nbravo CHARLIE\ndelta\necho\n");
    ASSERT_TRUE(pair.compared);
    stTextPaneState s = TwoWay(pair);

    struct Case {
        int pane, row;
        bool read;
        std::string text;
        unsigned realLine;
        int d11, d21;
        const wchar_t* indicator;
        const wchar_t* number;
        bool marks;
    } cases[] = {
        {1, 0, true, "alpha\n", 1, 0, 0, L"", L"1", false},
        {1, 1, true, "bravo charlie\n", 2, 1, 1, L"*", L"2", true},
        {2, 1, true, "bravo CHARLIE\n", 2, 1, 1, L"*", L"2", true},
        {2, 3, true, "echo\n", 4, 2, 1, L"!>", L"4", false},
        {1, 3, false, "", 0, 2, 1, L"!>", L"", false}, // the filler opposite the added line: no record, states only
    };
    for (const Case& c : cases) {
        stTextRowData r;
        EXPECT_EQ(ReadTextRow(s, c.pane, c.row, r), c.read) << c.pane << ":" << c.row;
        EXPECT_EQ(std::string(r.text ? r.text : "", r.length), c.text) << c.pane << ":" << c.row;
        EXPECT_EQ(r.realLine, c.realLine) << c.pane << ":" << c.row;
        EXPECT_EQ(r.nDiff11, c.d11) << c.pane << ":" << c.row;
        EXPECT_EQ(r.nDiff21, c.d21) << c.pane << ":" << c.row;
        EXPECT_STREQ(DiffIndicatorText(r.nDiff11, r.nDiff21), c.indicator) << c.pane << ":" << c.row;
        wchar_t number[12];
        EXPECT_STREQ(LineNumberText(OwnState(r), r.realLine, false, 0, false, number), c.number) << c.pane << ":" << c.row;
        EXPECT_EQ(RowQualifiesForCharHighlighting(s, r), c.marks) << c.pane << ":" << c.row;
    }

    stTextRowData none;
    EXPECT_FALSE(ReadTextRow(s, 3, 0, none)) << "no third file";
    EXPECT_EQ(none.table, -1);
    stTextPaneState empty;
    EXPECT_FALSE(ReadTextRow(empty, 1, 0, none)) << "no compare data";
}

// The changed word of the changed line is the difference, on both sides, and nothing else is.
TEST(TextRow, IntraLineRangesOfAChangedLine)
{
    ComparedTextPair pair("x = compute(a, b);\n", "x = compute(a, c);\n");
    ASSERT_TRUE(pair.compared);
    stTextPaneState s = TwoWay(pair);
    for (int pane : {1, 2}) {
        stTextRowData r;
        ASSERT_TRUE(ReadTextRow(s, pane, 0, r));
        CHighlightResult ranges(3, 0);
        ASSERT_GT(LoadRowRanges(s, r, ranges), 0u) << pane;
        std::vector<stRowSegment> segments;
        CutRowSegments(ranges.GetList(), pane == 1, 18, false, segments);
        std::string diff;
        for (const stRowSegment& seg : segments)
            if (seg.kind == SEGMENT_DIFF)
                diff += std::string(r.text + seg.from, r.text + seg.to) + "|";
        EXPECT_EQ(diff, pane == 1 ? "b|" : "c|") << pane;
    }
    s.charHighlighting = false;
    stTextRowData r;
    ASSERT_TRUE(ReadTextRow(s, 1, 0, r));
    EXPECT_FALSE(RowQualifiesForCharHighlighting(s, r)) << "line highlighting mode";
}

// In relation-lines mode each pane lists its own lines, so a changed line stands at another row than its partner:
// the state opposite it is its partner's, found through the block, and its changed characters are marked.
TEST(TextRow, RelationLinesReadTheStateOfThePartnerLine)
{
    ComparedTextPair pair("one\ntwo\nthree changed here\nfour\n", "one\nnew line\ntwo\nthree changed HERE\nfour\n",
                          true);
    ASSERT_TRUE(pair.compared);
    const stTextPaneState s = RelationLinesState(pair);
    struct Case {
        int pane, row;
        std::string text;
        int d11, d21;
        bool marks;
    } cases[] = {
        {1, 2, "three changed here\n", 1, 1, true},
        {2, 3, "three changed HERE\n", 1, 1, true},
        {2, 1, "new line\n", 2, 1, false}, // added: nothing stands opposite it
        {1, 1, "two\n", 0, 0, false},
        {1, 3, "four\n", 0, 0, false},
    };
    for (const Case& c : cases) {
        stTextRowData r;
        ASSERT_TRUE(ReadTextRow(s, c.pane, c.row, r)) << c.pane << ":" << c.row;
        EXPECT_EQ(std::string(r.text, r.length), c.text) << c.pane << ":" << c.row;
        EXPECT_EQ(r.nDiff11, c.d11) << c.pane << ":" << c.row;
        EXPECT_EQ(r.nDiff21, c.d21) << c.pane << ":" << c.row;
        EXPECT_EQ(RowQualifiesForCharHighlighting(s, r), c.marks) << c.pane << ":" << c.row;
        if (!c.marks)
            continue;
        CHighlightResult ranges(3, 0);
        ASSERT_GT(LoadRowRanges(s, r, ranges), 0u) << c.pane;
        std::vector<stRowSegment> segments;
        CutRowSegments(ranges.GetList(), c.pane == 1, r.length - 1, false, segments);
        std::string diff;
        for (const stRowSegment& seg : segments)
            if (seg.kind == SEGMENT_DIFF)
                diff += std::string(r.text + seg.from, r.text + seg.to) + "|";
        EXPECT_EQ(diff, c.pane == 1 ? "here|" : "HERE|") << c.pane;
    }
}

TEST(TextRow, PaneTables)
{
    struct Case {
        bool threeWay, f1, f2, f3;
        int viewMode;
        int pane1, pane2, pane3;
    } cases[] = {
        {false, true, true, false, 1, 0, 1, -1},
        {true, true, true, true, 1, 0, 1, 3},
        {true, true, true, true, 2, 0, 2, 3},
        {true, false, true, true, 1, -1, 2, 3}, // no file 1: the middle pane shows the 2-3 table
        {false, true, true, false, 2, 0, -1, -1},
    };
    for (const Case& c : cases) {
        stTextPaneState s;
        s.threeWay = c.threeWay;
        s.file1 = c.f1;
        s.file2 = c.f2;
        s.file3 = c.f3;
        s.viewMode = c.viewMode;
        EXPECT_EQ(PaneTable(s, 1), c.pane1);
        EXPECT_EQ(PaneTable(s, 2), c.pane2);
        EXPECT_EQ(PaneTable(s, 3), c.pane3);
    }
}

TEST(TextRow, CommonTextNamesTheFilesItIsCommonTo)
{
    struct Case {
        bool threeWay, activeFramesOnly;
        int viewMode, table;
        CommonPairs expected;
    } cases[] = {
        {false, false, 1, 0, COMMON_PAIR12},
        {false, false, 1, 1, COMMON_PAIR12},
        {true, false, 1, 1, COMMON_PAIR123}, // every pair marked: common to all three
        {true, false, 2, 3, COMMON_PAIR123},
        {true, true, 1, 1, COMMON_PAIR12},   // file 2 with pair 1-2 alone marked
        {true, true, 2, 2, COMMON_PAIR23},
        {true, true, 2, 3, COMMON_PAIR123},  // an outer pane keeps the three-way colour
        {true, true, 1, 0, COMMON_PAIR123},
    };
    for (const Case& c : cases) {
        stTextPaneState s;
        s.threeWay = c.threeWay;
        s.activeFramesOnly = c.activeFramesOnly;
        s.viewMode = c.viewMode;
        stTextRowData r;
        r.table = c.table;
        EXPECT_EQ(CommonTextPairs(s, r), c.expected) << "three-way " << c.threeWay << ", active frames "
                                                      << c.activeFramesOnly << ", pair " << c.viewMode << ", table " << c.table;
    }
}

TEST(TextRow, AlignedGutterAboveTheAlignmentPoints)
{
    struct Case {
        int left, central, right; // the points, -1 unset
        int table;
        unsigned realLine;
        int state; // the row's own state
        bool aligned;
    } cases[] = {
        {10, 12, -1, 0, 9, 0, true},    // above file 1's point, file 2's set
        {10, 12, -1, 0, 10, 0, false},  // the point itself then stands level
        {10, 12, -1, 1, 11, 1, true},   // file 2 measures against its own point
        {10, 12, -1, 1, 12, 0, false},
        {10, -1, -1, 0, 10, 0, true},   // waiting for file 2's point: the point alone shows
        {10, -1, -1, 0, 9, 0, false},
        {-1, 12, -1, 1, 12, 0, true},
        {-1, 12, -1, 2, 12, 0, true},   // file 2's point shows in its pair 2-3 table too
        {-1, 12, 20, 2, 11, 1, true},
        {-1, 12, 20, 3, 19, 0, true},
        {-1, 12, 20, 3, 20, 0, false},
        {10, 12, -1, 0, 0, 2, false},   // a placeholder row never
        {10, 12, -1, 1, 0, 3, false},
        {10, 12, -1, 1, 5, 5, true},    // an alignment gap row is a line of its own
        {-1, -1, -1, 0, 3, 0, false},
    };
    for (const Case& c : cases) {
        stTextPaneState s;
        s.alignedLeft = c.left;
        s.alignedCentral = c.central;
        s.alignedRight = c.right;
        stTextRowData r;
        r.table = c.table;
        r.realLine = c.realLine;
        (c.table == 0 ? r.nDiff11 : c.table == 1 ? r.nDiff21 : c.table == 2 ? r.nDiff23 : r.nDiff33) = c.state;
        EXPECT_EQ(RowIsAligned(s, r), c.aligned) << "points " << c.left << "/" << c.central << "/" << c.right
                                                 << ", table " << c.table << ", line " << c.realLine;
    }
}

// In a three-way compare with active-pair marking on, the outer pane of the inactive pair marks nothing; the
// middle pane and the active pair's outer pane mark as before, and without the setting every pane does.
TEST(TextRow, ActivePairMarksChangedCharactersAlone)
{
    struct Case {
        int table;
        int viewMode;
        bool activeFramesOnly;
        bool marks;
    } cases[] = {
        {0, 1, true, true},  {1, 1, true, true},  {3, 1, true, false},
        {0, 2, true, false}, {2, 2, true, true},  {3, 2, true, true},
        {0, 2, false, true}, {3, 1, false, true},
    };
    for (const Case& c : cases) {
        stTextPaneState s;
        s.threeWay = s.file1 = s.file2 = s.file3 = true;
        s.viewMode = c.viewMode;
        s.activeFramesOnly = c.activeFramesOnly;
        stTextRowData r;
        r.text = "changed\n";
        r.table = c.table;
        r.nDiff11 = r.nDiff21 = r.nDiff23 = r.nDiff33 = 1;
        EXPECT_EQ(RowQualifiesForCharHighlighting(s, r), c.marks)
            << "table " << c.table << ", pair " << c.viewMode << (c.activeFramesOnly ? ", active pair only" : "");
    }
}
