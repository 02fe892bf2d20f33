// Running a compare on its worker and the views after it: counts, same-flags, statistics, layout; and a
// worker that cannot start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/thread.h>

#include "TextFrameFixture.h"
#include "model/Result.h"
#include "support/RecordingPrompt.h"
#include "support/TempDir.h"
#include "support/ConfigHome.h"

// Runs compares of small temporary files through a text controller on a fake frame and checks what
// the controller and the frame hold afterwards. A session loads its panes, starts the compare and
// then waits on the frame until the worker's result has been taken in; counts, flags and list
// sizes mean something only after that wait. The controller used for two-way sessions can be told
// to fail its worker start, which exercises the error path without a real thread failure. Other
// cases call the set-up step directly, with no text loaded or with some panes marked as not
// loaded.
class TextModesCompare : public vdtest::ConfigHome {};

namespace {

// A controller whose worker start fails at a given step.
class FailingStart : public CTextModes {
public:
    FailingStart(vdTextSessionFrame* frame, int failure) : CTextModes(frame, 0), failure_(failure) {}
    // Public and changeable, so one session can fail its first compare and then run the next one
    // normally.
    int failure_;

protected:
    // With the running code the real start takes place; with another value that value is returned
    // at once and the thread is never started, so the caller sees a failed start.
    int StartWorker(vdxThread& thread) override
    {
        return failure_ == kWorkerRunning ? CTextModes::StartWorker(thread) : failure_;
    }
};

// A two-way session ready for loading. The controller keeps a pointer to the frame, so the frame
// is declared before it: members are built in this order and destroyed in reverse.
struct CompareSession {
    explicit CompareSession(int failure = 0) : frame(VD_MODE_TEXT), tm(&frame, failure)
    {
        vdtest::InstallTestCompareBody();
        frame.controller = &tm;
        tm.OnInitialUpdateTM(true, false, false, true);
    }
    // The ASSERT macros return only from this function, so after a failed load the calling test
    // still goes on to its next statement.
    void Load(const std::string& a, const std::string& b)
    {
        std::wstring p1 = dir.write("left.txt", a).wstring(), p2 = dir.write("right.txt", b).wstring();
        ASSERT_EQ(tm.LoadFileText(1, &p1, true, false, false, false, false, false, false, true), 1u);
        ASSERT_EQ(tm.LoadFileText(2, &p2, true, false, false, false, false, false, false, true), 1u);
    }
    // False means that no compare finished during the wait, so callers assert on the result before
    // they look at counts or flags.
    bool CompareAndWait()
    {
        tm.CompareAll();
        return frame.RunUntilCompared();
    }
    vdtest::TempDir dir;
    vdtest::FakeTextFrame frame;
    FailingStart tm;
};

} // namespace

TEST_F(TextModesCompare, AWorkerComparesAndTheViewsAreSetUp)
{
    CompareSession s;
    s.Load("a\nb\nc\nd\n", "a\nB\nc\nd\nnew\n");
    ASSERT_TRUE(s.CompareAndWait());
    EXPECT_FALSE(s.frame.inProgress);
    EXPECT_EQ(s.tm.m_LineCnt1, 5) << "4 lines and the empty one after the last terminator";
    EXPECT_EQ(s.tm.m_LineCnt2, 6);
    EXPECT_FALSE(s.tm.m_bSame12);
    // b against B is one block with a line on each side; the added "new" is a second block with a
    // line on the right only. That gives 2 blocks, 1 differing line on the left and 1 + 1 = 2 on
    // the right.
    EXPECT_EQ(s.frame.record.m_nNumBlocks, 2);
    EXPECT_EQ(s.frame.record.m_nNumLines1, 1);
    EXPECT_EQ(s.frame.record.m_nNumLines2, 2);
    EXPECT_EQ(s.tm.GetStatusStatistics(), L"Pair [ 1 - 2 ] - 2 Block(s) diff   1 : 2 Line(s) diff");
    EXPECT_EQ(s.tm.GetStatusStatistics(), L"") << "handed out once";
    EXPECT_EQ(s.frame.state.m_sStatistics, L"Pair [ 1 - 2 ] - 2 Block(s) diff   1 : 2 Line(s) diff");
    // Aligned mode: both panes hold the aligned rows; the map of the pair is wanted.
    const int rows = static_cast<int>(s.tm.GetMTW()->GetVirtCount(0));
    // The right file has five lines, and aligned rows cannot be fewer than the lines of the longer
    // side.
    EXPECT_GE(rows, 5);
    EXPECT_EQ(s.frame.L(vd::TextList::Pane1).count, rows);
    EXPECT_EQ(s.frame.L(vd::TextList::Pane2).count, rows);
    EXPECT_EQ(s.frame.L(vd::TextList::MapLeft).count, rows);
    EXPECT_EQ(s.frame.L(vd::TextList::BottomTop).count, 1);
    EXPECT_EQ(s.tm.m_bShowList_Left, 1);
    EXPECT_EQ(s.tm.m_bShowList_Right, 0);
    EXPECT_EQ(s.tm.m_bEnableBottoms, 1);
    EXPECT_EQ(s.frame.L(vd::TextList::MapLeft).widths[0], 27);
    EXPECT_EQ(s.frame.L(vd::TextList::Pane1).widths[0], 7 + 6) << "one digit and the margin";
    EXPECT_EQ(s.frame.paneFrames[1]->value, s.frame.record.GetFileName(1));
}

