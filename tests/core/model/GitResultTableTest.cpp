// Table 3 of a Git merge: a row per result line, marked with the borders of both sides' changes.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/files/TextFile.h"
#include "model/Result.h"
#include "support/TestTextSession.h"

namespace {

stChangeInfoTemp GitChange(int number, unsigned startA, unsigned countA, unsigned startB, unsigned countB)
{
    stChangeInfoTemp chi;
    chi.chr = 'c';
    chi.nResultNumber = number;
    chi.From0 = chi.To0 = chi.From1 = chi.To1 = number;
    chi.gitChange.bInited_ = true;
    chi.gitChange.uiRealLineOffsetA_ = startA;
    chi.gitChange.uiAddedCountA_ = countA;
    chi.gitChange.uiRealLineOffsetB_ = startB;
    chi.gitChange.uiAddedCountB_ = countB;
    return chi;
}

std::vector<int> Marks(CText3ModeResultWrapper& w)
{
    std::vector<int> marks;
    for (LineTableItem* p = w.GetLineTableNew(3, 0)->pNext; p; p = p->pNext)
        marks.push_back(p->ucGitFlags);
    return marks;
}

TEST(GitResultTable, RowsCarryTheBordersOfBothSidesChanges)
{
    TestTextSession s(VD_MODE_TEXT_3WAY);
    ASSERT_EQ(s.Load(0, "l1\nl2\nl3\nl4\n"), 0);
    ASSERT_EQ(s.Load(1, "r1\nr2\nr3\nr4\n"), 0);
    ASSERT_EQ(s.Load(3, "1\n2\n3\n4\n5\n6\n7\n8\n9\n"), 0);
    CResult result(&s);
    // The first change: A lines 2 to 4, an empty B part at 5; the next: one line on each side at 7.
    stChangeInfoTemp first = GitChange(1, 2, 2, 5, 0);
    stChangeInfoTemp next = GitChange(2, 7, 1, 7, 1);
    ASSERT_TRUE(result.AddNodeToCurrent(first, nullptr));
    ASSERT_TRUE(result.AddNodeToCurrent(next, nullptr));
    CTextFile file(&s, 2, 2, L"", 0);

    CText3ModeResultWrapper& w = s.Wrapper();
    ASSERT_EQ(w.FillLineTableGit(&result, &file), 0);
    const std::vector<int> expected = {
        0,                                      // 1
        kGitTopA,                               // 2: A starts
        kGitInBlock,                            // 3: inside A
        kGitBottomA,                            // 4: A ends
        kGitTopB | kGitBottomB | kGitEmptyB,    // 5: empty B part, drawn as a line
        0,                                      // 6
        kGitTopA | kGitTopB,                    // 7: both parts of the next change start
        kGitBottomA | kGitBottomB,              // 8: and end
        0, 0,                                   // 9 and the empty line after the last terminator
    };
    EXPECT_EQ(Marks(w), expected);
    EXPECT_EQ(w.GetVirtCount(3), 10u);
    EXPECT_TRUE(w.GetCompared(2));
}

TEST(GitResultTable, RefusedAndEmptyFills)
{
    TestTextSession s(VD_MODE_TEXT_3WAY);
    ASSERT_EQ(s.Load(0, "a\n"), 0);
    ASSERT_EQ(s.Load(1, "b\n"), 0);
    CResult result(&s);
    CTextFile file(&s, 2, 2, L"", 0);
    CText3ModeResultWrapper& w = s.Wrapper();
    EXPECT_EQ(w.FillLineTableGit(nullptr, &file), -39);
    EXPECT_EQ(w.FillLineTableGit(&result, nullptr), -39);

    // A result file without lines: the third pane counts as compared and has no rows.
    ASSERT_EQ(w.FillLineTableGit(&result, &file), 0);
    EXPECT_TRUE(w.GetCompared(2));
    EXPECT_EQ(w.GetVirtCount(3), 0u);
}

} // namespace
