// Merging blocks between the panes of a compared session, the merge question and its kept answer, the
// enabling of the merge commands, deleting selected lines, and merge undo restoring the tables exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "TextSessionFixture.h"
#include "model/MainTextWrapper.h"
#include "model/Merge3Mode.h"
#include "model/UndoRedo.h"
#include "textview/Navigation.h"
#include "support/ConfigHome.h"

class TextModesMerge : public vdtest::ConfigHome {};

namespace {

using vdtest::Table;

const char* kLeft = "1\n2\n3\n4\n5\n6\n7\n8\n";
const char* kRight = "1\nX\n3\n4\n5\nY\nZ\n7\n8\nnew\n";

// Moves to the next block with pane `pane` active, as the user does before merging.
void GoToNextBlock(vdtest::TextSession& s, int pane)
{
    s.tm.SwitchPanes(pane);
    s.tm.OnGoNext(false, false, false);
}

} // namespace

TEST_F(TextModesMerge, BothDirectionsThenUndoRestoresTheTablesExactly)
{
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open(kLeft, kRight));
    const std::string left0 = Table(s.tm, 0), right0 = Table(s.tm, 1);
    ASSERT_EQ(left0, kLeft);
    ASSERT_EQ(right0, kRight);

    GoToNextBlock(s, 1);
    s.tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
    ASSERT_TRUE(s.frame.RunUntilCompared()) << "a merge compares again";
    const std::string rightMerged = "1\n2\n3\n4\n5\nY\nZ\n7\n8\nnew\n";
    EXPECT_EQ(Table(s.tm, 1), rightMerged);
    EXPECT_EQ(Table(s.tm, 0), left0) << "the source stays as it was";
    EXPECT_EQ(s.tm.MergeUndo().GetLRUndo(1), 1);
    EXPECT_EQ(s.tm.MergeUndo().TestUndoEnable(), 1);
    EXPECT_TRUE(s.tm.GetMerge3Mode(1)->GetToOrigin());
    EXPECT_EQ(s.frame.exAsked, 1) << "the merge question was asked";

    // Right to left from pane 2: the block after the merged one is found again and copied into pane 1.
    GoToNextBlock(s, 2);
    s.tm.MergeRightToLeft(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
    ASSERT_TRUE(s.frame.RunUntilCompared());
    EXPECT_EQ(Table(s.tm, 0), "1\n2\n3\n4\n5\nY\nZ\n7\n8\n");
    EXPECT_EQ(s.tm.MergeUndo().GetRLUndo(1), 1);

    // Undo takes the newest step back first, then the older one.
    s.tm.MergeUndo().EditMergeUndoRedo(0, true, false);
    ASSERT_TRUE(s.frame.RunUntilCompared());
    EXPECT_EQ(Table(s.tm, 0), left0);
    EXPECT_EQ(Table(s.tm, 1), rightMerged);
    EXPECT_EQ(s.tm.MergeUndo().GetRLUndo(1), 0);
    s.tm.MergeUndo().EditMergeUndoRedo(0, true, false);
    ASSERT_TRUE(s.frame.RunUntilCompared());
    EXPECT_EQ(Table(s.tm, 0), left0);
    EXPECT_EQ(Table(s.tm, 1), right0);
    EXPECT_EQ(s.tm.MergeUndo().GetLRUndo(1), 0);
    EXPECT_EQ(s.tm.MergeUndo().TestUndoEnable(), 0) << "no merge of the pair is left";
    EXPECT_FALSE(s.tm.GetMerge3Mode(1)->GetToOrigin());
    EXPECT_EQ(s.tm.MergeUndo().GetUndoRedoFrame(), 7) << "the store is empty";

    // Doing the first merge again, from a click on the block, gives the same table as before.
    s.tm.SwitchPanes(1);
    s.L(1).selected = {1};
    s.tm.m_bClick12 = 1;
    s.tm.OnGoNext(false, false, false);
    s.tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
    ASSERT_TRUE(s.frame.RunUntilCompared());
    EXPECT_EQ(Table(s.tm, 1), rightMerged);
}

