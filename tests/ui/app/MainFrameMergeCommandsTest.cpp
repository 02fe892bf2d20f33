// The merge commands sent to the main frame: taking a whole side into the other (saved byte for byte and undone),
// the three-way pair commands, and the merge switches that work with or without a session.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "EditCommandsFixture.h"
#include "commands/CommandIds.h"
#include "foundation/services/AppServices.h"
#include "session/SessionDetails.h"
#include "support/ModalAnswers.h"

namespace vdtest {
namespace {

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

using MainFrameMergeCommands = MainFrameEditCommands;

TEST_F(MainFrameMergeCommands, AcceptAllTakesTheWholeLeftFileIsUndoneAndSavesItsBytes)
{
    const std::string left = "1\n2\n3\n4\n5\n6\n7\n8\n";
    vdMDIChildFrame* s = Open({left, "1\nX\n3\n4\n5\nY\nZ\n7\n8\nnew\n"});
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(CommandAndRecompare(s, ID_MERGE_ACCEPT_ALL_FROM_LEFT_FRAME));
    EXPECT_TRUE(s->GetTextModes()->m_bSame12) << "the panes hold the same lines now";
    EXPECT_EQ(Held(s, 2, 1), "2");
    EXPECT_EQ(Held(s, 2, 5), "6");

    // One step takes it all back.
    ASSERT_TRUE(Enabled(ID_MERGE_UNDO));
    ASSERT_TRUE(CommandAndRecompare(s, ID_MERGE_UNDO));
    EXPECT_FALSE(s->GetTextModes()->m_bSame12);
    EXPECT_EQ(Held(s, 2, 1), "X");

    ASSERT_TRUE(CommandAndRecompare(s, ID_MERGE_ACCEPT_ALL_FROM_LEFT_FRAME));
    {
        ModalAnswers ok(wxID_OK);
        Command(ID_FILE_SAVE_CHANGES);
        EXPECT_EQ(ok.shown, 1) << "the Save files dialog was shown";
    }
    ASSERT_TRUE(WaitForCompare(Page(0)));
    EXPECT_EQ(Bytes(wxString(s->GetSessionDetails()->GetFileName(2)).ToStdString()), left);
}

TEST_F(MainFrameMergeCommands, AcceptAllFromTheRightAndBetweenEqualFilesTakesNothingTheyDoNot)
{
    vdMDIChildFrame* s = Open({"a\nb\n", "a\nB\nc\n"});
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(CommandAndRecompare(s, ID_MERGE_ACCEPT_ALL_FROM_RIGHT_FRAME));
    EXPECT_EQ(Held(s, 1, 1), "B");
    EXPECT_EQ(Held(s, 1, 2), "c");
    // Equal now: nothing more to take, so no second undo step appears.
    EXPECT_FALSE(s->AcceptAll(true));
}

TEST_F(MainFrameMergeCommands, SecondToThirdMergesWithinTheCurrentPairOfAThreeWaySession)
{
    vdMDIChildFrame* s = Open({"a\nleft\nc\n", "a\nmiddle\nc\n", "a\nright\nc\n"});
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->GetCompareMode(), 4);
    // The current pair is 1-2: second-to-third takes pane 1's block into pane 2, as the pair's left-to-right.
    Command(ID_EDIT_NEXT_DIFFERENCE);
    ASSERT_EQ(s->GetTextModes()->m_nViewMode, 1);
    ASSERT_TRUE(CommandAndRecompare(s, ID_MERGE_SECOND_TO_THIRD));
    EXPECT_EQ(Held(s, 2, 1), "left");
    EXPECT_EQ(Held(s, 3, 1), "right");
    // First-to-third belongs to three-way folder sessions: a text session keeps its panes.
    Command(ID_MERGE_FIRST_TO_THIRD);
    EXPECT_EQ(Held(s, 3, 1), "right");
}

// A read-only merge from the command line works on a copy of the first file: merging into it changes the copy,
// and saving writes the copy while both inputs stay as they were.
TEST_F(MainFrameMergeCommands, ReadOnlyMergeTakesBlocksIntoTheCopyAndSavesOnlyIt)
{
    const std::string left = "a\nleft\nc\n", right = "a\nright\nc\n";
    const std::string one = Write("one.txt", left), two = Write("two.txt", right);
    const std::string copy = (dir_.path() / "merged.txt").string();
    StartFrame();
    vdConfig::Instance()->SetRelationLinesMode(false);
    ASSERT_TRUE(RunCommandLine({"-rom", one, two, copy}));
    VeldaneXApp::StartStartupSession(frame_);
    ASSERT_NE(Page(0), nullptr);
    ASSERT_TRUE(WaitForCompare(Page(0)));
    vdMDIChildFrame* s = Page(0)->GetSessionFrame();
    ASSERT_EQ(wxString(s->GetSessionDetails()->GetFileName(1)).ToStdString(), copy);
    EXPECT_EQ(Bytes(copy), left) << "the copy starts as the first file";

    Command(ID_EDIT_NEXT_DIFFERENCE);
    EXPECT_FALSE(Enabled(ID_MERGE_FIRST_TO_SECOND)) << "the second file is not written";
    EXPECT_FALSE(Enabled(ID_MERGE_ACCEPT_ALL_FROM_LEFT_FRAME)) << "nor taken whole";
    // Sent anyway, neither the block nor the whole side reaches the second pane.
    Command(ID_MERGE_FIRST_TO_SECOND);
    Command(ID_MERGE_ACCEPT_ALL_FROM_LEFT_FRAME);
    EXPECT_FALSE(s->AcceptAll(true));
    ASSERT_TRUE(WaitForCompare(Page(0)));
    EXPECT_EQ(Held(s, 2, 1), "right");
    EXPECT_FALSE(Enabled(ID_MERGE_UNDO)) << "nothing was merged";
    ASSERT_TRUE(Enabled(ID_MERGE_ACCEPT_ALL_FROM_RIGHT_FRAME)) << "the copy takes a whole side";
    ASSERT_TRUE(Enabled(ID_MERGE_SECOND_TO_FIRST));
    ASSERT_TRUE(CommandAndRecompare(s, ID_MERGE_SECOND_TO_FIRST));
    EXPECT_EQ(Held(s, 1, 1), "right") << "the block was taken into the copy";
    ASSERT_TRUE(Enabled(ID_MERGE_UNDO));
    ASSERT_TRUE(CommandAndRecompare(s, ID_MERGE_UNDO));
    EXPECT_EQ(Held(s, 1, 1), "left");
    ASSERT_TRUE(CommandAndRecompare(s, ID_MERGE_SECOND_TO_FIRST));
    {
        ModalAnswers ok(wxID_OK);
        Command(ID_FILE_SAVE_CHANGES);
        EXPECT_EQ(ok.shown, 1) << "the Save files dialog was shown";
    }
    ASSERT_TRUE(WaitForCompare(Page(0)));
    EXPECT_EQ(Bytes(copy), right);
    EXPECT_EQ(Bytes(one), left);
    EXPECT_EQ(Bytes(two), right);
}

TEST_F(MainFrameMergeCommands, MergeSwitchesChangeTheirSettingsWithOrWithoutASession)
{
    StartFrame();
    vdConfig* config = vdConfig::Instance();
    config->SetPromptOnMerge(1);
    Command(ID_MERGE_PROMPT_ON_MERGE);
    EXPECT_EQ(config->PromptOnMerge(), 4) << "asking becomes: do not ask, the answer is yes";
    Command(ID_MERGE_PROMPT_ON_MERGE);
    EXPECT_EQ(config->PromptOnMerge(), 1);

    vd::AppServices* app = vd::GetAppServices();
    ASSERT_NE(app, nullptr);
    Command(ID_NOGRP_SHOW_MERGE_BUTTONS_ON_SPLITTER, 0);
    EXPECT_FALSE(app->m_textView.m_bShowSplitButtons);
    Command(ID_NOGRP_SHOW_MERGE_BUTTONS_ON_SPLITTER, 1);
    EXPECT_TRUE(app->m_textView.m_bShowSplitButtons);

    vdMDIChildFrame* s = Open({"a\nb\n", "a\nc\n"});
    ASSERT_NE(s, nullptr);
    Command(ID_MERGE_LINE_MODE_MERGE, 1);
    EXPECT_TRUE(s->GetSessionDetails()->m_bMergeLineMode);
    EXPECT_TRUE(config->LineModeMerge()) << "the session's choice becomes the default";
    Command(ID_MERGE_LINE_MODE_MERGE, 0);
    EXPECT_FALSE(s->GetSessionDetails()->m_bMergeLineMode);
    EXPECT_FALSE(config->LineModeMerge());
}

} // namespace
} // namespace vdtest
