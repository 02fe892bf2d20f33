// The session's window-free answers to its text controller: the nothing-to-compare decision of a pair, and
// which Git sessions owe the Git panes their delayed set-up.
#include <gtest/gtest.h>

#include "foundation/compare/CompareMode.h"
#include "support/ConfigHome.h"
#include "text/TextCompareSession.h"
#include "foundation/threads/CompareParams.h"
#include "text/TextModes.h"

namespace {

// Puts a text compare session into chosen states by hand and checks its decisions, with no window
// and no compare running. PlainSession gives the session its details object, which the tests then
// fill in, and closes the session on destruction. Tests that rely on the text controller call
// InitModes first. The last test hands a parameter block to the failure path, which takes
// ownership of it.
class PlainSession : public vdTextCompareSession {
public:
    explicit PlainSession(int mode = VD_MODE_TEXT)
    {
        m_pSessionDetails = std::make_unique<vdSessionDetails>(mode, this);
    }
    ~PlainSession() override { CloseTextSession(); }
};

using TextCompareSession = vdtest::ConfigHome;

TEST_F(TextCompareSession, PairsWithoutTwoFilesOfLinesAreDecidedWithoutACompare)
{
    // The result decided means the pair is settled without a compare. A length of -1 goes with a
    // file that was not mapped, and whether the file was named then matters: 0 and -1 with inUse 1
    // gives cannotOpen and leaves the pair undecided, while two unnamed files with the same values
    // are decided as same, with nothing to compare.
    struct Case {
        const char* name;
        int mapped1, mapped2, inUse1, inUse2;
        long len1, len2;
        bool decided, same, nothing, cannotOpen;
    };
    const Case cases[] = {
        {"two files with lines", 1, 1, 1, 1, 3, 4, false, false, false, false},
        {"first side not named", 1, 1, 0, 1, 0, 4, true, true, true, false},
        // An empty file beside one with lines differs: it is no pair with nothing in it.
        {"second side empty", 1, 1, 1, 1, 3, 0, true, false, false, false},
        {"first side empty", 1, 1, 1, 1, 0, 4, true, false, false, false},
        {"both empty", 1, 1, 1, 1, 0, 0, true, true, true, false},
        {"first file unreadable", 0, 1, 1, 1, -1, 4, false, false, false, true},
        {"second file unreadable", 1, 0, 1, 1, 3, -1, false, false, false, true},
        {"unreadable but not named", 0, 0, 0, 0, -1, -1, true, true, true, false},
    };
    PlainSession s;
    for (const Case& c : cases) {
        // Reset for each row, so a flag the call leaves alone reads as false and no answer carries
        // over from the row before, since one session serves the whole table.
        bool same = false, nothing = false, cannotOpen = false;
        EXPECT_EQ(s.same_eval(c.mapped1, c.mapped2, c.inUse1, c.inUse2, c.len1, c.len2, &same, &nothing, &cannotOpen),
                  c.decided)
            << c.name;
        EXPECT_EQ(same, c.same) << c.name;
        EXPECT_EQ(nothing, c.nothing) << c.name;
        EXPECT_EQ(cannotOpen, c.cannotOpen) << c.name;
    }
}

TEST_F(TextCompareSession, TheSessionOwnsItsControllerAndAnswersForItsViews)
{
    PlainSession s;
    s.InitModes();
    ASSERT_NE(s.GetTextModes(), nullptr);
    // The cast converts to the base class the compare job works with, so both getters are compared
    // as pointers to the same type.
    EXPECT_EQ(s.GetTextMode(), static_cast<vdTextCompareTarget*>(s.GetTextModes()))
        << "one controller, seen by the session and its compare job";
    EXPECT_EQ(s.GetList(vd::TextList::Pane1), nullptr);
    EXPECT_EQ(s.GetHighlightingMode(), s.Details()->m_iHighlightingMode);
    // The mode is changed in the details, not through a setter of the session, which shows that
    // the session reads it from there at each call.
    s.GetSessionDetails()->m_iHighlightingMode = 2;
    EXPECT_EQ(s.GetHighlightingMode(), 2);
    // The controller goes with the session data. CloseTextSession still runs afterwards in the
    // destructor, so closing has to work without a controller.
    s.DeleteSessionData();
    EXPECT_EQ(s.GetTextModes(), nullptr);
}

} // namespace

TEST_F(TextCompareSession, OnlyAGitConflictSessionAGitToolStartedOwesTheGitPanesTheirDelayedSetUp)
{
    struct Case {
        const char* name;
        int mode;
        bool review;
        bool diff;
        bool loadedAtStartUp;
        bool asked;
        bool owes;
    };
    const Case cases[] = {
        {"conflict session from a Git tool", VD_MODE_GIT, false, false, false, true, true},
        {"the same, not asked", VD_MODE_GIT, false, false, false, false, false},
        {"conflict session reopened at start-up", VD_MODE_GIT, false, false, true, true, false},
        {"review session", VD_MODE_GIT, true, false, false, true, false},
        {"diff session", VD_MODE_GIT, false, true, false, true, false},
        {"text session", VD_MODE_TEXT, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        PlainSession s(c.mode);
        s.InitModes();
        vdSessionDetails& d = *s.GetSessionDetails();
        d.Git().SetGitReviewMode(c.review);
        d.Git().SetGitDiffMode(c.diff);
        d.SetLoadedFromKorta(c.loadedAtStartUp);
        // This answer is false for exactly the sessions that can owe the set-up, and it does not
        // depend on asked. The first two rows both expect false here, but only the first, which
        // asks, expects true from NeedsGitDelayedInitialization.
        EXPECT_EQ(s.IsGitDelayedInitializationEnabled(), !(c.mode == VD_MODE_GIT && !c.review && !c.diff &&
                                                           !c.loadedAtStartUp))
            << c.name;
        EXPECT_EQ(s.NeedsGitDelayedInitialization(c.asked), c.owes) << c.name;
    }
}

namespace {

TEST_F(TextCompareSession, AFailedCompareEndsTheEditAndOnlyAnExtendedFailureMarksTheSetUpDone)
{
    struct Case {
        int extended, stopped;
        bool allInited;
    };
    const Case cases[] = {{0, 0, false}, {0, 1, false}, {1, 0, true}, {1, 1, true}};
    for (const Case& c : cases) {
        // Packs the row into one number for the failure message: extended 1 with stopped 0 shows
        // as 10, extended 0 with stopped 1 as 1.
        SCOPED_TRACE(c.extended * 10 + c.stopped);
        PlainSession s;
        s.GetSessionDetails()->SetFileName(2, L"/w/right.txt");
        s.GetSessionDetails()->SetFileNameSet(2, true);
        // Editing and progress are both switched on beforehand, so finding them off afterwards
        // proves that the call cleared them.
        s.TextState().m_bEditing = true;
        s.SetInProgress(true, false, false);
        // Allocated on the heap because the call frees it. Its address is passed so that the call
        // can also clear this pointer, and the test must not delete the block itself.
        auto* params = new stCompareParams();
        EXPECT_EQ(s.CompleteFailedComparison(false, true, &params, 0, 1, c.extended, c.stopped), 0);
        EXPECT_EQ(params, nullptr) << "the block is freed and the caller's pointer cleared";
        EXPECT_FALSE(s.TextState().m_bEditing);
        EXPECT_FALSE(s.IsInProgress());
        EXPECT_TRUE(s.m_bCompareAborted);
        EXPECT_TRUE(s.m_bCompareOnClose) << "a named input is compared again when the session closes";
        EXPECT_EQ(s.m_bAllInited, c.allInited);
    }
}

} // namespace
