// Difference navigation of a compared session: walking the blocks both ways, the end messages, starting
// from a clicked row, and which of the next and previous commands the current line allows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TextSessionFixture.h"
#include "support/ConfigHome.h"
#include "model/Result.h"
#include "model/RowKinds.h"
#include "textview/Navigation.h"

class TextModesNavigate : public vdtest::ConfigHome {};

namespace {

// Three blocks: line 2 changed, line 6 changed into two lines, a line added at the end.
const char* kLeft = "1\n2\n3\n4\n5\n6\n7\n8\n";
const char* kRight = "1\nX\n3\n4\n5\nY\nZ\n7\n8\nnew\n";

struct Position {
    long long pos1, pos2;
};

Position Current(const CTextModes& tm)
{
    return {tm.GetNavigator()->GetDiffPos1(1), tm.GetNavigator()->GetDiffPos2(1)};
}

} // namespace

TEST_F(TextModesNavigate, NextWalksEveryBlockThenSaysThereIsNoMore)
{
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open(kLeft, kRight));
    vdtest::RecordingPrompt prompt;
    struct Step {
        const char* name;
        Position at;
        int selectedRow; // pane 1 is active: its list selects the block's first row
    };
    const Step steps[] = {
        {"changed line 2", {2, 2}, 1},
        {"line 6 into two lines", {6, 6}, 5},
        {"added at the end: only the right side is marked", {-1, 10}, -1},
    };
    for (const Step& step : steps) {
        s.tm.OnGoNext(false, false, false);
        EXPECT_EQ(Current(s.tm).pos1, step.at.pos1) << step.name;
        EXPECT_EQ(Current(s.tm).pos2, step.at.pos2) << step.name;
        if (step.selectedRow >= 0) {
            EXPECT_EQ(s.L(1).GetFirstSelectedItem(), step.selectedRow) << step.name;
        }
        EXPECT_EQ(prompt.asked, 0) << step.name;
    }
    EXPECT_EQ(s.L(2).lastEnsured, 9) << "the right pane scrolled to the added line";
    s.tm.OnGoNext(false, false, false);
    EXPECT_EQ(prompt.asked, 1);
    EXPECT_EQ(prompt.message, L"No next difference");
    EXPECT_EQ(Current(s.tm).pos2, 10) << "positions stay on the last block";
    EXPECT_EQ(s.frame.state.m_bGoToNext, 0) << "the next command is disabled";

    // After a merge the end is reached without a message.
    s.tm.OnGoNext(false, false, true);
    EXPECT_EQ(prompt.asked, 1);
}

TEST_F(TextModesNavigate, PreviousStartsAtTheLastBlockAndWrapsFromTheFirst)
{
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open(kLeft, kRight));
    vdtest::RecordingPrompt prompt;
    s.L(1).selected = {4};
    s.L(2).selected = {4};
    s.tm.OnGoPrev(false);
    EXPECT_EQ(Current(s.tm).pos2, 10) << "the first previous command takes the last block";
    s.tm.OnGoPrev(false);
    EXPECT_EQ(Current(s.tm).pos1, 6);
    s.tm.OnGoPrev(false);
    EXPECT_EQ(Current(s.tm).pos1, 2);
    s.tm.OnGoPrev(false);
    EXPECT_EQ(Current(s.tm).pos2, 10) << "before the first block the walk wraps to the last";
    EXPECT_EQ(prompt.asked, 0);
}

TEST_F(TextModesNavigate, AClickedRowIsWhereTheNextSearchStarts)
{
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open(kLeft, kRight));
    vdtest::RecordingPrompt prompt;
    s.tm.OnGoNext(false, false, false); // block 1
    // The user clicks the first row of block 2: the next command goes to that block, not past it.
    s.L(1).selected = {5};
    s.tm.m_bClick12 = 1;
    s.tm.OnGoNext(false, false, false);
    EXPECT_EQ(Current(s.tm).pos1, 6);
    EXPECT_EQ(s.tm.m_bClick12, 0) << "each navigation clears the click";
    // A click on row 3, between blocks 1 and 2, and the previous command goes to block 1.
    s.L(1).selected = {3};
    s.tm.m_bClick12 = 1;
    s.tm.OnGoPrev(false);
    EXPECT_EQ(Current(s.tm).pos1, 2);
}

