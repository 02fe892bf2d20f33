// How the main frame dispatches commands: its own rows answer them, never the session page's table first,
// and the catch-all rows take what no specific row answers.
#include <gtest/gtest.h>

#include "EditCommandsFixture.h"
#include "commands/CommandIds.h"

namespace vdtest {
namespace {

using MainFrameDispatch = MainFrameEditCommands;

TEST_F(MainFrameDispatch, AFrameCommandNeverReachesTheActiveSessionPageFirst)
{
    ASSERT_NE(Open({"a\nb\n", "a\nc\n"}), nullptr);
    vdSessionPage* page = Page(0);
    int pageSaw = 0;
    // A page handler that would swallow the command if the frame offered it to the page first.
    page->Bind(wxEVT_MENU, [&pageSaw](wxCommandEvent&) { ++pageSaw; }, ID_VIEW_LINE_NUMBERS);
    vdConfig::Instance()->SetShowLineNumbers(false);
    Command(ID_VIEW_LINE_NUMBERS, 1);
    EXPECT_EQ(pageSaw, 0);
    EXPECT_TRUE(vdConfig::Instance()->ShowLineNumbers()) << "the frame's own handler ran";
}

TEST_F(MainFrameDispatch, CatchAllRowsAnswerWhatNoSpecificRowTakes)
{
    StartFrame();
    // No specific update row: the command-state rules enable the preferences.
    EXPECT_TRUE(Enabled(ID_EDIT_PREFERENCES));
    // Next difference without a session passes the command on and nothing answers it with an error.
    RecordingPrompt prompt{wxID_OK};
    Command(ID_EDIT_NEXT_DIFFERENCE);
    EXPECT_TRUE(prompt.messages.empty());
}

} // namespace
} // namespace vdtest
