// How the main frame dispatches commands: its own rows answer them, never the session page's table first,
// and the catch-all rows take what no specific row answers.
#include <gtest/gtest.h>

#include "EditCommandsFixture.h"
#include "commands/CommandIds.h"
#include "foundation/compare/CompareMode.h"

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

TEST_F(MainFrameDispatch, AMenuCommandNoRowTakesStopsAtTheFrame)
{
    StartFrame();
    int appSaw = 0;
    const auto countAtApp = [&appSaw](wxCommandEvent& e) {
        ++appSaw;
        e.Skip();
    };
    wxTheApp->Bind(wxEVT_MENU, countAtApp);
    const int sessionsBefore = frame_->GetSessionsCount();
    // An id handed out at run time, a command whose handler passes it on without a session, and a new-session
    // command the frame answers itself: none may go on to the application object (which would open a second
    // session for the last one).
    for (const int id : {static_cast<int>(wxWindow::NewControlId()), static_cast<int>(ID_EDIT_NEXT_DIFFERENCE),
                         static_cast<int>(ID_SESSION_NEW_SESSION_TEXT_MODE)})
        Command(id);
    wxTheApp->Unbind(wxEVT_MENU, countAtApp);
    EXPECT_EQ(appSaw, 0);
    EXPECT_EQ(frame_->GetSessionsCount(), sessionsBefore + 1);
}

using MainFrameSessionCloseIds = MainFrameTest;

TEST_F(MainFrameSessionCloseIds, TheCatchAllClosesTheActiveAllOrAllButTheActiveSession)
{
    StartFrame();
    struct Case {
        int id;
        int left; // sessions left of three, the third active
        bool activeStays;
    };
    for (const Case c : {Case{2, 2, false}, Case{3, 0, false}, Case{4, 1, true}}) {
        SCOPED_TRACE(c.id);
        while (frame_->GetSessionsCount() > 0)
            Command(3);
        Open(VD_MODE_TEXT);
        Open(VD_MODE_TEXT);
        TestSessionFrame* active = Open(VD_MODE_TEXT);
        ASSERT_EQ(frame_->GetSessionsCount(), 3);
        active->m_uuid = "active";
        Command(c.id);
        ASSERT_EQ(frame_->GetSessionsCount(), c.left);
        if (c.left > 0) {
            EXPECT_EQ(Session(0)->m_uuid == "active" || Session(c.left - 1)->m_uuid == "active", c.activeStays);
        }
    }
}

} // namespace
} // namespace vdtest
