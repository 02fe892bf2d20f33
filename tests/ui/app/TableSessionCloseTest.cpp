// Closing a table session with changes not on disk: the session asks about each changed side, and its answer
// decides whether the close goes on.
#include <gtest/gtest.h>

#include "SessionPageFixture.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "support/RecordingPrompt.h"
#include "commands/CommandIds.h"
#include "table/TableMode.h"

namespace vdtest {
namespace {

class TableSessionClose : public SessionPageTest {};

TEST_F(TableSessionClose, TheSessionAnswersFromItsTablesChanges)
{
    struct Case {
        const char* name;
        bool edit;
        int answer;
        bool goesOn;
        int asked;
    };
    const Case cases[] = {
        {"nothing changed", false, wxID_CANCEL, true, 0},
        {"an edit, cancel", true, wxID_CANCEL, false, 1},
        {"an edit, no", true, wxID_NO, true, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        vdMDIChildFrame* session = NewSession(ID_SESSION_NEW_SESSION_TABLE);
        ASSERT_NE(session, nullptr) << c.name;
        auto* page = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetCurrentPage());
        ASSERT_NE(page, nullptr) << c.name;
        vdSessionDetails* d = session->GetSessionDetails();
        if (!d->GetTableMode())
            d->InitTableMode();
        CTableMode* tm = d->GetTableMode();
        ASSERT_NE(tm, nullptr) << c.name;
        const std::string right = Write("r" + std::to_string(n) + ".csv", "id,v\n1,a\n2,x\n");
        ASSERT_EQ(tm->LoadTable(1, wxString::FromUTF8(Write("l" + std::to_string(n) + ".csv", "id,v\n1,a\n2,b\n"))
                                       .ToStdWstring()),
                  0);
        ASSERT_EQ(tm->LoadTable(2, wxString::FromUTF8(right).ToStdWstring()), 0);
        ASSERT_TRUE(tm->Compare()) << c.name;
        if (c.edit) {
            ASSERT_TRUE(tm->EditCell(2, 2, 1, "y")) << c.name;
        }

        RecordingPrompt prompt(c.answer);
        EXPECT_EQ(page->TryToSaveTables(false), c.goesOn) << c.name;
        EXPECT_EQ(prompt.asked, c.asked) << c.name;
        if (c.asked) {
            EXPECT_EQ(prompt.message, L"You have unsaved edit changes in file '" +
                                          wxString::FromUTF8(right).ToStdWstring() +
                                          L"'.\nDo you want to save these changes?")
                << c.name;
        }
    }
}

// The session closes of the main window (Close Active Session, its key, the output pane's menu item, the tab's
// close button, Close All Sessions Except This and the notebook's close by tab position) ask about a changed
// table before it goes: Cancel keeps the session and its edit, No lets it close.
TEST_F(TableSessionClose, ClosingTheSessionAsksAboutAChangedTable)
{
    enum How { kCloseCommand, kOutputMenuItem, kTabButton, kAllExceptThis, kByNumber };
    // The output pane's context menu sends its own small ids to the frame's last menu row.
    constexpr int kOutputMenuCloseActive = 2;
    struct Case {
        const char* name;
        How how;
        int answer;
        bool stays;
    };
    const Case cases[] = {
        {"close command, cancel", kCloseCommand, wxID_CANCEL, true},
        {"close command, no", kCloseCommand, wxID_NO, false},
        {"output menu item, cancel", kOutputMenuItem, wxID_CANCEL, true},
        {"output menu item, no", kOutputMenuItem, wxID_NO, false},
        {"tab button, cancel", kTabButton, wxID_CANCEL, true},
        {"all except this, cancel", kAllExceptThis, wxID_CANCEL, true},
        {"all except this, no", kAllExceptThis, wxID_NO, false},
        {"CloseSessionByNum, cancel", kByNumber, wxID_CANCEL, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++n;
        vdMDIChildFrame* session = NewSession(ID_SESSION_NEW_SESSION_TABLE);
        ASSERT_NE(session, nullptr);
        vdSessionDetails* d = session->GetSessionDetails();
        if (!d->GetTableMode())
            d->InitTableMode();
        CTableMode* tm = d->GetTableMode();
        ASSERT_NE(tm, nullptr);
        const std::string tag = "c" + std::to_string(n);
        ASSERT_EQ(tm->LoadTable(1, wxString::FromUTF8(Write(tag + "l.csv", "id,v\n1,a\n2,b\n")).ToStdWstring()), 0);
        ASSERT_EQ(tm->LoadTable(2, wxString::FromUTF8(Write(tag + "r.csv", "id,v\n1,a\n2,x\n")).ToStdWstring()), 0);
        ASSERT_TRUE(tm->Compare());
        ASSERT_TRUE(tm->EditCell(2, 2, 1, "y"));
        ASSERT_EQ(frame_->GetSessionsCount(), 1);
        // Except This keeps the session on top: another one, with nothing to ask about.
        const int others = c.how == kAllExceptThis ? 1 : 0;
        if (others) {
            ASSERT_NE(NewSession(ID_SESSION_NEW_SESSION_FOLDER), nullptr);
            frame_->GetNotebook()->SetSelection(1);
            Pump();
        }
        {
            RecordingPrompt prompt(c.answer);
            if (c.how == kCloseCommand) {
                Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
            } else if (c.how == kOutputMenuItem) {
                Command(kOutputMenuCloseActive);
            } else if (c.how == kTabButton) {
                PressTabCloseButton(0);
            } else if (c.how == kAllExceptThis) {
                Command(ID_SESSION_CLOSE_ALL_EXCEPT_THIS);
            } else {
                frame_->SessionNotebook().CloseSessionByNum(0, nullptr, true);
            }
            Settle();
            EXPECT_EQ(prompt.asked, 1) << "the changed table was not offered for saving";
            EXPECT_EQ(frame_->GetSessionsCount(), (c.stays ? 1 : 0) + others);
        }
        RecordingPrompt no(wxID_NO);
        Command(ID_SESSION_CLOSE_ALL_SESSIONS);
        ASSERT_EQ(frame_->GetSessionsCount(), 0);
    }
}

} // namespace
} // namespace vdtest