TEST_F(TextModesMerge, InsertBeforeAndAfterKeepTheTargetBlock)
{
    struct Case {
        const char* name;
        int type;
        const char* right;
    };
    const Case cases[] = {
        {"before", VD_MERGE_INSERT_BEFORE, "1\n2\nX\n3\n"},
        {"after", VD_MERGE_INSERT_AFTER, "1\nX\n2\n3\n"},
    };
    for (const Case& c : cases) {
        vdtest::TextSession s;
        ASSERT_TRUE(s.Open("1\n2\n3\n", "1\nX\n3\n"));
        GoToNextBlock(s, 1);
        s.tm.MergeLeftToRight(c.type, 0, {}, 0, 0, 0);
        ASSERT_TRUE(s.frame.RunUntilCompared()) << c.name;
        EXPECT_EQ(Table(s.tm, 1), c.right) << c.name;
    }
}

TEST_F(TextModesMerge, TheMergeQuestionKeepsTheAnswerGivenWhenToldSo)
{
    struct Case {
        const char* name;
        int answer;
        bool tick;
        bool merged;
        int stored;        // "Prompt on merge" afterwards
        bool askedAgain;   // the next merge shows the box
        bool nextMerged;
    };
    const Case cases[] = {
        {"yes", wxID_YES, false, true, 1, true, true},
        {"no", wxID_NO, false, false, 1, true, false},
        {"yes, do not ask again", wxID_YES, true, true, 4, false, true},
        {"no, do not ask again: No is kept", wxID_NO, true, false, 16, false, false},
    };
    for (const Case& c : cases) {
        Config().SetPromptOnMerge(1);
        vdtest::TextSession s;
        ASSERT_TRUE(s.Open("1\n2\n3\n4\n", "1\nX\n3\nY\n"));
        s.frame.exAnswer = c.answer;
        s.frame.tickDoNotShow = c.tick;
        GoToNextBlock(s, 1);
        s.tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        EXPECT_EQ(s.frame.RunUntilCompared(300), c.merged) << c.name << ": a refused merge does not recompare";
        EXPECT_EQ(Table(s.tm, 1), c.merged ? "1\n2\n3\nY\n" : "1\nX\n3\nY\n") << c.name;
        EXPECT_EQ(Config().PromptOnMerge(), c.stored) << c.name;

        s.frame.tickDoNotShow = false;
        const int asked = s.frame.exAsked;
        s.tm.SwitchPanes(1);
        s.tm.SetActiveLine(3, 1); // the second block, row 3
        s.tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        EXPECT_EQ(s.frame.exAsked > asked, c.askedAgain) << c.name;
        EXPECT_EQ(s.frame.RunUntilCompared(300), c.nextMerged) << c.name;
        EXPECT_EQ(Table(s.tm, 1).substr(6), c.nextMerged ? "4\n" : "Y\n") << c.name;
    }
}

TEST_F(TextModesMerge, WhenTheCommandsAreEnabled)
{
    struct Case {
        const char* name;
        int showFilter;
        int readOnlyPane;
        int row;
        bool leftToRight, rightToLeft;
    };
    const Case cases[] = {
        {"on a changed line", 0, 0, 1, true, true},
        {"on an equal line", 0, 0, 2, false, false},
        {"differences only shown", 1, 0, 1, false, false},
        {"pane 2 must not be written", 0, 2, 1, false, true},
        {"pane 1 must not be written", 0, 1, 1, true, false},
        {"past the last row", 0, 0, 40, false, false},
    };
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open(kLeft, kRight));
    for (const Case& c : cases) {
        s.frame.record.SetTextShowMode(c.showFilter);
        s.frame.record.m_btReadOnlyMerge = static_cast<unsigned char>(c.readOnlyPane);
        s.tm.SwitchPanes(1);
        s.tm.SetActiveLine(c.row, 1);
        EXPECT_EQ(s.tm.UpdateMergeLeftToRight(), c.leftToRight) << c.name;
        EXPECT_EQ(s.tm.m_bMergeLeftToRight12_Enabled, c.leftToRight) << c.name;
        EXPECT_EQ(s.tm.UpdateMergeRightToLeft(), c.rightToLeft) << c.name;
    }
    s.frame.record.SetTextShowMode(0);
    s.frame.record.m_btReadOnlyMerge = 0;
    s.frame.state.m_bEditing = true;
    EXPECT_FALSE(s.tm.GetUpdateMergeEnabled(true)) << "while a line is edited";
}

