// Turning difference blocks into aligned display rows: placeholders, gaps, manual alignment and counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "BlockRecord.h"
#include "support/SessionProgress.h"
#include "support/TestTextSession.h"
#include "model/Result.h"
#include "model/RowKinds.h"

namespace {

// One row as "<real line or ->:<type><kind>", e.g. "4:0." or "-:2b".
std::vector<std::string> Rows(CText3ModeResultWrapper& w, unsigned char table)
{
    std::vector<std::string> rows;
    for (unsigned v = 1; v <= w.GetVirtCount(table); ++v) {
        const stNewVirtToRealMap* row = w.VirtualRow(table, v);
        if (!row)
            break;
        std::string s = row->nRealLineNum > 0 ? std::to_string(row->nRealLineNum) : "-";
        s += ":" + std::to_string(row->btVirtualLineType);
        const LineTableItem* line = w.RowLine(table, *row);
        const char kind = line ? line->cSymb : 0;
        s += kind ? kind : '.';
        rows.push_back(s);
    }
    return rows;
}

struct Filled {
    std::vector<std::string> left, right;
};

void LoadPair(TestTextSession& s, const std::string& a, const std::string& b)
{
    EXPECT_EQ(s.Load(0, a), 0);
    EXPECT_EQ(s.Load(1, b), 0);
}

// The fill's code for the given blocks over the loaded tables.
int FillBlocks(TestTextSession& s, std::vector<stChangeInfoTemp> blocks)
{
    CResult result(&s);
    for (stChangeInfoTemp& blk : blocks)
        EXPECT_TRUE(result.AddNodeToCurrent(blk, nullptr));
    int empty = 7;
    return s.Wrapper().FillLineTableNew(&result, nullptr, empty);
}

Filled Fill(TestTextSession& s, const std::string& a, const std::string& b, std::vector<stChangeInfoTemp> blocks)
{
    LoadPair(s, a, b);
    EXPECT_EQ(FillBlocks(s, std::move(blocks)), 0);
    return {Rows(s.Wrapper(), 0), Rows(s.Wrapper(), 1)};
}

using V = std::vector<std::string>;
using LineTableFillProgress = vdtest::SessionProgress;

} // namespace

TEST(LineTableFill, ChangedAndAddedBlocks)
{
    TestTextSession s;
    // Both texts end in LF, so each table has one more (empty) line after the last.
    const Filled f = Fill(s, "1\n2\n3\n4\n", "1\nX\n3\nY\n4\n",
                          {Block(VD_KIND_CHANGED, 2, 2, 2, 2), Block(VD_KIND_ADDED, 3, 3, 4, 4)});
    EXPECT_EQ(f.left, (V{"1:0.", "2:1c", "3:0b", "-:2.", "4:0.", "5:0."}));
    EXPECT_EQ(f.right, (V{"1:0.", "2:1c", "3:0.", "4:1a", "5:0.", "6:0."}));
    EXPECT_EQ(s.Wrapper().GetDiffCount(0), 1u);
    EXPECT_EQ(s.Wrapper().GetDiffCount(1), 2u);
    EXPECT_EQ(s.Wrapper().GetMatchCount(0), 4u);
    EXPECT_EQ(s.Wrapper().GetDiffAndFakedCount(0), 2u);
    EXPECT_TRUE(s.Wrapper().GetCompared(0));
    EXPECT_TRUE(s.Wrapper().GetCompared(1));
}

TEST(LineTableFill, DeletedBlockAndGaps)
{
    TestTextSession s;
    const Filled d = Fill(s, "1\n2\n3\n", "1\n3\n", {Block(VD_KIND_DELETED, 2, 2, 1, 1)});
    EXPECT_EQ(d.left, (V{"1:0.", "2:1d", "3:0.", "4:0."}));
    EXPECT_EQ(d.right, (V{"1:0e", "-:3.", "2:0.", "3:0."}));

    // An ignored line of the left file faces a gap row on the right.
    TestTextSession g;
    const Filled f = Fill(g, "a\n\nb\n", "a\nb\n", {Block(VD_KIND_GAP_LEFT, 2, 2, 1, 1)});
    EXPECT_EQ(f.left, (V{"1:0.", "2:0.", "3:0.", "4:0."}));
    EXPECT_EQ(f.right, (V{"1:0.", "-:6.", "2:0.", "3:0."}));
    EXPECT_EQ(g.Wrapper().GetMatchAndFakedCount(1), 4u);
}

