// Exit stores the open sessions and the next start reopens them; a cancelled exit changes nothing; sessions
// whose worker still runs go only after the worker has reported.
#include <type_traits>

#include <wx/weakref.h>

#include <memory>

#include <wx/menu.h>

#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/MainFrameStartPage.h"
#include "MainFrameFixture.h"
#include "app/ui/TaskBarIcon.h"
#include "commands/CommandIds.h"
#include "foundation/compare/CompareMode.h"
#include "session/SessionProp.h"
#include "sessionframe/ui/SessionTreeCtrl.h"
#include "support/ModalAnswers.h"

namespace vdtest {
namespace {

class MainFrameExitTest : public MainFrameTest {
protected:
    // Closes the frame as the window manager does and runs every pass of the close.
    bool CloseFrame()
    {
        frame_->Close(false);
        const bool gone = PumpUntil([] { return VeldaneXFrame::Existing() == nullptr; });
        if (gone)
            frame_ = nullptr;
        return gone;
    }
    static wxArrayString Stored() { return vdConfig::Instance()->OpenFiles(); }
};

TEST_F(MainFrameExitTest, ExitStoresTheOpenSessionsAndTheNextStartReopensThem)
{
    StartFrame();
    TestSessionFrame* empty = Open(VD_MODE_TEXT);
    TestSessionFrame* text = Open(VD_MODE_TEXT, "/tmp/left.txt", "/tmp/right.txt");
    TestSessionFrame* folder = Open(VD_MODE_FOLDER, "/tmp/l", "/tmp/r");
    TestSessionFrame* git = Open(VD_MODE_GIT, "/tmp/g1", "/tmp/g2");
    git->m_reopenable = false;
    text->m_uuid = "uuid-text";
    text->SetTitle("My text");
    ASSERT_TRUE(empty && text && folder);
    ASSERT_TRUE(CloseFrame());
    const wxArrayString stored = Stored();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(SessionStringField(stored[0], 2), "My text");
    EXPECT_EQ(SessionStringField(stored[0], 3), "3");
    EXPECT_EQ(SessionStringField(stored[1], 3), "1");
    const wxArrayString tree = vdConfig::Instance()->SessionProperty();
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_TRUE(tree[0].StartsWith("Last Sessions^uuid-text;My text;3;/tmp/left.txt"));
    EXPECT_FALSE(vdConfig::Instance()->framesPerNew().empty());

    // Written to disk: a fresh store reads the same list, and the next start reopens it.
    vdConfig::Cleanup();
    StartFrame();
    ASSERT_EQ(frame_->GetSessionsCount(), 2);
    EXPECT_EQ(Session(0)->GetCompareMode(), VD_MODE_TEXT);
    EXPECT_EQ(Session(0)->GetTitle(), "My text");
    EXPECT_EQ(Session(0)->m_files[0], "/tmp/left.txt");
    EXPECT_TRUE(Session(0)->m_request.bOnStartup);
    EXPECT_EQ(Session(1)->GetCompareMode(), VD_MODE_FOLDER);
    EXPECT_FALSE(frame_->StartPage().IsNewSessionOptionShown());
    // The saved-sessions tree came back with its "Last Sessions" group.
    EXPECT_EQ(frame_->DockedPanes().GetSessionTree()->GetSessionListStringArray(), tree);
}

// The services outlive the frame: a frame gone, by the close a user asks for or destroyed outright, must not leave
// its session on top for the next frame's workers, which read the session on top when their progress ends.
TEST_F(MainFrameExitTest, AFrameGoneLeavesNoSessionOnTopForTheNextStart)
{
    const auto onTop = [this] {
        vd::SessionContext* session = nullptr;
        services_.WithActiveSession([&session](vd::SessionContext* s) { session = s; });
        return session;
    };
    const std::pair<const char*, std::function<bool()>> ends[] = {
        {"closed", [this] { return CloseFrame(); }},
        {"destroyed", [this] { DestroyFrame(); return true; }},
    };
    for (const auto& [how, end] : ends) {
        SCOPED_TRACE(how);
        StartFrame();
        TestSessionFrame* first = Open(VD_MODE_TEXT, "/tmp/g1", "/tmp/g2");
        ASSERT_TRUE(first);
        ASSERT_EQ(onTop(), static_cast<vd::SessionContext*>(first));
        ASSERT_TRUE(end());
        EXPECT_EQ(onTop(), nullptr) << "the gone frame's session is still on top";
        EXPECT_EQ(services_.ActiveSessionId(), 0);

        StartFrame();
        TestSessionFrame* next = Open(VD_MODE_TEXT, "/tmp/n1", "/tmp/n2");
        ASSERT_TRUE(next);
        EXPECT_EQ(onTop(), static_cast<vd::SessionContext*>(next));
        // A worker's end reads the session on top to clear the stop mark.
        services_.SetProgressStopData(next->GetSessionId(), 0);
        EXPECT_EQ(services_.ActiveSessionId(), next->GetSessionId());
        DestroyFrame();
    }
}

TEST_F(MainFrameExitTest, OnlyTheLastOfSeveralEmptySessionsIsKept)
{
    StartFrame();
    Open(VD_MODE_TEXT);
    TestSessionFrame* last = Open(VD_MODE_TABLE);
    last->m_uuid = "last";
    ASSERT_TRUE(CloseFrame());
    const wxArrayString stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(SessionStringField(stored[0], 1), "last");
    // Without a path it is reopened but not put into "Last Sessions".
    EXPECT_TRUE(vdConfig::Instance()->SessionProperty().empty());
}

TEST_F(MainFrameExitTest, CancelledExitChangesNothing)
{
    vdConfig::Instance()->SetOpenFiles(wxArrayString(1, std::vector<wxString>{"old;Old;3;/a;/b;"}.data()));
    vdConfig::Instance()->SetSessionProperty(
        wxArrayString(1, std::vector<wxString>{"Last Sessions^old;Old;3;/a;/b;"}.data()));
    vdConfig::Instance()->SetReloadPreviouslySession(false);
    StartFrame();
    TestSessionFrame* kept = Open(VD_MODE_TEXT, "/tmp/x", "/tmp/y");
    TestSessionFrame* refusing = Open(VD_MODE_TEXT, "/tmp/p", "/tmp/q");
    refusing->m_saveAnswer = false;
    const int before = frame_->GetSessionsCount();
    frame_->Close(false);
    Pump();
    ASSERT_EQ(VeldaneXFrame::Existing(), frame_);
    EXPECT_FALSE(VeldaneXFrame::IsVDxClosed());
    EXPECT_EQ(frame_->GetSessionsCount(), before);
    EXPECT_FALSE(kept->m_dataDeleted);
    EXPECT_EQ(kept->m_historyWrites, 0);
    EXPECT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0], "old;Old;3;/a;/b;");
    EXPECT_EQ(frame_->DockedPanes().GetSessionTree()->GetSessionListStringArray()[0], "Last Sessions^old;Old;3;/a;/b;");
    // The program goes on: the next close, agreed to, goes through.
    refusing->m_saveAnswer = true;
    EXPECT_TRUE(CloseFrame());
    EXPECT_EQ(Stored().size(), 2u);
}

