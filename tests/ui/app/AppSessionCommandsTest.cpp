// Session commands that reach the application object: kept while there is no main frame, then run by the frame,
// which comes up when it was hidden.
#include "MainFrameFixture.h"
#include "app/ui/AppSessionCommands.h"
#include "commands/CommandIds.h"

namespace vdtest {
namespace {

class AppSessionCommands : public MainFrameTest {};

TEST_F(AppSessionCommands, WithoutAMainFrameNothingIsDone)
{
    wxCommandEvent command(wxEVT_MENU, ID_SESSION_NEW_SESSION_FOLDER);
    EXPECT_FALSE(ForwardSessionCommand(nullptr, command));
    EXPECT_EQ(VeldaneXFrame::Existing(), nullptr);
}

TEST_F(AppSessionCommands, TheMainFrameOpensTheSessionAndIsShown)
{
    StartFrame();
    frame_->Hide();
    Pump();
    const struct {
        int id;
        int mode;
    } rows[] = {
        {ID_SESSION_NEW_SESSION_FOLDER, 1},
        {ID_SESSION_NEW_SESSION_TABLE, 8},
        {KORTA_NEW_GITMODE_C, 9},
    };
    int pages = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        wxCommandEvent command(wxEVT_MENU, row.id);
        ASSERT_TRUE(ForwardSessionCommand(frame_, command));
        Pump();
        ASSERT_EQ(frame_->GetSessionsCount(), ++pages);
        EXPECT_EQ(Session(pages - 1)->GetCompareMode(), row.mode);
        EXPECT_TRUE(frame_->IsShown());
        EXPECT_EQ(wxTheApp->GetTopWindow(), frame_);
        frame_->Hide();
    }
    // An id of no session command of its own opens a text session.
    wxCommandEvent other(wxEVT_MENU, ID_SESSION_RENAME_SESSION);
    frame_->RunSessionCommand(other);
    Pump();
    ASSERT_EQ(frame_->GetSessionsCount(), ++pages);
    EXPECT_EQ(Session(pages - 1)->GetCompareMode(), 3);
    EXPECT_TRUE(VeldaneXFrame::IsSessionCommand(ID_SESSION_DEFINE_SESSION_TABLE_MODE));
    EXPECT_FALSE(VeldaneXFrame::IsSessionCommand(ID_SESSION_RENAME_SESSION));
}

} // namespace
} // namespace vdtest
