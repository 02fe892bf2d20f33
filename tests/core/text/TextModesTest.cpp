// The text controller's construction, readiness and first set-up of a session.
#include <gtest/gtest.h>

#include "TextFrameFixture.h"
#include "foundation/files/TextFile.h"
#include "session/GitPathKind.h"
#include "support/ConfigHome.h"

// Drives CTextModes through construction, its first set-up and its readiness checks, with
// FakeTextFrame standing in for the windows and the session record. The tests fill the frame's
// state and record first and then build the controller, whose fields show what it took from them.
// Where a test needs documents, path boxes or columns, it goes on to call one of the
// OnInitialUpdate methods, and the fakes record what that call did. The last test uses the frame
// state alone, with neither a frame nor a controller.
class TextModes : public vdtest::ConfigHome {};

using vdtest::FakeTextFrame;

// A session record holds a two-way and a three-way controller side by side, so the flag alone decides.
TEST_F(TextModes, ConstructionTakesTheThreeWayFlagItIsGiven)
{
    struct Case {
        const char* name;
        bool withFrame;
        int mode;
        int flag;
        int expected3Way;
    };
    const Case cases[] = {
        {"no frame keeps the flag", false, VD_MODE_TEXT, 1, 1},
        {"no frame, two-way", false, VD_MODE_TEXT, 0, 0},
        {"two-way controller of a three-way session", true, VD_MODE_TEXT_3WAY, 0, 0},
        {"three-way controller of a three-way session", true, VD_MODE_TEXT_3WAY, 1, 1},
        {"two-way frame", true, VD_MODE_TEXT, 0, 0},
    };
    for (const Case& c : cases) {
        FakeTextFrame frame(c.mode);
        // The width has to be in the frame's state before the controller is built, since nothing
        // after the constructor would bring it into RelationPane12_Width. With no frame the field
        // is expected to stay 0.
        frame.state.m_lRelPaneWidth = 12;
        CTextModes tm(c.withFrame ? &frame : nullptr, c.flag);
        EXPECT_EQ(tm.m_bIs3ModeOnCreate, c.expected3Way) << c.name;
        EXPECT_EQ(tm.RelationPane12_Width, c.withFrame ? 12 : 0) << c.name;
        EXPECT_EQ(tm.m_bIsGitModeOnCreate, 0) << c.name;
        EXPECT_EQ(tm.m_nViewMode, 1) << c.name;
        EXPECT_EQ(tm.m_nActiveView, 1) << c.name;
        EXPECT_EQ(tm.m_nBottomLine1, 1) << c.name;
        EXPECT_TRUE(tm.m_bSame12 && tm.m_bCompareNothing12 && !tm.m_bCannotOpen12) << c.name;
        // No column has been laid out yet, so the width in characters is still -1.
        EXPECT_EQ(tm.ColsWidthInChars().nWidth1, -1) << c.name;
    }
}

