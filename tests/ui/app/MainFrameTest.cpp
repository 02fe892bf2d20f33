// The main frame starts with its panes, toolbar, notebooks, start page and status bar, and opens, switches,
// renames and closes sessions of every mode from its commands.
#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/textdlg.h>

#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/MainFrameStartPage.h"
#include "MainFrameFixture.h"
#include "app/ui/MainFrameStatusBar.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "commands/CommandIds.h"
#include "sessionframe/ui/SessionTreeCtrl.h"
#include "support/ModalAnswers.h"

namespace vdtest {
namespace {

// Drives the main frame through its menu commands and notebook, and checks which sessions are
// open, in which order and with what title. Each test calls StartFrame first, adds sessions with
// Open or a command, and then compares the session count and the state of the frame. Sessions are
// TestSessionFrame objects: m_saveAnswer sets how the save prompt is answered and m_savePrompts
// counts how often it was asked. A command that brings up a dialog needs a ModalAnswers object
// alive while it runs. The start page and the notebook take turns: one shows with no session, the
// other with at least one.
TEST_F(MainFrameTest, StartsWithItsPanesToolbarNotebooksStartPageAndStatusBar)
{
    StartFrame();
    EXPECT_EQ(VeldaneXFrame::GetInstance(), frame_); // one frame only
    EXPECT_EQ(frame_->GetId(), 6000);
    wxAuiManager* aui = frame_->GetAuiManager();
    struct Pane {
        const char* name;
        bool shown;
        bool autoHide;
    };
    // Without a stored layout the side panes wait in their side bars (auto-hidden, not docked) and leave the
    // sessions the room; the Git panes are hidden until a Git session needs them.
    const Pane panes[] = {{"Places & Sessions", false, true}, {"Output Window", false, true},
                          {"File Preview", false, true},      {"Legend & Filters", false, true},
                          {"Repositories", false, false},     {"Branch browser", false, false},
                          {"Conflicts", false, false},        {"Main", true, false},
                          {"Merge", false, false},            {"Display", false, false}};
    for (const Pane& p : panes) {
        SCOPED_TRACE(p.name);
        // GetPane returns a shared null pane for an unknown name, so IsOk must be checked before
        // the flags mean anything.
        const wxAuiPaneInfo& info = aui->GetPane(p.name);
        ASSERT_TRUE(info.IsOk());
        EXPECT_EQ(info.IsShown(), p.shown);
        // IsShown is false both for a pane waiting in a side bar and for a hidden one. This flag
        // tells them apart: "File Preview" has it, "Repositories" does not.
        EXPECT_EQ(vdxAuiManager::IsAutoHide(info), p.autoHide);
    }
    EXPECT_TRUE(aui->GetPane("Main").IsToolbar());
    wxAuiNotebook* workspace = frame_->DockedPanes().GetWorkspaceNotebook();
    ASSERT_EQ(workspace->GetPageCount(), 3u);
    EXPECT_EQ(workspace->GetPageText(0), "Places");
    EXPECT_EQ(workspace->GetPageText(1), "Session");
    EXPECT_EQ(workspace->GetPageText(2), "Remote");
    EXPECT_EQ(frame_->GetClientWindow()->GetId(), 7000);
    ASSERT_NE(frame_->GetMenuBar(), nullptr);
    EXPECT_NE(frame_->GetMenuBar()->FindMenu("File"), wxNOT_FOUND);
    EXPECT_NE(frame_->GetMenuBar()->FindMenu("Session"), wxNOT_FOUND);

    // No session open: the start page stands where the notebook would, the bar says there is nothing.
    EXPECT_TRUE(frame_->StartPage().IsNewSessionOptionShown());
    ASSERT_NE(frame_->StartPage().GetStartPage(), nullptr);
    EXPECT_TRUE(frame_->StartPage().GetStartPage()->IsShown());
    // The page has the centre to itself: the notebook's pane is hidden, not only its window.
    EXPECT_FALSE(wxAuiManager::GetManager(frame_)->GetPane("Sessions").IsShown());
    EXPECT_FALSE(frame_->GetClientWindow()->IsShown());
    wxStatusBar* bar = frame_->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetId(), 29990);
    EXPECT_EQ(bar->GetFieldsCount(), 5);
    frame_->StatusBar().UpdateStatusBar(0, false);
    EXPECT_EQ(bar->GetStatusText(4), "Nothing to compare");
    // wxWidgets reads a negative width as a share of the spare room, so field 0 stretches with the
    // frame while field 1 stays 2 pixels wide.
    EXPECT_EQ(bar->GetStatusWidth(0), -1);
    EXPECT_EQ(bar->GetStatusWidth(1), 2);
}

TEST_F(MainFrameTest, NewSessionCommandsOpenEveryModeWithItsTitle)
{
    StartFrame();
    // The integer sent with the command chooses a variant of the same mode. A null title means
    // that any title but an empty one will do.
    struct Case {
        int command;
        int integer;
        int mode;
        const char* title;
        unsigned gitFlags;
    };
    // The same command appears with different integers where the title depends on them: text mode
    // gives "Text Compare" for -1 and "PDF Compare" for 1, both in mode 3. Likewise the three-way
    // folder command gives "3Way Folder Compare" for -1 and "3-way Folder Compare" for 0.
    const Case cases[] = {
        {ID_SESSION_NEW_SESSION_TEXT_MODE, -1, 3, "Text Compare", 0},
        {ID_SESSION_NEW_SESSION_TEXT_MODE, 1, 3, "PDF Compare", 0},
        {ID_SESSION_NEW_SESSION_TEXT_MODE_THREE_WAY, 0, 4, nullptr, 0},
        {ID_SESSION_NEW_SESSION_BINARY_FAST, 0, 5, nullptr, 0},
        {ID_SESSION_NEW_SESSION_BINARY_SMART, 0, 6, nullptr, 0},
        {ID_SESSION_NEW_SESSION_FOLDER, 4, 1, "Zip/Rar/Jar Compare", 0},
        {ID_SESSION_NEW_SESSION_FOLDER_THREE_WAY, -1, 2, "3Way Folder Compare", 0},
        {ID_SESSION_NEW_SESSION_FOLDER_THREE_WAY, 0, 2, "3-way Folder Compare", 0},
        {ID_SESSION_NEW_SESSION_FOLDER_SYNC, 0, 7, nullptr, 0},
        {ID_SESSION_NEW_SESSION_TABLE, 0, 8, nullptr, 0},
        {KORTA_NEW_GITMODE_C, 0, 9, "Git resolve conflicts", 48},
        {KORTA_NEW_GITMODE_V, 0, 9, "Git diff versions", 35},
    };
    int pages = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Command(c.command, c.integer);
        // Sessions stay open from row to row, so each command must add exactly one, and the new
        // session is the last at index pages - 1. The assertion stops the test before a wrong
        // index is read.
        ASSERT_EQ(frame_->GetSessionsCount(), ++pages);
        TestSessionFrame* s = Session(pages - 1);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->GetCompareMode(), c.mode);
        EXPECT_EQ(s->m_request.uiGitCreationFlags, c.gitFlags);
        if (c.title)
            EXPECT_EQ(s->GetTitle(), c.title);
        else
            EXPECT_FALSE(s->GetTitle().empty());
    }
    // With a session open the notebook is back and the start page gone.
    EXPECT_FALSE(frame_->StartPage().IsNewSessionOptionShown());
    EXPECT_TRUE(frame_->GetClientWindow()->IsShown());
}