TEST_F(TextModesMerge, DeletingSelectedLinesSkipsFillerRowsAndKeepsTheLastSelected)
{
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open(kLeft, kRight));
    s.tm.SwitchPanes(1);
    s.tm.SetActiveLine(2, 1);
    // Rows 2 and 3 are lines 3 and 4; row 9 is the filler opposite the added line.
    s.L(1).selected = {2, 3, 9};
    s.frame.record.m_bMergeLineMode = true;
    s.tm.Editing().EditDeleteSelectedLine();
    EXPECT_TRUE(s.frame.record.m_bMergeLineMode) << "line-merge mode is on again afterwards";
    ASSERT_TRUE(s.frame.RunUntilCompared());
    EXPECT_EQ(Table(s.tm, 0), "1\n2\n5\n6\n7\n8\n");
    EXPECT_EQ(s.frame.exAsked, 0) << "deleting asks no merge question";
    ASSERT_TRUE(s.tm.GetUndoRedo());
    EXPECT_EQ(s.tm.GetUndoRedo()->Records().size(), 2u) << "one record per deleted line";
    EXPECT_EQ(s.tm.GetUndoRedo()->GetCurNum(), 1) << "the step is listed once in the general undo";
    EXPECT_EQ(s.tm.MergeUndo().GetRLUndo(1), 1) << "and counted once";
    s.tm.MergeUndo().EditMergeUndoRedo(0, true, false);
    ASSERT_TRUE(s.frame.RunUntilCompared());
    EXPECT_EQ(Table(s.tm, 0), kLeft) << "one undo takes the whole step back";
    EXPECT_EQ(s.tm.MergeUndo().GetRLUndo(1), 0);
    EXPECT_EQ(s.tm.GetUndoRedo()->GetCurNum(), 0);
}

// A deletion writes only where a merge may: never into a pane closed to merges nor while the session is busy
// (a key of the user's own gets past the menu), and rows that name no line delete nothing and count no step.
TEST_F(TextModesMerge, DeletingSelectedLinesWritesNothingWhereNoLineMayGo)
{
    struct Case {
        const char* name;
        int readOnlyPane;
        bool busy;
        std::set<int> selected;
    };
    const Case cases[] = {
        {"pane 1 must not be written", 1, false, {2, 3}},
        {"the session is busy", 0, true, {2, 3}},
        {"no row selected", 0, false, {}},
        {"only the filler row selected", 0, false, {9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdtest::TextSession s;
        ASSERT_TRUE(s.Open(kLeft, kRight));
        s.tm.SwitchPanes(1);
        s.tm.SetActiveLine(2, 1);
        s.L(1).selected = c.selected;
        s.frame.record.m_btReadOnlyMerge = static_cast<unsigned char>(c.readOnlyPane);
        s.frame.inProgress = c.busy;
        s.tm.Editing().EditDeleteSelectedLine();
        s.frame.inProgress = false;
        EXPECT_FALSE(s.frame.RunUntilCompared(300)) << "nothing to compare again";
        EXPECT_EQ(Table(s.tm, 0), kLeft);
        EXPECT_TRUE(!s.tm.GetUndoRedo() || s.tm.GetUndoRedo()->Records().empty());
        EXPECT_EQ(s.tm.MergeUndo().GetRLUndo(1), 0) << "no step counted";
    }
}

TEST_F(TextModesMerge, UndoTakesAPendingEditBackFirst)
{
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open(kLeft, kRight));
    GoToNextBlock(s, 1);
    s.tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
    ASSERT_TRUE(s.frame.RunUntilCompared());
    const std::string merged = vdtest::Table(s.tm, 1);
    ASSERT_TRUE(s.tm.Editing().ReplaceLines(1, 1, 1, {"edited\n"}, {1, 1, 0}));
    s.tm.MergeUndo().EditMergeUndoRedo(0, true, false);
    EXPECT_FALSE(s.frame.RunUntilCompared(300)) << "an edit is taken back without a compare";
    EXPECT_EQ(vdtest::Table(s.tm, 1), merged);
    EXPECT_EQ(s.tm.MergeUndo().GetLRUndo(1), 1) << "the merge is still there";
}

TEST_F(TextModesMerge, AStepTheStoreCouldNotRecordIsNotCounted)
{
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open(kLeft, kRight));
    s.frame.failTempFiles = true; // the undo file cannot be made
    GoToNextBlock(s, 1);
    s.tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
    EXPECT_EQ(s.tm.MergeUndo().GetLRUndo(1), 0);
    EXPECT_EQ(s.tm.MergeUndo().TestUndoEnable(), 0);
    // The line was written before the store refused its record: the panes are compared again to show it.
    EXPECT_TRUE(s.frame.RunUntilCompared()) << "a merge that stopped part way refreshes the panes";
    EXPECT_EQ(Table(s.tm, 1), "1\n2\n3\n4\n5\nY\nZ\n7\n8\nnew\n");
}