TEST_F(TextModes, TheKindOfGitSessionComesFromTheRecord)
{
    struct Case {
        const char* name;
        int mode;
        bool version, diff, review;
        int conflict, versionFlag, diffFlag, reviewFlag;
    } cases[] = {
        {"a Git conflict session", VD_MODE_GIT, false, false, false, 1, 0, 0, 0},
        {"versions of a file", VD_MODE_GIT, true, false, false, 0, 1, 0, 0},
        {"a Git diff", VD_MODE_GIT, false, true, false, 0, 0, 1, 0},
        {"a review is a diff too", VD_MODE_GIT, false, false, true, 0, 0, 1, 1},
        {"a text session is no Git session", VD_MODE_TEXT, false, false, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTextFrame frame(c.mode);
        frame.record.Git().SetGitVersionMode(c.version);
        frame.record.Git().SetGitDiffMode(c.diff);
        frame.record.Git().SetGitReviewMode(c.review);
        CTextModes tm(&frame, 0);
        // Conflict is expected only for a VD_MODE_GIT session whose three record flags are all
        // off; any one of them makes it another kind.
        EXPECT_EQ(tm.m_bIsGitModeOnCreate, c.conflict);
        EXPECT_EQ(tm.m_bVersionModeOnCreate, c.versionFlag);
        EXPECT_EQ(tm.m_bDiffModeOnCreate, c.diffFlag);
        EXPECT_EQ(tm.m_bReviewModeOnCreate, c.reviewFlag);
        // The record changes when the session turns into another kind; the controller follows when told.
        frame.record.Git().SetGitVersionMode(!c.version);
        tm.UpdateGitVarialbles();
        // The version flag is read from the record whatever the mode. In the text session's row it
        // turns from false to true, so 1 is expected although that session is not a Git one.
        EXPECT_EQ(tm.m_bVersionModeOnCreate, c.version ? 0 : 1);
    }
}

TEST_F(TextModes, TheFirstSetUpOfAGitSessionMakesItsBaseDocument)
{
    FakeTextFrame frame(VD_MODE_GIT);
    frame.record.Git().SetGitFilePath(vd::GitPathKind::Base, L"/nowhere/base.txt");
    CTextModes tm(&frame, 0);
    // Building the controller makes no base document, so the one found below comes from the set-up
    // call.
    EXPECT_EQ(tm.GetGitBaseDocument(), nullptr);
    tm.OnInitialUpdateTM(true, false, false, false);
    ASSERT_NE(tm.GetGitBaseDocument(), nullptr);
    EXPECT_EQ(std::wstring(tm.GetGitBaseDocument()->GetFilePath()), L"/nowhere/base.txt");
    EXPECT_FALSE(tm.CreateGitBaseDocument(nullptr, false)) << "no path, no base";

    FakeTextFrame text(VD_MODE_TEXT);
    // This record gets the same base path as the Git one, which leaves the mode as the only reason
    // for the missing base.
    text.record.Git().SetGitFilePath(vd::GitPathKind::Base, L"/nowhere/base.txt");
    CTextModes plain(&text, 0);
    plain.OnInitialUpdateTM(true, false, false, false);
    EXPECT_EQ(plain.GetGitBaseDocument(), nullptr) << "a text session has no base";

    // Without views a Git session's controller makes the panes' documents too when asked.
    for (bool documents : {false, true}) {
        FakeTextFrame lite(VD_MODE_GIT);
        lite.record.Git().SetGitFilePath(vd::GitPathKind::Base, L"/nowhere/base.txt");
        CTextModes tmLite(&lite, 0);
        tmLite.OnInitialUpdateLite(documents, true);
        EXPECT_NE(tmLite.GetGitBaseDocument(), nullptr) << documents;
        // All three panes are asked for even though the controller was built with the three-way
        // flag 0; the base document above exists in both passes and does not depend on the
        // argument.
        for (int pane = 1; pane <= 3; ++pane)
            EXPECT_EQ(tmLite.GetDocument(pane) != nullptr, documents) << pane;
    }
}

TEST_F(TextModes, ReadinessNeedsEveryWindowOfTheMode)
{
    FakeTextFrame frame(VD_MODE_TEXT);
    CTextModes tm(&frame, 0);
    // Argument 0 asks for the windows alone, while 1 also wants the text data, which exists only
    // after files are loaded and compared.
    EXPECT_EQ(tm.AllIsHere(0), 1);
    EXPECT_EQ(tm.AllIsHere(1), 0) << "no text data yet";
    // The window is taken away after the controller was built, so the changed answer shows that
    // readiness is looked up at each call and not remembered from construction.
    frame.scaleLeft.reset();
    EXPECT_EQ(tm.AllIsHere(0), 0) << "the left scaled map is missing";

    FakeTextFrame three(VD_MODE_TEXT_3WAY);
    CTextModes tm3(&three, 1);
    EXPECT_EQ(tm3.AllIsHere(0), 1);
    // Taking one list from the frame is enough: a three-way session is not ready without its right
    // map, however many other windows it has.
    three.lists.erase(vd::TextList::MapRight);
    EXPECT_EQ(tm3.AllIsHere(0), 0);

    // Files are numbered 0, 1, 2 here.
    EXPECT_FALSE(tm.IsDocExists(3));
    // Number 3 is past the last file. Number 0 is a valid one, but nothing was loaded into this
    // controller, so the answer is the same.
    EXPECT_FALSE(tm.IsDocExists(0));
}

TEST_F(TextModes, FirstSetUpFillsPathBoxesAndChoosesTheGoButton)
{
    struct Case {
        const char* name;
        int mode;
        const wchar_t* names[3];
        bool onStartup;
        int lastGoState;
    };
    const Case cases[] = {
        {"two-way, a name missing", VD_MODE_TEXT, {L"/a", L"", L""}, false, 1},
        {"two-way, both names", VD_MODE_TEXT, {L"/a", L"/b", L""}, false, 2},
        {"three-way on start-up still takes state 2", VD_MODE_TEXT_3WAY, {L"/a", L"/b", L"/c"}, true, 2},
        {"three-way without pane 3", VD_MODE_TEXT_3WAY, {L"/a", L"/b", L""}, true, 1},
    };
    for (const Case& c : cases) {
        FakeTextFrame frame(c.mode);
        for (int slot = 1; slot <= 3; ++slot)
            frame.record.SetFileName(slot, c.names[slot - 1]);
        CTextModes tm(&frame, c.mode == VD_MODE_TEXT_3WAY ? 1 : 0);
        frame.controller = &tm;
        tm.OnInitialUpdateTM(true, true, false, c.onStartup);
        // Calling back() on an empty vector is undefined, so this check must stop the test first.
        // Only the last state counts; set-up may pass through others before it.
        ASSERT_FALSE(frame.goStates.empty()) << c.name;
        EXPECT_EQ(frame.goStates.back(), c.lastGoState) << c.name;
        // Pane frames are numbered from 1 and the names from 0, so pane 1 goes with names[0].
        EXPECT_EQ(frame.paneFrames[1]->value, c.names[0]) << c.name;
        EXPECT_EQ(frame.paneFrames[2]->value, c.names[1]) << c.name;
        EXPECT_TRUE(frame.paneFrames[1]->focused) << c.name;
        EXPECT_EQ(tm.m_bInited, 1) << c.name;
        // A pane list has columns for the line number, the difference indicator and the text; the
        // bottom lists do without the indicator.
        EXPECT_EQ(frame.L(vd::TextList::Pane1).columns, 3) << c.name;
        EXPECT_EQ(frame.L(vd::TextList::BottomTop).columns, 2) << c.name;
        // Each bar carries its own number: 1 belongs to pane 1 and 4 to the bottom lists.
        EXPECT_EQ(frame.Bar(1).frame, 1) << c.name;
        EXPECT_EQ(frame.Bar(4).frame, 4) << c.name;
        if (c.names[0][0]) {
            ASSERT_FALSE(frame.history[1].empty()) << c.name;
            EXPECT_EQ(frame.history[1].front(), c.names[0]) << c.name;
        }
    }
}

TEST_F(TextModes, GoToCommandsSwitchOffTheirConflictVariants)
{
    vd::stTextFrameState state;
    // Both conflict variants start switched on, so that each later call shows which one it clears:
    // enableGotoNext(0) must leave the previous-conflict flag alone, and enableGotoPrev(0) then
    // clears it.
    state.m_bGoToNextConflict = state.m_bGoToPreviousConflict = true;
    state.enableGotoNext(1);
    state.enableGotoPrev(1);
    EXPECT_TRUE(state.m_bGoToNextConflict && state.m_bGoToPreviousConflict) << "switching on leaves them";
    state.enableGotoNext(0);
    EXPECT_EQ(state.m_bGoToNext, 0);
    EXPECT_FALSE(state.m_bGoToNextConflict);
    EXPECT_TRUE(state.m_bGoToPreviousConflict);
    state.enableGotoPrev(0);
    EXPECT_FALSE(state.m_bGoToPreviousConflict);
    state.SetActiveLine(17);
    EXPECT_EQ(state.GetActiveLine(), 17);
}