TEST_F(TextModesNavigate, PreviousOnAnEmptyListSaysSoAndDisablesIt)
{
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open("same\n", "same\n"));
    vdtest::RecordingPrompt prompt;
    s.frame.state.m_bGoToPrevious = 1;
    s.tm.OnGoPrev(false);
    EXPECT_EQ(prompt.message, L"No previous difference");
    EXPECT_EQ(s.frame.state.m_bGoToPrevious, 0);
}

TEST_F(TextModesNavigate, TheCurrentLineDecidesWhichDirectionsAreOpen)
{
    struct Case {
        const char* name;
        int pane;
        int line; // real line of the pane
        bool next, prev;
    };
    const Case cases[] = {
        {"above every block", 1, 1, true, false},
        {"inside the first block", 1, 2, true, false},
        {"between blocks", 1, 4, true, true},
        {"inside the last block on its own side", 2, 10, false, true},
        {"past the last block", 2, 11, false, true},
    };
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open(kLeft, kRight));
    for (const Case& c : cases) {
        s.tm.SetGoNextGoPrev(1, c.pane, c.line, false, false);
        EXPECT_EQ(s.frame.state.m_bGoToNext != 0, c.next) << c.name;
        EXPECT_EQ(s.frame.state.m_bGoToPrevious != 0, c.prev) << c.name;
    }

    // Without any block both directions are closed in every pane.
    vdtest::TextSession same;
    ASSERT_TRUE(same.Open("a\nb\n", "a\nb\n"));
    for (int pane : {1, 2}) {
        same.frame.state.m_bGoToNext = same.frame.state.m_bGoToPrevious = 1;
        same.tm.SetGoNextGoPrev(1, pane, 1, false, false);
        EXPECT_EQ(same.frame.state.m_bGoToNext, 0) << pane;
        EXPECT_EQ(same.frame.state.m_bGoToPrevious, 0) << pane;
    }

    // A pane without a file closes both rather than keep an old answer.
    s.frame.record.SetFileName(2, L"");
    s.frame.state.m_bGoToNext = 1;
    s.tm.SetGoNextGoPrev(1, 2, 4, false, false);
    EXPECT_EQ(s.frame.state.m_bGoToNext, 0);
}

TEST_F(TextModesNavigate, AfterACompareTheCommandsFollowTheFirstRow)
{
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open(kLeft, kRight));
    // The set-up after the compare decided from the top: next open, previous closed.
    EXPECT_EQ(s.frame.state.m_bGoToNext, 1);
    EXPECT_EQ(s.frame.state.m_bGoToPrevious, 0);
}

TEST_F(TextModesNavigate, ThreeWayPairTwoThreeWalksItsOwnBlocks)
{
    vdtest::TextSession s(VD_MODE_TEXT_3WAY);
    ASSERT_TRUE(s.Open("a\nb\nc\nd\n", "a\nb\nc\nd\n", "a\nB\nc\nD\n"));
    vdtest::RecordingPrompt prompt;
    s.tm.SwitchPanes(3);
    ASSERT_EQ(s.tm.m_nViewMode, 2);
    s.tm.OnGoNext(false, false, false);
    EXPECT_EQ(s.tm.GetNavigator()->GetDiffPos1(2), 2);
    EXPECT_EQ(s.tm.GetNavigator()->GetDiffPos2(2), 2);
    EXPECT_EQ(s.L(3).GetFirstSelectedItem(), 1) << "pane 3 is active and selects the block";
    s.tm.OnGoNext(false, false, false);
    EXPECT_EQ(s.tm.GetNavigator()->GetDiffPos2(2), 4);
    EXPECT_EQ(s.tm.GetNavigator()->GetDiffPos1(1), -1) << "pair 1-2 has no block and was not walked";
    EXPECT_EQ(prompt.asked, 0);
}