TEST_F(MainFrameExitTest, TheTrayIconRestoresTheWindowAndItsExitAsksTheSessionsFirst)
{
    vdConfig::Instance()->SetReloadPreviouslySession(false);
    StartFrame();
    vdxTaskBarIcon icon;
    const std::unique_ptr<wxMenu> menu(icon.CreatePopupMenu());
    ASSERT_EQ(menu->GetMenuItemCount(), 2u);
    EXPECT_EQ(menu->FindItemByPosition(0)->GetId(), vdxTaskBarIcon::kRestoreId);
    EXPECT_EQ(menu->FindItemByPosition(0)->GetItemLabel(), "&Restore Veldane");
    EXPECT_EQ(menu->FindItemByPosition(1)->GetId(), vdxTaskBarIcon::kExitId);
    EXPECT_EQ(menu->FindItemByPosition(1)->GetItemLabel(), "E&xit");

    // A single press on the icon and the menu's first item both bring a window put away back.
    const auto press = [&icon] {
        wxTaskBarIconEvent down(wxEVT_TASKBAR_LEFT_DOWN, &icon);
        icon.ProcessEvent(down);
    };
    const auto pick = [&icon](int id) {
        wxCommandEvent item(wxEVT_MENU, id);
        icon.ProcessEvent(item);
        Pump();
    };
    for (const auto& restore : std::vector<std::function<void()>>{press, [&] { pick(vdxTaskBarIcon::kRestoreId); }}) {
        frame_->Hide();
        restore();
        EXPECT_TRUE(frame_->IsShown());
    }

    // Exit goes through the sessions' questions: a refusal keeps the program, an agreement ends it.
    TestSessionFrame* refusing = Open(VD_MODE_TEXT, "/tmp/p", "/tmp/q");
    refusing->m_saveAnswer = false;
    pick(vdxTaskBarIcon::kExitId);
    ASSERT_EQ(VeldaneXFrame::Existing(), frame_);
    EXPECT_FALSE(VeldaneXFrame::IsVDxClosed());
    refusing->m_saveAnswer = true;
    pick(vdxTaskBarIcon::kExitId);
    const bool gone = PumpUntil([] { return VeldaneXFrame::Existing() == nullptr; });
    EXPECT_TRUE(gone);
    if (gone)
        frame_ = nullptr;
}

TEST_F(MainFrameExitTest, MoreThanTenSessionsFillTheGroupAndTellTheLimitOnce)
{
    StartFrame();
    for (int i = 0; i < 12; ++i)
        Open(VD_MODE_TEXT, wxString::Format("/tmp/a%d", i), wxString::Format("/tmp/b%d", i));
    ModalAnswers answers(wxID_OK);
    ASSERT_TRUE(CloseFrame());
    EXPECT_EQ(answers.shown, 1);
    EXPECT_EQ(Stored().size(), 12u);
    const wxArrayString tree = vdConfig::Instance()->SessionProperty();
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_EQ(wxSplit(tree[0], '^', '\0').size(), 11u); // the group's name and its ten sessions
}

