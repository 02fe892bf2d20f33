// Manual alignment of two lines and its reset, the highlighting mode switch, and which lines may be copied
// under each show filter.
#include <gtest/gtest.h>

#include <string>

#include "TextSessionFixture.h"
#include "model/MainTextWrapper.h"
#include "session/SessionDetails.h"
#include "support/ConfigHome.h"

// Drives the editing helper of an open text session and reads the outcome from row numbers, the
// frame's text state and whether a compare ran. A test opens two texts, places the cursor, calls a
// method of Editing() and then runs the frame. RunUntilCompared returning false is the proof that
// the call started no compare, so the checks on it matter as much as those on the stored values.
class TextModesEditSupport : public vdtest::ConfigHome {};

namespace {

// Puts the active line of a pane on a row, as a click does.
void Cursor(vdtest::TextSession& s, int pane, int row)
{
    // The pane switch comes first because it can change m_nViewMode, which the next line reads.
    s.tm.SwitchPanes(pane);
    s.tm.SetActiveLine(row, s.tm.m_nViewMode);
}

// The row a real line of a file stands in.
int RowOf(vdtest::TextSession& s, unsigned char file, int realLine)
{
    // Line and row both count from 1 here, while SetActiveLine counts rows from 0, so callers
    // subtract 1.
    return s.tm.GetMTW()->GetVirtualLineNum(file, realLine, nullptr, 0);
}

} // namespace

TEST_F(TextModesEditSupport, TwoMarkedLinesAreAlignedAndTheResetUndoesIt)
{
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open("a\nb\nmark\n", "mark\na\nb\n"));
    ASSERT_NE(RowOf(s, 0, 3), RowOf(s, 1, 1)) << "the compare alone does not pair them";

    Cursor(s, 1, RowOf(s, 0, 3) - 1);
    s.tm.Editing().AlignManually();
    EXPECT_FALSE(s.frame.RunUntilCompared(300)) << "one point waits for the other";
    // The state keeps the real line number, 3, not the row; -1 stands for no point set, as the
    // checks after the reset show.
    EXPECT_EQ(s.frame.TextState().m_nTextAlignedLeft, 3);

    Cursor(s, 2, RowOf(s, 1, 1) - 1);
    s.tm.Editing().AlignManually();
    ASSERT_TRUE(s.frame.RunUntilCompared());
    EXPECT_EQ(s.frame.TextState().m_nTextAlignedCentral, 1);
    EXPECT_EQ(RowOf(s, 0, 3), RowOf(s, 1, 1)) << "the marked lines stand in one row";

    s.tm.Editing().ResetAlignment();
    ASSERT_TRUE(s.frame.RunUntilCompared());
    EXPECT_EQ(s.frame.TextState().m_nTextAlignedLeft, -1);
    EXPECT_EQ(s.frame.GetTextAligned(1), -1);
    s.tm.Editing().ResetAlignment();
    EXPECT_FALSE(s.frame.RunUntilCompared(300)) << "nothing to reset: no compare";
}

TEST_F(TextModesEditSupport, AFillerRowAlignsTheLineAboveIt)
{
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open("a\nc\n", "a\nb\nc\n"));
    Cursor(s, 1, 1); // pane 1 shows a filler opposite "b"
    s.tm.Editing().AlignManually();
    EXPECT_EQ(s.frame.TextState().m_nTextAlignedLeft, 1);
}

TEST_F(TextModesEditSupport, HighlightingModeChangeFillsAgainOnlyForANewMode)
{
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open("a b\n", "a c\n"));
    const int mode = s.frame.GetSessionDetails()->m_iHighlightingMode;
    s.tm.Editing().ChangeHLM(mode);
    EXPECT_FALSE(s.frame.RunUntilCompared(300));
    // Picks a mode that differs from the current one whatever it is: 1 gives 0, anything else
    // gives 1.
    s.tm.Editing().ChangeHLM(mode == 1 ? 0 : 1);
    EXPECT_TRUE(s.frame.RunUntilCompared());
    EXPECT_EQ(s.frame.GetSessionDetails()->m_iHighlightingMode, mode == 1 ? 0 : 1);
}

TEST_F(TextModesEditSupport, LinesValidToCopyFollowTheShowFilter)
{
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open("same\nleft\n", "same\nright\n"));
    struct Case {
        int filter, line, valid;
    } cases[] = {{0, 1, 1}, {0, 2, 1}, {1, 1, 0}, {1, 2, 1}, {2, 1, 1}, {2, 2, 0}, {1, 0, 1}};
    for (const Case& c : cases) {
        s.frame.GetSessionDetails()->SetTextShowMode(c.filter);
        EXPECT_EQ(s.tm.Editing().IsLineValidToCopy(0, c.line), c.valid) << "filter " << c.filter << ", line " << c.line;
    }
}