// Next puts the active pane on the row where the block stands on its side, the row a merge takes the block
// from. Cases where it once went elsewhere: a block before the active pane's first line (skipped from a click
// on that line or above it, related or aligned), and with related lines the other pair's placeholder rows in a
// three-way session (after the line a block follows, or above the first line) and a second block at the same
// line as the first (the active row was lost).
TEST_F(TextModesNavigate, NextStopsWhereTheActivePaneCanMergeTheBlock)
{
    struct Case {
        const char* name;
        int mode;
        const char *first, *second, *third;
        int pane;
        int click;                  // the row the user clicked before, or -1
        std::vector<int> rows;      // the active row after each Next
        bool related = true;
    };
    const Case cases[] = {
        {"two-way, a block before the first line, from a click there", VD_MODE_TEXT, "b\n", "a\na\nc\nb\na\n", "", 1,
         0, {0, 0}},
        {"two-way aligned, a block before the first line, from a click on its first row", VD_MODE_TEXT, "b\n",
         "a\na\nc\nb\na\n", "", 1, 0, {0, 4}, false},
        {"two-way aligned, a block before the first line, from a click below its first row", VD_MODE_TEXT, "b\n",
         "a\na\nc\nb\na\n", "", 1, 2, {4}, false},
        {"two-way aligned, from a click on the first line, just below a leading block", VD_MODE_TEXT, "b\n",
         "a\na\nc\nb\na\n", "", 1, 3, {4}, false},
        {"three-way, a placeholder after the line the block follows", VD_MODE_TEXT_3WAY, "a\n\nc\na\n", "\n\n", "\n",
         3, -1, {0}},
        {"three-way, placeholders above the first line", VD_MODE_TEXT_3WAY, "b\n\nc\n", "a\na\nb\n",
         "b\nb\na\nb\n", 1, -1, {1, 2}},
        {"two blocks around one line", VD_MODE_TEXT_3WAY, "\n", "a\n\nb\n", "\n", 1, -1, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdtest::TextSession s(c.mode);
        s.frame.record.m_bRelationLinesMode = c.related;
        ASSERT_TRUE(s.Open(c.first, c.second, c.third));
        vdtest::RecordingPrompt prompt;
        if (c.click >= 0) {
            s.L(c.pane).selected = {c.click};
            s.tm.SwitchPanes(c.pane, 1);
        } else {
            s.tm.SwitchPanes(c.pane);
        }
        for (std::size_t step = 0; step < c.rows.size(); ++step) {
            s.tm.OnGoNext(false, false, false);
            const int row = s.tm.m_nViewMode == 1 ? s.tm.m_nActiveLine12 : s.tm.m_nActiveLine23;
            EXPECT_EQ(row, c.rows[step]) << "step " << step;
            EXPECT_TRUE(c.pane == 3 ? s.tm.UpdateMergeRightToLeft() : s.tm.UpdateMergeLeftToRight())
                << "step " << step << ": the block can be merged from there";
        }
        EXPECT_EQ(prompt.asked, 0);
    }
}

// Aligned rows are the same in both tables of a pair, and a block without lines on the active side starts at its
// placeholder row there, after the line it follows. Its place was taken as that line's row, so that from a click
// on the block's first row Previous took the block itself, not the one before it (or took it from any row when
// the block lies above the first line), and Next went past it. A block above the active side's first line was
// taken by Next from every row above that line, going back up from the block's later rows and from the other
// pair's placeholders below it. From a click on each row, Previous takes the last block starting above the row and
// Next the first one starting at or below it; the blocks' rows are where a walk with Next from the top puts them.
TEST_F(TextModesNavigate, FromAClickedRowAlignedBlocksWithoutLinesOnTheActiveSideAreTakenAtTheirOwnRows)
{
    struct Case {
        const char* name;
        int mode;
        const char *first, *second, *third;
        int pane; // 22: pane 2 in pair 2-3
    };
    const Case cases[] = {
        {"two-way, lines added beside pane 1", VD_MODE_TEXT, "1\n2\n3\n", "1\nX\n2\n3\nY\n", "", 1},
        {"two-way, lines deleted beside pane 2", VD_MODE_TEXT, "1\nX\n2\n3\nY\n", "1\n2\n3\n", "", 2},
        {"two-way, a block above pane 1's first line", VD_MODE_TEXT, "a\nb\n", "x\nc\na\nx\n", "", 1},
        {"three-way, pane 3 beside the middle's lines", VD_MODE_TEXT_3WAY, "1\n2\n", "1\n2\n3\n4\n", "1\n3\n", 3},
        {"three-way, pane 2 of pair 2-3", VD_MODE_TEXT_3WAY, "1\n", "1\n3\n", "1\n2\n3\n4\n", 22},
        {"three-way, the other pair's placeholder below a block above pane 1's first line", VD_MODE_TEXT_3WAY, "b\n",
         "a\nb\nc\n", "a\nx\nb\n", 1},
        {"three-way, a block above pane 3's first line", VD_MODE_TEXT_3WAY, "a\nx\nb\n", "a\nx\nb\n", "b\n", 3},
    };
    for (const Case& c : cases) {
        const bool pair23 = c.pane == 22 || c.pane == 3;
        const int vm = pair23 ? 2 : 1;
        const int list = c.pane == 22 ? 2 : c.pane;
        auto open = [&](vdtest::TextSession& s) {
            if (!s.Open(c.first, c.second, c.third))
                return false;
            if (c.pane == 22)
                s.tm.SwitchPanes(3);
            s.tm.SwitchPanes(list);
            return true;
        };
        auto landed = [&](vdtest::TextSession& s) {
            return std::max(s.tm.GetNavigator()->GetDiffPos1(vm), s.tm.GetNavigator()->GetDiffPos2(vm)) - 1;
        };
        std::vector<long long> starts;
        int rows = 0;
        {
            vdtest::TextSession s(c.mode);
            ASSERT_TRUE(open(s)) << c.name;
            rows = static_cast<int>(s.tm.GetMTW()->GetVirtCount(pair23 ? (c.pane == 3 ? 3 : 2) : list - 1));
            vdtest::RecordingPrompt prompt;
            for (int k = 0; k < 8; ++k) {
                s.tm.OnGoNext(false, false, false);
                if (prompt.asked > 0)
                    break;
                starts.push_back(landed(s));
            }
        }
        ASSERT_GE(starts.size(), 1u) << c.name;
        for (int row = 0; row < rows; ++row)
            for (const bool next : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (next ? ", next" : ", previous") + " from row " + std::to_string(row));
                long long expected = -1;
                for (const long long start : starts)
                    if (next ? start >= row && expected < 0 : start < row)
                        expected = start;
                vdtest::TextSession s(c.mode);
                ASSERT_TRUE(open(s));
                vdtest::RecordingPrompt prompt;
                s.L(list).selected = {row};
                (pair23 ? s.tm.m_bClick23 : s.tm.m_bClick12) = 1;
                if (next)
                    s.tm.OnGoNext(false, false, false);
                else
                    s.tm.OnGoPrev(false);
                EXPECT_EQ(prompt.asked, expected < 0 ? 1 : 0) << "a block to take";
                if (expected >= 0) {
                    EXPECT_EQ(landed(s), expected);
                }
            }
    }
}