TEST_F(MainFrameExitTest, ReopeningStopsAtTheTabLimit)
{
    wxArrayString many;
    for (int i = 0; i < 60; ++i)
        many.Add(wxString::Format("u%d;S%d;3;/a;/b;", i, i));
    vdConfig::Instance()->SetOpenFiles(many);
    StartFrame();
    EXPECT_EQ(frame_->GetSessionsCount(), 50);
}

TEST_F(MainFrameExitTest, ForcedCloseStillStoresLayoutAndSavedSessions)
{
    StartFrame();
    Open(VD_MODE_TEXT, "/tmp/f1", "/tmp/f2");
    wxCloseEvent forced(wxEVT_CLOSE_WINDOW, frame_->GetId());
    forced.SetCanVeto(false);
    forced.SetEventObject(frame_);
    frame_->GetEventHandler()->ProcessEvent(forced);
    EXPECT_FALSE(vdConfig::Instance()->framesPerNew().empty());
    EXPECT_EQ(vdConfig::Instance()->SessionProperty().size(), 1u);
    EXPECT_EQ(Stored().size(), 1u);
}

TEST_F(MainFrameExitTest, SessionClosedWhileItsWorkerRunsGoesAfterTheWorkerReported)
{
    StartFrame();
    TestSessionFrame* busy = Open(VD_MODE_TEXT);
    wxWeakRef<wxWindow> window(busy);
    busy->m_holdReport = true;
    busy->StartWorker();
    Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
    wxMilliSleep(100);
    Pump();
    // Asked to stop, but still there while its worker runs.
    ASSERT_TRUE(window);
    EXPECT_TRUE(busy->m_stop.load());
    EXPECT_FALSE(busy->m_dataDeleted);
    busy->m_holdReport = false;
    ASSERT_TRUE(PumpUntil([&] { return !window; }));
    EXPECT_EQ(frame_->GetSessionsCount(), 0);
}

TEST_F(MainFrameExitTest, ExitWaitsForARunningCompareAndThenCloses)
{
    StartFrame();
    TestSessionFrame* busy = Open(VD_MODE_TEXT, "/tmp/w1", "/tmp/w2");
    busy->m_holdReport = true; // the worker reports only when the test has looked
    busy->StartWorker();
    const int abortBefore = services_.m_bAppAbortState;
    frame_->Close(false);
    Pump();
    ASSERT_EQ(VeldaneXFrame::Existing(), frame_); // vetoed while the compare runs
    EXPECT_TRUE(busy->m_stop.load());
    EXPECT_NE(services_.m_bAppAbortState, abortBefore); // operations started before see the exit
    busy->m_holdReport = false;
    EXPECT_TRUE(PumpUntil([] { return VeldaneXFrame::Existing() == nullptr; }));
    frame_ = nullptr;
    EXPECT_EQ(Stored().size(), 1u);
    // The close came back once the work stopped; the abort state did not return to where it started.
    EXPECT_NE(services_.m_bAppAbortState, abortBefore);
}

TEST_F(MainFrameExitTest, TheSessionsPaneIsStoredAndComesBackShown)
{
    // Quitting from the start page: the page stands in the sessions' place, which the layout still stores shown.
    StartFrame();
    ASSERT_TRUE(frame_->StartPage().IsNewSessionOptionShown());
    ASSERT_TRUE(CloseFrame());
    const wxString stored = vdConfig::Instance()->framesPerNew();
    vdConfig::Cleanup();
    frame_ = VeldaneXFrame::GetInstance();
    vdxAuiManager* manager = frame_->GetAuiManager();
    auto panes = manager->SavedPanes(stored);
    ASSERT_TRUE(panes.count("Sessions"));
    EXPECT_TRUE(panes["Sessions"].IsShown());

    // A layout stored hidden by an earlier run does not hide the sessions of a start on files either.
    manager->GetPane("Sessions").Hide();
    const wxString hidden = manager->SavePerspective();
    ASSERT_FALSE(manager->SavedPanes(hidden)["Sessions"].IsShown());
    vdConfig::Instance()->SetframesPerNew(hidden);
    DestroyFrame();
    frame_ = VeldaneXFrame::GetInstance();
    ASSERT_TRUE(Open(VD_MODE_TEXT, "/tmp/a.txt", "/tmp/b.txt"));
    frame_->Show();
    frame_->SetAppStarted();
    frame_->StartPage().CheckNewSessionOption();
    Pump();
    EXPECT_FALSE(frame_->StartPage().IsNewSessionOptionShown());
    EXPECT_TRUE(frame_->GetAuiManager()->GetPane("Sessions").IsShown());
    EXPECT_TRUE(frame_->GetClientWindow()->IsShown());
}

} // namespace
} // namespace vdtest