TEST_F(MainFrameTest, FiftySessionsAtMostAndTheStartPageLinksAtMostTen)
{
    StartFrame();
    // Nine sessions leave room for one more link request: the first event brings the count to 10,
    // the second is refused.
    for (int i = 0; i < 9; ++i)
        Open(3);
    frame_->SessionNotebook().SendOpenSessionEvent(5, 0);
    EXPECT_EQ(frame_->GetSessionsCount(), 10);
    frame_->SessionNotebook().SendOpenSessionEvent(5, 0); // another invocation's add request at 10 open tabs
    EXPECT_EQ(frame_->GetSessionsCount(), 10);
    // Opens 40 more, from 10 to 50. The limit of ten holds for the link events and not for
    // sessions opened this way.
    for (int i = 10; i < 50; ++i)
        Open(3);
    ASSERT_EQ(frame_->GetSessionsCount(), 50);
    // The refusal is a modal dialog, which would otherwise wait for a user. The count of shown
    // dialogs proves that the command was refused with a message and not silently.
    ModalAnswers answers(wxID_OK);
    Command(ID_SESSION_NEW_SESSION_TABLE);
    EXPECT_EQ(answers.shown, 1); // "You have reached the maximum session count."
    EXPECT_EQ(frame_->GetSessionsCount(), 50);
}