TEST(LineTableFill, ManualAlignment)
{
    // Left line 4 aligned with right line 2: the right waits with gap rows, so the marked lines share a row.
    TestTextSession s;
    s.aligned[0] = 4;
    s.aligned[1] = 2;
    const Filled f = Fill(s, "a\nb\nc\nk\n", "q\nk\n", {});
    EXPECT_EQ(f.left, (V{"1:0.", "2:0.", "3:0.", "4:0.", "5:0."}));
    EXPECT_EQ(f.right, (V{"-:6.", "-:6.", "1:0.", "2:0.", "3:0."}));
}

// An empty file has no line table at all; its pane still takes part, a placeholder opposite every line of the
// other side, so the panes stay in step and the difference shows.
TEST(LineTableFill, AnEmptyFileFacesEveryLineOfTheOtherWithAPlaceholder)
{
    struct Case {
        const char* name;
        const char *a, *b;
        stChangeInfoTemp block;
        V left, right;
    };
    const Case cases[] = {
        {"left empty", "", "x\ny", Block(VD_KIND_ADDED, 0, 0, 1, 2), {"-:2.", "-:2."}, {"1:1a", "2:1a"}},
        {"right empty", "x\ny", "", Block(VD_KIND_DELETED, 1, 2, 0, 0), {"1:1d", "2:1d"}, {"-:3.", "-:3."}},
    };
    for (const Case& c : cases) {
        TestTextSession s;
        const Filled f = Fill(s, c.a, c.b, {c.block});
        EXPECT_EQ(f.left, c.left) << c.name;
        EXPECT_EQ(f.right, c.right) << c.name;
        EXPECT_EQ(s.Wrapper().GetMatchCount(0) + s.Wrapper().GetMatchCount(1), 0u) << c.name;
        EXPECT_EQ(s.Wrapper().GetDiffCount(0) + s.Wrapper().GetDiffCount(1), 2u) << c.name;
        EXPECT_TRUE(s.Wrapper().GetCompared(0)) << c.name;
        EXPECT_TRUE(s.Wrapper().GetCompared(1)) << c.name;
    }
}

// Only a stop of this session ends the fill, and then it leaves the tables uncompared; the fill shows its
// caption while it works for the session on top.
TEST_F(LineTableFillProgress, StopsOnlyForItsOwnSessionAndShowsItsCaption)
{
    std::string a, b;
    for (int i = 0; i < 20000; ++i) {
        a += "line " + std::to_string(i) + "\n";
        b += "line " + std::to_string(i % 5 ? i : -i) + "\n";
    }
    std::vector<stChangeInfoTemp> blocks;
    for (int i = 5; i < 20000; i += 5)
        blocks.push_back(Block(VD_KIND_CHANGED, i + 1, i + 1, i + 1, i + 1));
    struct Row {
        const char* name;
        int stopAfter;      // abort-state reads before the stop arrives
        int stoppedSession; // the session whose stop mark is set (this one is 1)
        int code;
    } rows[] = {
        {"stopped at the start", 1, 1, -1},
        {"stopped in the middle", 3, 1, -1},
        {"another session stopped", 1, 2, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        app.SetProgressCounterData(row.stoppedSession, 1);
        app.SetProgressStopData(row.stoppedSession, 1);
        vdtest::StoppingSession s;
        LoadPair(s, a, b);
        // The stop arrives after the fill's own reads of the abort state, not the loading's.
        s.m_reads = 0;
        s.m_stopAfter = row.stopAfter;
        EXPECT_EQ(FillBlocks(s, blocks), row.code);
        EXPECT_EQ(s.Wrapper().GetCompared(0), row.code == 0);
        if (row.code == 0) {
            EXPECT_EQ(s.Wrapper().GetVirtCount(0), 20001u);
        }
        app.RemoveProgressBySession(row.stoppedSession);
    }

    TestTextSession shown;
    LoadPair(shown, a, b);
    app.SetActiveSession(&shown);
    ASSERT_EQ(FillBlocks(shown, blocks), 0);
    app.SetActiveSession(nullptr);
    EXPECT_NE(std::find(captions.begin(), captions.end(), L"Fill line tables for files."), captions.end());
}