TEST_F(TextModesMerge, ThreeWayMergesIntoTheMiddleFromPaneThree)
{
    vdtest::TextSession s(VD_MODE_TEXT_3WAY);
    ASSERT_TRUE(s.Open("a\nb\nc\n", "a\nb\nc\n", "a\nB\nc\n"));
    GoToNextBlock(s, 3);
    ASSERT_EQ(s.tm.m_nViewMode, 2);
    s.tm.MergeRightToLeft(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
    ASSERT_TRUE(s.frame.RunUntilCompared());
    EXPECT_EQ(Table(s.tm, 2), "a\nB\nc\n");
    EXPECT_EQ(Table(s.tm, 1), "a\nB\nc\n") << "pane 2 is one file in both pairs";
    EXPECT_EQ(s.tm.MergeUndo().GetRLUndo(2), 1);
    EXPECT_FALSE(s.tm.m_bSame12) << "pair 1-2 now differs";
}

namespace {

// A source file of `count` lines, each unique, as a real file is.
std::vector<std::string> SourceLines(int count)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back("    int value" + std::to_string(i) + " = compute(" + std::to_string(i * 7 % 13) + ");\n");
    return lines;
}

std::string Join(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& l : lines)
        text += l;
    return text;
}

std::string FileBytes(const std::wstring& path)
{
    std::ifstream in(std::string(path.begin(), path.end()), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

TEST_F(TextModesMerge, ThreeWayMergesEveryBlockOfLongFilesIntoTheMiddleAndSavesThem)
{
    const std::vector<std::string> base = SourceLines(400);
    std::vector<std::string> first = base, third = base;
    first[50] = "    // the first file's own change\n";
    first[300] = "    // another one of the first file\n";
    // The third file changes, deletes and adds lines in several places.
    third[20] = "    int changed21 = 0;\n";
    third[21] = "    int changed22 = 0;\n";
    third.erase(third.begin() + 120, third.begin() + 124);
    third.insert(third.begin() + 200, {"    // added one\n", "    // added two\n"});
    third[349] = "    return changed;\n";
    // Both layouts: aligned rows, and each pane showing its own lines with relation lines between.
    for (const bool relationLines : {false, true}) {
        SCOPED_TRACE(relationLines ? "relation lines" : "aligned");
        vdtest::TextSession s(VD_MODE_TEXT_3WAY);
        s.frame.record.m_bRelationLinesMode = relationLines;
        ASSERT_TRUE(s.Open(Join(first), Join(base), Join(third)));
        ASSERT_EQ(Table(s.tm, 1), Join(base));
        for (int block = 0; block < 4; ++block) {
            GoToNextBlock(s, 3);
            ASSERT_EQ(s.tm.m_nViewMode, 2) << block;
            s.tm.MergeRightToLeft(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
            ASSERT_TRUE(s.frame.RunUntilCompared()) << block;
        }
        EXPECT_EQ(Table(s.tm, 2), Join(third)) << "every block of the third file is in the middle one";
        EXPECT_EQ(Table(s.tm, 1), Join(third));
        EXPECT_TRUE(s.tm.m_bSame23);
        EXPECT_EQ(s.tm.MergeUndo().GetRLUndo(2), 4);

        std::wstring name = s.paths[1];
        int answer = 0, result = 0;
        ASSERT_EQ(s.tm.Saving().SaveFileAs(name, name, 2, answer, &result, true, false, false), 1);
        EXPECT_EQ(FileBytes(s.paths[1]), Join(third)) << "the saved middle file is the merged one";
    }
}

namespace {

// The lines of `a` and `b` that a longest common run of lines keeps, in order.
std::size_t CommonLines(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    std::vector<std::size_t> row(b.size() + 1, 0), next(b.size() + 1, 0);
    for (std::size_t i = a.size(); i-- > 0;) {
        for (std::size_t j = b.size(); j-- > 0;)
            next[j] = a[i] == b[j] ? row[j + 1] + 1 : std::max(row[j], next[j + 1]);
        std::swap(row, next);
    }
    return row[0];
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// Merges block after block into the middle file of a three-way session with related lines, from pane 1 or 3,
// and checks each merge: it keeps every middle line that matches the side's file, and brings the middle closer
// to that file. A merge once took a block's line numbers for rows, and where the pane showed the other pair's
// placeholders it replaced the middle's matching line instead of the block.
void MergeEveryBlockFrom(int pane, const std::string& a, const std::string& b, const std::string& c,
                         const std::string& what, bool endsAsTheSide = false)
{
    vdtest::TextSession s(VD_MODE_TEXT_3WAY);
    s.frame.record.m_bRelationLinesMode = true;
    ASSERT_TRUE(s.Open(a, b, c)) << what;
    const std::vector<std::string> side = LinesOf(pane == 1 ? a : c);
    for (int merge = 0; merge < 8 && !(pane == 1 ? s.tm.m_bSame12 : s.tm.m_bSame23); ++merge) {
        const std::vector<std::string> before = LinesOf(Table(s.tm, 2));
        GoToNextBlock(s, pane);
        if (pane == 1)
            s.tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        else
            s.tm.MergeRightToLeft(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        // A merge that changed something compares again; one that found nothing to merge here does not.
        if (s.frame.IsInProgress()) {
            ASSERT_TRUE(s.frame.RunUntilCompared()) << what << ", merge " << merge;
        }
        const std::vector<std::string> after = LinesOf(Table(s.tm, 2));
        if (after == before)
            continue;
        const std::size_t keptBefore = CommonLines(before, side), keptAfter = CommonLines(after, side);
        ASSERT_GE(keptAfter, keptBefore) << what << ", merge " << merge << ": a matching line of the middle is gone";
        ASSERT_LT(after.size() + side.size() - 2 * keptAfter, before.size() + side.size() - 2 * keptBefore)
            << what << ", merge " << merge << ": the middle did not come closer to the side's file";
    }
    if (endsAsTheSide) {
        EXPECT_EQ(Table(s.tm, 2), pane == 1 ? a : c) << what;
    }
}

} // namespace

TEST_F(TextModesMerge, ThreeWayRelatedMergesIntoTheMiddleKeepItsMatchingLines)
{
    struct Case {
        const char *first, *middle, *third;
        int pane;
        bool endsAsTheSide;
    } cases[] = {
        // Pane 1 has the other pair's placeholder above "b", and "b" beside added lines before and after it.
        {"b\n", "a\na\nc\nb\na\n", "x\nsame\nb\n", 1, false},
        // One line of pane 1 over four of the middle, the other pair's placeholders around it.
        {"a\n", "x\nc\nsame\nsame\n", "\nc\n", 1, true},
        {"a\nb\n", "x\na\ny\nb\nz\n", "a\nq\n", 1, false},
        {"q\nb\n", "a\nc\nb\na\n", "a\nc\nx\nb\n", 3, false},
    };
    for (const Case& c : cases)
        MergeEveryBlockFrom(c.pane, c.first, c.middle, c.third,
                            std::string(c.first) + "|" + c.middle + "|" + c.third + " from pane " + std::to_string(c.pane),
                            c.endsAsTheSide);

    // Random small triples of a few repeated lines, where blocks stand beside each other and beside the other
    // pair's placeholders.
    std::mt19937 random(7);
    const std::vector<std::string> lines = {"a", "x", "same", "", "c", "b"};
    auto text = [&] { return vdtest::RandomText(random, lines, 6); };
    for (int n = 0; n < 40; ++n) {
        const std::string a = text(), b = text(), c = text();
        for (int pane : {1, 3})
            MergeEveryBlockFrom(pane, a, b, c, "triple " + std::to_string(n) + " from pane " + std::to_string(pane));
    }
}

namespace {

// Takes every block of one pane into its partner, block after block as the user steps
// with Next, and gives the partner's text at the end: in a three-way session from pane 1 or 3 into the middle,
// in a two-way one from either pane into the other.
// With blank lines ignored the session has no block of blank lines alone: it ends saying the pair is the same,
// and "<still different>" stands before the text when it does not.
std::string TargetAfterMergingEveryBlock(int mode, int pane, const std::string& a, const std::string& b,
                                         const std::string& c, bool relationLines, bool ignoreBlankLines)
{
    vdtest::TextSession s(mode);
    s.frame.record.m_bRelationLinesMode = relationLines;
    s.frame.record.m_stTMSIgnoreOptions.m_bIgnoreBlankLines = ignoreBlankLines;
    if (!s.Open(a, b, c))
        return "<not compared>";
    const bool intoRight = pane == 1;
    const bool& same = pane == 3 ? s.tm.m_bSame23 : s.tm.m_bSame12;
    // Each merge takes one block; more steps than the files have lines is plenty.
    const int steps = static_cast<int>(LinesOf(a).size() + LinesOf(b).size() + LinesOf(c).size()) + 2;
    for (int merge = 0; merge < steps && !same; ++merge) {
        GoToNextBlock(s, pane);
        if (intoRight)
            s.tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        else
            s.tm.MergeRightToLeft(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        if (s.frame.IsInProgress() && !s.frame.RunUntilCompared())
            return "<not compared again>";
    }
    return (same ? "" : "<still different>") + Table(s.tm, mode == VD_MODE_TEXT_3WAY ? 2 : intoRight ? 1 : 0);
}

// The text without its blank lines.
std::string WithoutBlankLines(const std::string& text)
{
    std::string kept;
    for (const std::string& line : LinesOf(text))
        if (!line.empty())
            kept += line + "\n";
    return kept;
}

} // namespace

// An empty pane has no line to stand on, only the row before its first line: a block of the other side stands
// there, and merging it from the empty pane empties that block, merging it into the empty pane fills it.
TEST_F(TextModesMerge, RelatedMergesFromAndIntoAnEmptyPane)
{
    struct Case {
        const char* name;
        int mode;
        const char *first, *second, *third;
        int pane;               // the source
        unsigned char target;   // the table written
        const char* expected;
    };
    const Case cases[] = {
        {"two-way, from the empty pane 1", VD_MODE_TEXT, "", "a\nb\n", "", 1, 1, ""},
        {"two-way, into the empty pane 1", VD_MODE_TEXT, "", "a\nb\n", "", 2, 0, "a\nb\n"},
        {"three-way, from the empty pane 3", VD_MODE_TEXT_3WAY, "c\nx\nb\n", "x\nc\n", "", 3, 2, ""},
        {"three-way, from the empty pane 1", VD_MODE_TEXT_3WAY, "", "a\nc\n", "c\nx\nx\n", 1, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdtest::TextSession s(c.mode);
        s.frame.record.m_bRelationLinesMode = true;
        ASSERT_TRUE(s.Open(c.first, c.second, c.third));
        GoToNextBlock(s, c.pane);
        if (c.pane == 1)
            s.tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        else
            s.tm.MergeRightToLeft(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        ASSERT_TRUE(s.frame.RunUntilCompared()) << "the merge wrote the file";
        EXPECT_EQ(Table(s.tm, c.target), c.expected);
    }
}

// After a merge from pane 3 the next block of pair 2-3 is found again by pane 3's lines, which the merge kept:
// by the middle's, which it changed, the walk ran past the block left.
TEST_F(TextModesMerge, AfterAMergeFromPaneThreeNextFindsTheBlockLeft)
{
    for (const bool relationLines : {false, true}) {
        SCOPED_TRACE(relationLines ? "relation lines" : "aligned");
        vdtest::TextSession s(VD_MODE_TEXT_3WAY);
        s.frame.record.m_bRelationLinesMode = relationLines;
        ASSERT_TRUE(s.Open("x\nx\n", "b\nx\nc\n", "b\nc\na\nb\n"));
        vdtest::RecordingPrompt prompt;
        GoToNextBlock(s, 3);
        s.tm.MergeRightToLeft(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        ASSERT_TRUE(s.frame.RunUntilCompared());
        ASSERT_EQ(Table(s.tm, 2), "b\nc\n") << "the middle's \"x\" is gone";
        s.tm.OnGoNext(false, false, true);
        EXPECT_EQ(prompt.asked, 0);
        EXPECT_EQ(s.tm.GetNavigator()->GetDiffPos2(2), 3) << "pane 3's added lines";
    }
}

// Random small triples: merging every block from a pane makes its partner that pane's file, with related or
// aligned lines. Repeated lines put blocks beside each other, before a pane's first line, into empty files and
// beside the other pair's placeholders; two alphabets have blank lines, one with them ignored: there the partner
// ends as the source file but for blank lines, and the session finds the pair the same.
TEST_F(TextModesMerge, MergingEveryBlockMakesThePartnerTheSourceFile)
{
    struct Alphabet {
        const char* name;
        std::vector<std::string> lines;
        bool ignoreBlankLines;
    } alphabets[] = {
        {"with blank lines", {"a", "b", "", "c"}, false},
        {"without blank lines", {"a", "b", "c", "x"}, false},
        {"with blank lines ignored", {"a", "", "b", "", "c"}, true},
    };
    struct Layout {
        int mode, pane;
    } layouts[] = {{VD_MODE_TEXT_3WAY, 1}, {VD_MODE_TEXT_3WAY, 3}, {VD_MODE_TEXT, 1}, {VD_MODE_TEXT, 2}};
    for (const bool relationLines : {true, false}) {
        std::mt19937 random(134);
        for (const Alphabet& alphabet : alphabets) {
            auto text = [&] { return vdtest::RandomText(random, alphabet.lines, 5); };
            for (int n = 0; n < 40; ++n) {
                const std::string files[3] = {text(), text(), text()};
                for (const Layout& l : layouts) {
                    const std::string& source = files[l.pane - 1];
                    const std::string target = TargetAfterMergingEveryBlock(
                        l.mode, l.pane, files[0], files[1], files[2], relationLines, alphabet.ignoreBlankLines);
                    const bool ignored = alphabet.ignoreBlankLines && target.rfind("<", 0) != 0;
                    EXPECT_EQ(ignored ? WithoutBlankLines(target) : target,
                              ignored ? WithoutBlankLines(source) : source)
                        << (relationLines ? "related, " : "aligned, ") << alphabet.name << ", triple " << n
                        << (l.mode == VD_MODE_TEXT_3WAY ? ", three-way" : ", two-way") << " from pane " << l.pane
                        << ": " << testing::PrintToString(files[0]) << " | " << testing::PrintToString(files[1])
                        << " | " << testing::PrintToString(files[2]);
                }
            }
        }
    }
}

// Aligned rows with blank lines ignored: a block's line followed by placeholders facing ignored blank lines, or a
// block before them. Next selected the block's row but made another row active (a placeholder's), which the merge
// follows: the merge was disabled on the block shown, or took another.
TEST_F(TextModesMerge, AlignedNextMakesTheRowItSelectsTheOneTheMergeTakes)
{
    struct Case {
        const char* name;
        int mode;
        const char *first, *second, *third;
        int pane; // the active pane, the merge's source
        const char* expected; // the partner after the merge
    };
    const Case cases[] = {
        {"two-way, a line above placeholders", VD_MODE_TEXT, "\nb\n\n\n", "\na\n", "", 2, "\na\n\n\n"},
        {"two-way, first of two blocks", VD_MODE_TEXT, "a\n\na\n\n", "b\n", "", 2, "b\n\na\n\n"},
        {"three-way, into an empty middle", VD_MODE_TEXT_3WAY, "\nb\n", "", "b\n", 3, "b\n"},
        {"three-way, from an empty pane 3", VD_MODE_TEXT_3WAY, "a\n\n\n", "a\n", "", 3, ""},
        {"three-way, pane 1 into the middle", VD_MODE_TEXT_3WAY, "\nb\n\n\n", "\na\n", "", 1, "\nb\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdtest::TextSession s(c.mode);
        s.frame.record.m_stTMSIgnoreOptions.m_bIgnoreBlankLines = true;
        ASSERT_TRUE(s.Open(c.first, c.second, c.third));
        const bool pair23 = c.pane == 3;
        const bool leftToRight = c.pane == 1;
        GoToNextBlock(s, c.pane);
        ASSERT_FALSE(s.L(c.pane).selected.empty());
        EXPECT_EQ(pair23 ? s.tm.m_nActiveLine23 : s.tm.m_nActiveLine12, *s.L(c.pane).selected.begin());
        EXPECT_TRUE(s.tm.GetUpdateMergeEnabled(leftToRight));
        if (leftToRight)
            s.tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        else
            s.tm.MergeRightToLeft(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        ASSERT_TRUE(s.frame.RunUntilCompared()) << "the merge wrote the file";
        const unsigned char target = c.mode == VD_MODE_TEXT ? (leftToRight ? 1 : 0) : 2;
        EXPECT_EQ(Table(s.tm, target), c.expected);
    }
}

// A click below the last block then Next leaves no active row, only the clicked one selected: the merge command is
// enabled by that row, and the merge takes its block from it too, rather than doing nothing.
TEST_F(TextModesMerge, RelatedMergeAfterTheLastBlockTakesTheSelectedRowsBlock)
{
    for (const bool leftToRight : {true, false}) {
        SCOPED_TRACE(leftToRight ? "pane 1 into pane 2" : "pane 2 into pane 1");
        vdtest::TextSession s;
        s.frame.record.m_bRelationLinesMode = true;
        ASSERT_TRUE(s.Open("\nc\na\nb\na\n", "x\nx\n\n\n"));
        vdtest::RecordingPrompt prompt;
        s.L(1).selected = {3};
        s.tm.SwitchPanes(1, 1);
        s.tm.OnGoNext(false, false, false);
        ASSERT_EQ(prompt.asked, 1) << "no next difference";
        ASSERT_EQ(s.tm.m_nActiveLine12, -1);
        ASSERT_TRUE(leftToRight ? s.tm.UpdateMergeLeftToRight() : s.tm.UpdateMergeRightToLeft());
        const std::string before = Table(s.tm, leftToRight ? 1 : 0);
        if (leftToRight)
            s.tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        else
            s.tm.MergeRightToLeft(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        ASSERT_TRUE(s.frame.IsInProgress()) << "the merge wrote the file";
        ASSERT_TRUE(s.frame.RunUntilCompared());
        EXPECT_NE(Table(s.tm, leftToRight ? 1 : 0), before);
    }
}

// Aligned three-way sessions with blank lines ignored: rows where both tables of the pair show placeholders (the
// other pair's, or an ignored line's facing them) are in a run of difference rows but hold no line; the merge
// commands were enabled there and merging wrote nothing. On every row of each fixture, from either pane of the
// pair and in either direction, the command is enabled exactly where merging changes the target.
TEST_F(TextModesMerge, AlignedMergeIsEnabledExactlyWhereItChangesTheTarget)
{
    struct Case {
        const char* name;
        const char *first, *second, *third;
        bool pair23;
    };
    const Case cases[] = {
        {"pair 1-2 beside the other pair's added lines", "a\nx\n", "\na\n", "c\nc\nc\n\n", false},
        {"pair 2-3 beside an empty middle file", "\nb\n\nc\n", "", "b\n\n", true},
    };
    for (const Case& c : cases)
        for (const int pane : c.pair23 ? std::vector<int>{3, 2} : std::vector<int>{1, 2})
            for (const bool leftToRight : {true, false}) {
                const unsigned char target = c.pair23 ? (leftToRight ? 3 : 2) : (leftToRight ? 1 : 0);
                auto open = [&](vdtest::TextSession& s) {
                    s.frame.record.m_stTMSIgnoreOptions.m_bIgnoreBlankLines = true;
                    if (!s.Open(c.first, c.second, c.third))
                        return false;
                    // Pane 2 takes part in pair 2-3 once pane 3 was active.
                    if (c.pair23)
                        s.tm.SwitchPanes(3, 1);
                    s.tm.SwitchPanes(pane, 1);
                    return true;
                };
                int rows = 0, enabledRows = 0;
                {
                    vdtest::TextSession s(VD_MODE_TEXT_3WAY);
                    ASSERT_TRUE(open(s)) << c.name;
                    rows = static_cast<int>(s.tm.GetMTW()->GetVirtCount(c.pair23 ? 2 : 0));
                }
                for (int row = 0; row < rows; ++row) {
                    SCOPED_TRACE(std::string(c.name) + ", pane " + std::to_string(pane) +
                                 (leftToRight ? ", left to right" : ", right to left") + ", row " + std::to_string(row));
                    vdtest::TextSession s(VD_MODE_TEXT_3WAY);
                    ASSERT_TRUE(open(s));
                    s.L(pane).selected = {row};
                    const bool enabled = s.tm.GetUpdateMergeEnabled(leftToRight);
                    enabledRows += enabled ? 1 : 0;
                    const std::string before = Table(s.tm, target);
                    if (leftToRight)
                        s.tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
                    else
                        s.tm.MergeRightToLeft(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
                    if (s.frame.IsInProgress()) {
                        ASSERT_TRUE(s.frame.RunUntilCompared());
                    }
                    EXPECT_EQ(Table(s.tm, target) != before, enabled);
                }
                EXPECT_GT(enabledRows, 0) << c.name << ": each fixture has a block to merge";
            }
}