TEST_F(MainFrameTest, SwitchRenameAndCloseSessions)
{
    StartFrame();
    TestSessionFrame* first = Open(3, "/tmp/a.txt", "/tmp/b.txt");
    TestSessionFrame* second = Open(1);
    ASSERT_TRUE(first && second);
    // The session opened last becomes the active one, so the first has to be selected before it
    // can be renamed.
    EXPECT_EQ(frame_->GetActiveSession(), second);
    frame_->GetNotebook()->SetSelection(0);
    Pump();
    EXPECT_EQ(frame_->GetActiveSession(), first);
    // The lookup by id does not depend on which session is active, and an unknown id gives null.
    EXPECT_EQ(frame_->GetSessionById(second->GetSessionId()), second);
    EXPECT_EQ(frame_->GetSessionById(-5), nullptr);

    {
        // The callback fills in the name while the dialog is up, and OK then accepts it. The cast
        // leaves a dialog of another kind untouched.
        ModalAnswers answers(wxID_OK, [](wxDialog* d) {
            if (auto* entry = dynamic_cast<wxTextEntryDialog*>(d))
                entry->SetValue("Renamed");
        });
        Command(ID_SESSION_RENAME_SESSION);
        EXPECT_EQ(answers.shown, 1);
    }
    EXPECT_EQ(first->GetTitle(), "Renamed");
    {
        ModalAnswers answers(wxID_OK, [](wxDialog* d) {
            if (auto* entry = dynamic_cast<wxTextEntryDialog*>(d))
                entry->SetValue("");
        });
        Command(ID_SESSION_RENAME_SESSION);
    }
    EXPECT_EQ(first->GetTitle(), ""); // an empty name is taken as it is

    // The first session is still the active one, so this closes index 0 and the second must take
    // its place.
    Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
    ASSERT_EQ(frame_->GetSessionsCount(), 1);
    EXPECT_EQ(frame_->GetActiveSession(), second);
    EXPECT_EQ(second->m_historyWrites, 0);
    Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
    EXPECT_EQ(frame_->GetSessionsCount(), 0);
    EXPECT_TRUE(frame_->StartPage().IsNewSessionOptionShown());
    EXPECT_EQ(frame_->GetStatusBar()->GetStatusText(4), "Nothing to compare");
    EXPECT_EQ(frame_->StatusIconIndex(), 0);
}

TEST_F(MainFrameTest, CloseAllStopsAtTheSessionWhosePromptIsCancelled)
{
    StartFrame();
    TestSessionFrame* first = Open(3);
    TestSessionFrame* middle = Open(3);
    Open(3);
    // Close All works from the last tab to the first: the third session goes, this one refuses,
    // and the first is never asked. Hence two sessions stay and the first has no prompts.
    middle->m_saveAnswer = false;
    Command(ID_SESSION_CLOSE_ALL_SESSIONS);
    ASSERT_EQ(frame_->GetSessionsCount(), 2);
    EXPECT_EQ(Session(0), first);
    EXPECT_EQ(Session(1), middle);
    EXPECT_EQ(first->m_savePrompts, 0);
    EXPECT_FALSE(frame_->StartPage().IsNewSessionOptionShown());

    // Close All Except This asks every kind of session: a table whose prompt is cancelled stops it too.
    middle->m_saveAnswer = true;
    TestSessionFrame* table = Open(8);
    table->m_saveAnswer = false;
    // The first session is "this", which leaves the middle one and the table to be closed.
    frame_->GetNotebook()->SetSelection(0);
    Pump();
    Command(ID_SESSION_CLOSE_ALL_EXCEPT_THIS);
    // The order is again from the end, so the table at index 2 is asked first. Its refusal keeps
    // all three sessions, and the middle one still has just the prompt of the earlier Close All.
    ASSERT_EQ(frame_->GetSessionsCount(), 3) << "the changed table was dropped unasked";
    EXPECT_EQ(table->m_savePrompts, 1);
    EXPECT_EQ(middle->m_savePrompts, 1) << "only the prompt of the first Close All: nothing past the table";
    table->m_saveAnswer = true;
    // With the table now willing, the run goes on to the middle session and leaves the first.
    Command(ID_SESSION_CLOSE_ALL_EXCEPT_THIS);
    ASSERT_EQ(frame_->GetSessionsCount(), 1);
    EXPECT_EQ(Session(0), first);
    Command(ID_SESSION_CLOSE_ALL_SESSIONS);
    EXPECT_EQ(frame_->GetSessionsCount(), 0);
    EXPECT_TRUE(frame_->StartPage().IsNewSessionOptionShown());
}