TEST_F(TextModesCompare, EqualFilesAreTheSame)
{
    CompareSession s;
    s.Load("x\ny\n", "x\ny\n");
    ASSERT_TRUE(s.CompareAndWait());
    EXPECT_TRUE(s.tm.m_bSame12);
    // Sameness has to come from a real compare, not from a pair in which nothing was compared.
    EXPECT_FALSE(s.tm.m_bCompareNothing12);
    EXPECT_EQ(s.frame.record.m_nNumBlocks, 0);
    EXPECT_EQ(s.tm.init_Lite(), 3);
}

TEST_F(TextModesCompare, AWorkerThatCannotStartLeavesTheSessionUsable)
{
    struct Case {
        const char* name;
        int failure;
        const wchar_t* message;
    };
    const Case cases[] = {
        {"not created", 1, L"Error in creating main compare thread"},
        {"not run", 2, L"Unable to Run thread"},
    };
    for (const Case& c : cases) {
        // Stands ready before the compare starts, so the error message is recorded and can be
        // checked.
        vdtest::RecordingPrompt prompt;
        CompareSession s(c.failure);
        s.Load("a\n", "b\n");
        s.tm.CompareAll();
        EXPECT_FALSE(s.frame.inProgress) << c.name << ": the busy state is cleared";
        ASSERT_EQ(prompt.asked, 1) << c.name;
        EXPECT_EQ(prompt.message, c.message) << c.name;
        EXPECT_EQ(prompt.caption, L"Veldane") << c.name;
        // Must stop the test here, since back() on an empty vector is undefined.
        ASSERT_FALSE(s.frame.goStates.empty());
        EXPECT_EQ(s.frame.goStates.back(), 2) << c.name;
        // The next compare, once workers start again, runs as usual.
        s.tm.failure_ = 0;
        ASSERT_TRUE(s.CompareAndWait()) << c.name;
        EXPECT_FALSE(s.tm.m_bSame12) << c.name;
    }
}

TEST_F(TextModesCompare, NothingStartsWhileACompareRuns)
{
    CompareSession s;
    s.Load("a\n", "b\n");
    // Set by hand to imitate a running compare; no worker exists, so the wait below has to end
    // without a result.
    s.frame.inProgress = true;
    s.tm.CompareAll();
    EXPECT_FALSE(s.frame.RunUntilCompared(200));
    EXPECT_EQ(s.frame.comparesDone, 0);
}

TEST_F(TextModesCompare, SetUpWithoutTextDataChangesNothing)
{
    vdtest::FakeTextFrame frame(VD_MODE_TEXT);
    CTextModes tm(&frame, 0);
    frame.record.SetFileName(1, L"/a");
    frame.record.SetFileName(2, L"/b");
    // Both panes have file names but no text was loaded, so the set-up must leave these two fields
    // at the values checked below.
    tm.InitAll(false, false, nullptr, false, kCompareFull, false, false, false);
    EXPECT_EQ(tm.m_bEnableBottoms, 0);
    EXPECT_EQ(tm.m_iNoCompareOnLoad, -1);
}

TEST_F(TextModesCompare, ThreeWayMapsNeedBothFilesOfTheirPair)
{
    vdtest::TempDir dir;
    vdtest::InstallTestCompareBody();
    vdtest::FakeTextFrame frame(VD_MODE_TEXT_3WAY);
    CTextModes tm(&frame, 1);
    frame.controller = &tm;
    tm.OnInitialUpdateTM(true, false, false, true);
    // The second lines are b, c and d, so pair 1-2 and pair 2-3 both differ.
    std::wstring paths[3] = {dir.write("1.txt", "a\nb\n").wstring(), dir.write("2.txt", "a\nc\n").wstring(),
                             dir.write("3.txt", "a\nd\n").wstring()};
    for (int pane = 1; pane <= 3; ++pane)
        ASSERT_EQ(tm.LoadFileText(static_cast<unsigned char>(pane), &paths[pane - 1], true, false, false, false, false,
                                  false, false, true),
                  1u);
    tm.CompareAll();
    ASSERT_TRUE(frame.RunUntilCompared());
    EXPECT_EQ(tm.m_bShowList_Left, 1);
    EXPECT_EQ(tm.m_bShowList_Right, 1);
    EXPECT_FALSE(tm.m_bSame12);
    EXPECT_FALSE(tm.m_bSame23);
    EXPECT_EQ(frame.L(vd::TextList::Pane3).count, frame.L(vd::TextList::Pane1).count);

    // Only pane 2 loaded: neither map is wanted after the next set-up.
    tm.m_bFirstLoaded = tm.m_bThirdLoaded = 0;
    // Pane 2 belongs to both pairs, but each pair now lacks its other file, so both map flags must
    // drop from 1 to 0.
    tm.InitAll(false, false, nullptr, true, kCompareFull, false, false, false);
    EXPECT_EQ(tm.m_bShowList_Left, 0);
    EXPECT_EQ(tm.m_bShowList_Right, 0);
}

TEST_F(TextModesCompare, TheStatusBarSetFollowsTheOutcome)
{
    struct Case {
        const char* name;
        const char* a;
        const char* b;
        unsigned char set;
    };
    const Case cases[] = {
        {"different", "a\nb\n", "a\nc\n", 0},
        {"equal", "a\nb\n", "a\nb\n", 4},
    };
    for (const Case& c : cases) {
        CompareSession s;
        // Needs a new session for each case, because a finished compare changes the set: 16 here,
        // then 0 for different files or 4 for equal ones.
        EXPECT_EQ(s.tm.GetStatusBarSet(), 16) << "nothing compared yet";
        s.Load(c.a, c.b);
        ASSERT_TRUE(s.CompareAndWait()) << c.name;
        EXPECT_EQ(s.tm.GetStatusBarSet(), c.set) << c.name;
    }
}
