// Stepping through changed characters: the runs of a line in turn, then those of the following (preceding)
// changed lines, insertions on the other side as a caret, runs far right in long lines, the end messages and
// the enabling of the commands at the ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextSessionFixture.h"
#include "model/MainTextWrapper.h"
#include "support/ConfigHome.h"

class TextModesDiffChars : public vdtest::ConfigHome {};

namespace {

// 600 words of nine columns each: word i stands at columns 9 i to 9 i + 8.
std::string Words(std::vector<int> changed)
{
    std::string line;
    for (int i = 0; i < 600; ++i) {
        std::string word = "word" + std::to_string(1000 + i);
        for (int c : changed)
            if (c == i)
                word = "WORD" + std::to_string(1000 + i);
        line += word + " ";
    }
    return line;
}

// Row 0: words 10 and 500 changed (the second past column 4096); row 1 equal; row 2 two changed words;
// row 3 a word inserted on the right; row 4 equal.
const std::string kLeft = Words({}) + "\nsame\nabc def ghi\nhello world\nkeep\n";
const std::string kRight = Words({10, 500}) + "\nsame\nabX def gYi\nhello brave world\nkeep\n";

struct Mark {
    int row, start, end;
};

Mark Marked(const vdtest::TextSession& s)
{
    const korta_util::CWordSelection& ws = s.frame.state.m_stWordSelection;
    return {ws.nStartLine, ws.nStartPos, ws.nEndPos};
}

// The session compared and its changed characters found, as the compare job does after the compare.
bool OpenHighlighted(vdtest::TextSession& s)
{
    if (!s.Open(kLeft, kRight))
        return false;
    bool abort = false;
    return s.tm.GetMTW()->InitHL(12, s.tm.GetResult12(), abort) == 1 && !abort;
}

} // namespace

TEST_F(TextModesDiffChars, NextAndPreviousWalkTheRunsOfEachPaneAndStopAtTheEnds)
{
    struct Case {
        const char* name;
        int pane;
        std::vector<Mark> runs; // in line order
    } cases[] = {
        {"left pane: the insertion on the right is a caret",
         1, {{0, 90, 98}, {0, 4500, 4508}, {2, 0, 3}, {2, 8, 11}, {3, 6, 6}}},
        {"right pane: the inserted word is a run", 2, {{0, 90, 98}, {0, 4500, 4508}, {2, 0, 3}, {2, 8, 11}, {3, 6, 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdtest::TextSession s;
        ASSERT_TRUE(OpenHighlighted(s));
        vdtest::RecordingPrompt prompt;
        s.tm.m_nActiveView = c.pane;
        s.L(c.pane).selected = {0};
        for (const Mark& m : c.runs) {
            ASSERT_TRUE(s.tm.SetNextMarkDifferenceChars());
            const Mark got = Marked(s);
            EXPECT_EQ(got.row, m.row);
            EXPECT_EQ(got.start, m.start);
            EXPECT_EQ(got.end, m.end);
            EXPECT_EQ(s.L(c.pane).GetFirstSelectedItem(), m.row) << "the marked row is the pane's selected row";
            EXPECT_EQ(s.tm.m_nActiveLine12, m.row);
        }
        EXPECT_FALSE(s.tm.GetNextPrevEnabledDIFF(1)) << "no changed characters after the last run";
        EXPECT_TRUE(s.tm.GetNextPrevEnabledDIFF(0));
        EXPECT_EQ(prompt.asked, 0);
        EXPECT_FALSE(s.tm.SetNextMarkDifferenceChars());
        EXPECT_EQ(prompt.message, L"No next difference");
        EXPECT_EQ(Marked(s).start, c.runs.back().start) << "the mark stays where it was";

        for (auto m = c.runs.rbegin() + 1; m != c.runs.rend(); ++m) {
            ASSERT_TRUE(s.tm.SetPrevMarkDifferenceChars());
            EXPECT_EQ(Marked(s).row, m->row);
            EXPECT_EQ(Marked(s).start, m->start);
            EXPECT_EQ(Marked(s).end, m->end);
        }
        EXPECT_FALSE(s.tm.GetNextPrevEnabledDIFF(0)) << "no changed characters before the first run";
        EXPECT_TRUE(s.tm.GetNextPrevEnabledDIFF(1));
        EXPECT_FALSE(s.tm.SetPrevMarkDifferenceChars());
        EXPECT_EQ(prompt.message, L"No previous difference");
    }
}

TEST_F(TextModesDiffChars, AWalkStartsFromTheSelectedRowAndReachesTheFarRightGoingUp)
{
    vdtest::TextSession s;
    ASSERT_TRUE(OpenHighlighted(s));
    vdtest::RecordingPrompt prompt;
    s.tm.m_nActiveView = 1;
    s.frame.Bar(1).range = 6000;
    s.frame.Bar(1).page = 80;
    // From the equal row below the long line, the previous run is the long line's last one, past column 4096.
    s.L(1).selected = {1};
    ASSERT_TRUE(s.tm.SetPrevMarkDifferenceChars());
    EXPECT_EQ(Marked(s).row, 0);
    EXPECT_EQ(Marked(s).start, 4500);
    EXPECT_GT(s.frame.Bar(1).pos, 4000) << "the pane scrolled right to the run";
    // Another row chosen: the walk starts afresh there.
    s.L(1).selected = {3};
    ASSERT_TRUE(s.tm.SetPrevMarkDifferenceChars());
    EXPECT_EQ(Marked(s).row, 3);
    EXPECT_EQ(Marked(s).start, 6);
    EXPECT_EQ(prompt.asked, 0);
}

TEST_F(TextModesDiffChars, LineHighlightingMarksNothing)
{
    vdtest::TextSession s;
    ASSERT_TRUE(OpenHighlighted(s));
    vdtest::RecordingPrompt prompt;
    s.frame.record.m_iHighlightingMode = 2;
    s.L(1).selected = {0};
    EXPECT_FALSE(s.tm.SetNextMarkDifferenceChars());
    EXPECT_FALSE(s.frame.state.m_stWordSelection.bOnActDeffChar);
    EXPECT_EQ(prompt.asked, 0);
}