// With blank lines ignored an alignment block can head the list; it is no difference, so Previous on the first
// difference wraps to the last one, as it does when the first difference heads the list.
TEST_F(TextModesNavigate, PreviousFromTheFirstDifferenceWrapsPastAlignmentBlocksAtTheHead)
{
    struct Case {
        const char* name;
        const char *left, *right;
        long long first, last; // the left-side start line of the first and of the last difference
    };
    const Case cases[] = {
        {"a blank line on the left heads the list", "\na\nb\nc\nd\n", "a\nB\nc\nD\n", 3, 5},
        {"two blank lines on the left", "\n\na\nb\nc\nd\n", "a\nB\nc\nD\n", 4, 6},
        {"a blank line on the right", "a\nb\nc\nd\n", "\na\nB\nc\nD\n", 2, 4},
        {"a single difference wraps to itself", "\na\nb\n", "a\nc\n", 3, 3},
    };
    for (const bool relationLines : {false, true})
        for (const int pane : {1, 2})
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.name) + (relationLines ? ", related" : ", aligned") + ", pane " +
                             std::to_string(pane));
                vdtest::TextSession s;
                s.frame.record.m_bRelationLinesMode = relationLines;
                s.frame.record.m_stTMSIgnoreOptions.m_bIgnoreBlankLines = true;
                ASSERT_TRUE(s.Open(c.left, c.right));
                const ChangeInfoInterface* head = s.tm.GetResult12()->GetList();
                ASSERT_TRUE(head && (head->Chr() == VD_KIND_GAP_LEFT || head->Chr() == VD_KIND_GAP_RIGHT))
                    << "the fixture puts an alignment block at the head";
                vdtest::RecordingPrompt prompt;
                s.tm.SwitchPanes(pane);
                s.tm.OnGoNext(false, false, false);
                ASSERT_NE(s.tm.GetResult12()->GetCurrent(), nullptr);
                EXPECT_EQ(s.tm.GetResult12()->GetCurrent()->From0(), c.first);
                s.tm.OnGoPrev(false);
                EXPECT_EQ(prompt.asked, 0) << prompt.message;
                ASSERT_NE(s.tm.GetResult12()->GetCurrent(), nullptr);
                EXPECT_EQ(s.tm.GetResult12()->GetCurrent()->From0(), c.last);
                EXPECT_EQ(s.tm.GetResult12()->GetCurrent()->Chr(), VD_KIND_CHANGED);
            }
}
