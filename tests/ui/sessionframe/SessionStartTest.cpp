// The last set-up of a session opened at program start, for a drop or for a Git request: the Git kind it is asked
// to be, whether its inputs still take drops, and whether it compares at once or waits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionFrameFixture.h"
#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"

namespace {

// Runs InitSession on a newly opened frame for each row of a table, then reads back the session
// details, the drop state of the text view and the frame's own flags. A row holds the arguments
// first and the expected outcome after them, so a new start variant needs only a new row.
TEST_F(SessionFrame, StartingASessionGivesItTheKindAskedForAndComparesOnlyWhenNothingIsAwaited)
{
    struct Case {
        const char* name;
        int mode;
        bool named;
        bool resolve;
        int special;
        bool onStartUp;
        bool nonGitReview;
        // What follows.
        bool review, version, diff;
        bool takesDrops;
        bool compares;
        int goState;
        bool loadedFromKorta;
    };
    // Only the first row compares: it is a text session with names and resolve set. Resolve alone
    // is not enough, as the review and version rows set it too and still wait. Drops and comparing
    // are separate: the row without names takes drops yet starts nothing.
    const Case cases[] = {
        {"text, resolved at start-up", VD_MODE_TEXT, true, true, 0, true, false,
         false, false, false, true, true, VD_GO_REFRESH, false},
        {"text, left to the go tool", VD_MODE_TEXT, true, false, 0, true, false,
         false, false, false, true, false, VD_GO_READY, false},
        {"text without names", VD_MODE_TEXT, false, false, 0, false, false,
         false, false, false, true, false, VD_GO_REFRESH, false},
        {"review of a file outside Git", VD_MODE_TEXT, true, true, 0x100, false, true,
         true, false, false, false, false, VD_GO_READY, false},
        {"Git versions at start-up", VD_MODE_GIT, true, true, 0x20, true, false,
         false, true, false, false, false, VD_GO_NOT_USABLE, false},
        {"Git diff", VD_MODE_GIT, true, false, 0x10, false, false,
         false, false, true, false, false, VD_GO_READY, false},
        {"Git conflicts at start-up", VD_MODE_GIT, true, false, 0, true, false,
         false, false, false, true, false, VD_GO_READY, true},
    };
    const std::wstring given = L"/repo/file.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list keeps three entries even when nothing is named, so that row opens with three
        // empty names, not with an empty list.
        std::vector<std::wstring> files = {std::wstring(), std::wstring(), std::wstring()};
        if (c.named)
            files = {File("a.txt", "one\n"), File("b.txt", "two\n"), File("c.txt", "three\n")};
        vdMDIChildFrame* f = Open(c.mode, files);
        f->InitSession(c.resolve, c.special, given.c_str(), c.onStartUp, c.nonGitReview);
        // A row that should wait has no result to wait for, so events are pumped for a moment; a
        // compare started by mistake then has time to show in the flags below.
        if (c.compares)
            ASSERT_TRUE(WaitForResult(*f));
        else
            Pump(std::chrono::milliseconds(50));
        const vdSessionDetails& d = *f->GetSessionDetails();
        EXPECT_EQ(d.Git().GetGitReviewMode(), c.review);
        EXPECT_EQ(d.Git().GetGitVersionMode(), c.version);
        EXPECT_EQ(d.Git().GetGitDiffMode(false), c.diff);
        // The same path is passed in every row, but it may be kept only under the kind asked for:
        // the diff row expects both paths empty.
        EXPECT_EQ(d.Git().GetGitFilePath(vd::GitPathKind::Review), c.review ? given : std::wstring());
        EXPECT_EQ(d.Git().GetGitFilePath(vd::GitPathKind::Version), c.version ? given : std::wstring());
        EXPECT_EQ(f->TextView().DropHere().GetDropHereEnabled(), c.takesDrops);
        EXPECT_EQ(f->m_bFirstCompareDone, c.compares);
        EXPECT_FALSE(f->IsCompareRunning());
        EXPECT_EQ(f->m_iGoButtonState, c.goState);
        EXPECT_EQ(d.GetLoadedFromKorta(), c.loadedFromKorta);
    }
}

TEST_F(SessionFrame, WithoutTheMainFrameStartingASessionChangesNothing)
{
    vdMDIChildFrame* f = Open(VD_MODE_TEXT, {File("a.txt", "one\n"), File("b.txt", "two\n")});
    // Taken before the call, so the check compares with the state the frame opened in and not with
    // a fixed value.
    const int goState = f->m_iGoButtonState;
    InstallSessionHost(nullptr);
    f->InitSession(true, 0x100, L"/repo/file.txt", true, false);
    Pump(std::chrono::milliseconds(50));
    EXPECT_FALSE(f->GetSessionDetails()->Git().GetGitReviewMode());
    EXPECT_FALSE(f->m_bFirstCompareDone);
    EXPECT_EQ(f->m_iGoButtonState, goState);
    // The checks above are EXPECT, which carry on after a failure, so the host is put back even
    // then; a failing ASSERT would return before this line.
    InstallSessionHost(&host_);
}

} // namespace