// Every close that drops a session asks a session of every kind with unsaved work first (a text pair, a Git
// conflict with a side taken, a merged table): a cancelled prompt keeps it, an answered one lets it go.
TEST_F(MainFrameTest, EveryCloseGoesThroughTheSavePrompt)
{
    enum How { kTabButton, kTabDoubleClick, kCloseActive, kCloseAll, kCloseAllExceptThis, kCloseByNumber };
    struct Row {
        const char* name;
        How how;
    };
    // Each row is run with each of the three modes and starts from an empty notebook, so the
    // session under test is at index 0 for the ways that close by position.
    const Row rows[] = {
        {"tab close button", kTabButton},
        {"double click on the tab", kTabDoubleClick},
        {"Close Active Session", kCloseActive},
        {"Close All Sessions", kCloseAll},
        {"Close All Sessions Except This", kCloseAllExceptThis},
        {"CloseSessionByNum", kCloseByNumber},
    };
    StartFrame();
    for (const Row& row : rows) {
        for (const int mode : {3, 9, 8}) {
            SCOPED_TRACE(std::string(row.name) + ", mode " + std::to_string(mode));
            TestSessionFrame* session = Open(mode);
            // The first close is to be refused. The answer is switched further down so that the
            // same session can then be let go.
            session->m_saveAnswer = false;
            // Except This needs another session on top; a folder session has nothing to ask about.
            const bool other = row.how == kCloseAllExceptThis;
            if (other) {
                Open(1);
                // The folder session is at index 1 and is selected so that it counts as "this",
                // which makes the session at index 0 the one to be closed.
                frame_->GetNotebook()->SetSelection(1);
                Pump();
            }
            const auto close = [&] {
                switch (row.how) {
                case kTabButton: PressTabCloseButton(0); break;
                case kTabDoubleClick: {
                    // The handler is called directly with an event made by hand, so the tab index
                    // has to be set in it; there is no real click to take it from.
                    wxAuiNotebookEvent click(wxEVT_AUINOTEBOOK_BG_DCLICK, frame_->GetNotebook()->GetId());
                    click.SetSelection(0);
                    frame_->SessionNotebook().OnNotebookBackgroundDblClick(click);
                    break;
                }
                case kCloseActive: Command(ID_SESSION_CLOSE_ACTIVE_SESSION); break;
                case kCloseAll: Command(ID_SESSION_CLOSE_ALL_SESSIONS); break;
                case kCloseAllExceptThis: Command(ID_SESSION_CLOSE_ALL_EXCEPT_THIS); break;
                case kCloseByNumber: frame_->SessionNotebook().CloseSessionByNum(0, nullptr, true); break;
                }
                // Some ways of closing finish in queued events, so the count is read after they
                // have run.
                Pump();
            };
            close();
            ASSERT_EQ(frame_->GetSessionsCount(), other ? 2 : 1) << "dropped unasked";
            // Exactly one prompt: none would mean that the session was not asked, two that one
            // close asked twice.
            EXPECT_EQ(session->m_savePrompts, 1); // cancelled: the session stays
            session->m_saveAnswer = true;
            close();
            ASSERT_EQ(frame_->GetSessionsCount(), other ? 1 : 0);
            if (other) {
                // The folder session survived as "this" and must go too, or the next round would
                // not find its session at index 0.
                Command(ID_SESSION_CLOSE_ALL_SESSIONS);
                ASSERT_EQ(frame_->GetSessionsCount(), 0);
            }
        }
    }
}

TEST_F(MainFrameTest, GroupAndSaveAllStoresEachSessionUnderItsNewUuid)
{
    StartFrame();
    TestSessionFrame* a = Open(3, "/tmp/a1", "/tmp/a2");
    TestSessionFrame* b = Open(1, "/tmp/d1", "/tmp/d2");
    // Known old values make it visible that the command gave each session a new uuid.
    a->m_uuid = "old-a";
    b->m_uuid = "old-b";
    Command(ID_SESSION_GROUP_AND_SAVE_ALL);
    EXPECT_NE(a->m_uuid, "old-a");
    EXPECT_NE(b->m_uuid, "old-b");
    const wxArrayString stored = frame_->DockedPanes().GetSessionTree()->GetSessionListStringArray();
    // Both sessions are stored as one group, so the list has a single entry.
    ASSERT_EQ(stored.size(), 1u);
    // The escape character is switched off with '\0'. By default wxSplit treats a backslash as an
    // escape, which would alter stored text that contains one.
    const wxArrayString parts = wxSplit(stored[0], '^', '\0');
    // One leading part for the group and one for each of the two sessions, in tab order.
    ASSERT_EQ(parts.size(), 3u);
    // The semicolon belongs to the check: it shows that the new uuid is the whole first field and
    // not just the start of a longer one.
    EXPECT_TRUE(parts[1].StartsWith(a->m_uuid + ";"));
    EXPECT_TRUE(parts[2].StartsWith(b->m_uuid + ";"));
}

} // namespace
} // namespace vdtest
