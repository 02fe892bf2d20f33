// What the application offers around the main frame: saved sessions opened by name, Escape closing the program
// when the command line asked for it, status-bar and output texts sent from worker threads, the refresh request
// and the error box.
#include <thread>

#include <wx/statusbr.h>

#include "app/ui/MainFrameDockedPanes.h"
#include "MainFrameFixture.h"
#include "app/CmdLineProcessor.h"
#include "app/StartupSession.h"
#include "app/ui/VeldaneXApp.h"
#include "foundation/services/ProgramEvents.h"
#include "app/ui/OutputPane.h"
#include "commands/CommandIds.h"
#include "support/ModalAnswers.h"
#include "support/RecordingPrompt.h"

namespace vdtest {
namespace {

class MainFrameAppServicesTest : public MainFrameTest {
protected:
    // The saved-sessions tree the frame starts with, in its stored form.
    static void SaveTree(const std::vector<wxString>& nodes)
    {
        wxArrayString stored;
        for (const wxString& node : nodes)
            stored.push_back(node);
        vdConfig::Instance()->SetSessionProperty(stored);
    }
    std::vector<wxString> TitlesFrom(int firstPage) const
    {
        std::vector<wxString> titles;
        for (int i = firstPage; i < frame_->GetSessionsCount(); ++i)
            titles.push_back(Session(i)->GetTitle());
        return titles;
    }
};

TEST_F(MainFrameAppServicesTest, SavedGroupOrSessionOpensByName)
{
    SaveTree({
        "Nightly^u1;one;3;/t/1a;/t/1b^u2;two;1;/t/2a;/t/2b",
        "u3;Alpha;3;/t/3a;/t/3b",
        "Other^u4;gamma;4;/t/4a;/t/4b;/t/4c^u5;beta;3;/t/5a;/t/5b",
        "Gamma^u6;six;3;/t/6a;/t/6b",
        "u7;odd;12;/t/7a;/t/7b",
    });
    StartFrame();
    struct Row {
        const char* name;
        bool found;
        std::vector<wxString> opened;
    };
    const Row rows[] = {
        {"nightly", true, {"one", "two"}}, // a group opens all its sessions, in order
        {"ALPHA", true, {"Alpha"}},
        {"beta", true, {"beta"}},          // a session inside a group opens alone
        {"gamma", true, {"gamma"}},        // the session comes before the group of that name
        {"six", true, {"six"}},
        {"odd", true, {}},                 // saved, but of no kind this program opens
        {"nosuch", false, {}},
    };
    for (const Row& row : rows) {
        const int before = frame_->GetSessionsCount();
        EXPECT_EQ(frame_->LoadSessionsByName(row.name, nullptr), row.found) << row.name;
        EXPECT_EQ(TitlesFrom(before), row.opened) << row.name;
    }
    // What was saved is what opens: kind, files, and no start-up reopening.
    ASSERT_GE(frame_->GetSessionsCount(), 2);
    EXPECT_EQ(Session(1)->GetCompareMode(), 1);
    EXPECT_EQ(Session(1)->m_files[0], "/t/2a");
    EXPECT_EQ(Session(1)->m_uuid, "u2");
    EXPECT_FALSE(Session(1)->m_request.bOnStartup);
}

TEST_F(MainFrameAppServicesTest, ASessionOpenAlreadyOpensAgainUnderANewIdentity)
{
    SaveTree({"u3;Alpha;3;/t/3a;/t/3b"});
    StartFrame();
    ASSERT_TRUE(frame_->LoadSessionsByName("alpha", nullptr));
    ASSERT_TRUE(frame_->LoadSessionsByName("alpha", nullptr));
    ASSERT_EQ(frame_->GetSessionsCount(), 2);
    EXPECT_EQ(Session(0)->m_uuid, "u3");
    EXPECT_NE(Session(1)->m_uuid, "u3");
    EXPECT_FALSE(Session(1)->m_uuid.empty());
    EXPECT_EQ(Session(1)->m_files[0], "/t/3a");
}

TEST_F(MainFrameAppServicesTest, AGroupStopsAtTenOpenSessionsWithOneNotice)
{
    SaveTree({"Nightly^u1;one;3;/t/1a;/t/1b^u2;two;3;/t/2a;/t/2b^u3;three;3;/t/3a;/t/3b"});
    StartFrame();
    for (int i = 0; i < 9; ++i)
        Open(3);
    ModalAnswers answers(wxID_OK);
    EXPECT_TRUE(frame_->LoadSessionsByName("Nightly", nullptr));
    EXPECT_EQ(answers.shown, 1); // "You have reached the maximum session count."
    EXPECT_EQ(TitlesFrom(9), std::vector<wxString>{"one"});
}

// Saved names handed over by a later invocation to the window: one saved session compares once open, on top; a
// group compares nothing, and neither does a name that opens nothing, so no other session is compared for it.
TEST_F(MainFrameAppServicesTest, AHandedOverSavedSessionComparesOnlyWhenItOpened)
{
    SaveTree({"Nightly^u1;one;3;/t/1a;/t/1b^u2;two;3;/t/2a;/t/2b", "u3;Alpha;3;/t/3a;/t/3b", "u7;odd;12;/t/7a;/t/7b"});
    vdConfig::Instance()->SetManualFileCompare(false);
    StartFrame();
    ASSERT_NE(Open(3, "/tmp/a.txt", "/tmp/b.txt"), nullptr);
    const auto refreshes = [this] {
        int all = 0;
        for (int i = 0; i < frame_->GetSessionsCount(); ++i)
            all += Session(i)->m_refreshes;
        return all;
    };
    struct Row {
        const char* name;
        int opened;
        bool compared;
    };
    const Row rows[] = {{"alpha", 1, true}, {"nightly", 2, false}, {"odd", 0, false}, {"nosuch", 0, false}};
    for (const Row& row : rows) {
        const int before = frame_->GetSessionsCount(), refreshedBefore = refreshes();
        CCmdLineProcessor processor;
        int last = 3;
        RecordingPrompt prompt; // the unknown name is told
        HandleInstanceRequest(BuildInstanceRequest({"-prf", row.name}, false, "/"), processor, *frame_, last);
        Pump();
        ASSERT_EQ(frame_->GetSessionsCount(), before + row.opened) << row.name;
        EXPECT_EQ(refreshes(), refreshedBefore + (row.compared ? 1 : 0)) << row.name;
        if (row.compared) {
            auto* top = dynamic_cast<TestSessionFrame*>(frame_->GetActiveSession());
            ASSERT_NE(top, nullptr);
            EXPECT_EQ(top->GetTitle(), "Alpha");
            EXPECT_EQ(top->m_refreshes, 1);
        }
    }
}

bool g_checkEscape = false;
void EscapeAtTheApplication(wxKeyEvent& event) { VeldaneXApp::CloseOnEscape(event, g_checkEscape); }

TEST_F(MainFrameAppServicesTest, EscapeClosesTheProgramOnlyWhenTheCommandLineAskedForIt)
{
    // Key presses no window takes end at the application object, as they do in the program.
    wxTheApp->Bind(wxEVT_KEY_DOWN, &EscapeAtTheApplication);
    StartFrame();
    TestSessionFrame* session = Open(3, "/tmp/a.txt", "/tmp/b.txt");
    ASSERT_NE(session, nullptr);
    struct Row {
        int key;
        bool asked;
        bool closes;
    };
    const Row rows[] = {{WXK_ESCAPE, false, false}, {'Q', true, false}, {WXK_ESCAPE, true, true}};
    for (const Row& row : rows) {
        g_checkEscape = row.asked;
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = row.key;
        key.SetEventObject(session);
        session->GetEventHandler()->ProcessEvent(key);
        EXPECT_TRUE(key.GetSkipped()) << row.key; // the key goes on to whoever else wants it
        if (!row.closes) {
            Pump();
            EXPECT_NE(VeldaneXFrame::Existing(), nullptr) << row.key << " " << row.asked;
            continue;
        }
        EXPECT_TRUE(PumpUntil([] { return VeldaneXFrame::Existing() == nullptr; }));
        frame_ = nullptr;
    }
    wxTheApp->Unbind(wxEVT_KEY_DOWN, &EscapeAtTheApplication);
    g_checkEscape = false;
}

TEST_F(MainFrameAppServicesTest, StatusTextsFromWorkersReachTheirField)
{
    for (const wxEventType type : {vdxEVT_UPDATE_STATUS_BAR_1, vdxEVT_UPDATE_STATUS_BAR_2, vdxEVT_UPDATE_STATUS_BAR_3})
        wxTheApp->Bind(wxEventTypeTag<wxCommandEvent>(type), &VeldaneXApp::VDX_OnUpdateStatusBar);
    StartFrame();
    wxStatusBar* bar = frame_->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    struct Row {
        int field;
        int frame;
        const char* text;
        bool shown;
    };
    const Row rows[] = {
        {1, 1, "scanning /a", true}, {2, 2, "scanning /b", true},  {3, 3, "scanning /c", true},
        {0, 4, "no such frame", false}, {-1, 1, "no field", false}, {9, 1, "field not there", false},
    };
    for (const Row& row : rows) {
        if (row.field >= 0 && row.field < bar->GetFieldsCount())
            bar->SetStatusText("before", row.field);
        std::thread worker([&] {
            VeldaneXApp::SendScanFolderUpdateMessageToStatusBar(row.field, row.frame, wxString(row.text));
        });
        worker.join();
        // Only the queued texts run: the frame's own status refresh waits for idle time.
        wxTheApp->ProcessPendingEvents();
        if (row.field >= 0 && row.field < bar->GetFieldsCount()) {
            EXPECT_EQ(bar->GetStatusText(row.field), row.shown ? row.text : "before") << row.text;
        }
    }
    for (const wxEventType type : {vdxEVT_UPDATE_STATUS_BAR_1, vdxEVT_UPDATE_STATUS_BAR_2, vdxEVT_UPDATE_STATUS_BAR_3})
        wxTheApp->Unbind(wxEventTypeTag<wxCommandEvent>(type), &VeldaneXApp::VDX_OnUpdateStatusBar);
}

TEST_F(MainFrameAppServicesTest, GitTextsFromWorkersReachTheOutputListOtherKindsAreDropped)
{
    StartFrame();
    vdxListBox* list = frame_->DockedPanes().GetOutputPane()->GetOutputList();
    const auto rows = [list] {
        wxString all;
        for (long i = 0; i < list->GetItemCount(); ++i)
            all += list->GetLine(i) + "|";
        return all;
    };
    std::thread worker([] {
        EXPECT_EQ(VeldaneXApp::UseOutputWnd(8, L">> git commit"), 1);
        EXPECT_EQ(VeldaneXApp::UseOutputWnd(3, L"not for the list"), 1);
        EXPECT_EQ(VeldaneXApp::UseOutputWnd(10, L"resolved a.txt"), 1);
        EXPECT_EQ(VeldaneXApp::UseOutputWnd(8, nullptr), 1);
    });
    worker.join();
    EXPECT_FALSE(rows().Contains("git commit")) << "the texts are posted, not written from the worker";
    wxTheApp->ProcessPendingEvents();
    const wxString shown = rows();
    EXPECT_TRUE(shown.Contains(">> git commit")) << shown;
    EXPECT_TRUE(shown.Contains("resolved a.txt")) << shown;
    EXPECT_FALSE(shown.Contains("not for the list")) << shown;
    EXPECT_LT(shown.Find(">> git commit"), shown.Find("resolved a.txt")) << "in the order posted";
}

TEST_F(MainFrameAppServicesTest, TheRefreshRequestIsQueuedToTheMainFrameAsItsRefreshCommand)
{
    VeldaneXApp::SendRefreshMessage(); // no main frame yet: nothing to ask
    StartFrame();
    int refreshes = 0;
    const auto count = [&](wxCommandEvent& e) {
        ++refreshes;
        e.Skip();
    };
    frame_->Bind(wxEVT_MENU, count, ID_VIEW_REFRESH);
    VeldaneXApp::SendRefreshMessage();
    EXPECT_EQ(refreshes, 0) << "queued, not run inside the caller";
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(refreshes, 1);
    frame_->Unbind(wxEVT_MENU, count, ID_VIEW_REFRESH);
}

TEST_F(MainFrameAppServicesTest, TheErrorBoxCarriesTheProductNameAndTheErrorIcon)
{
    RecordingPrompt prompt(wxID_OK);
    EXPECT_EQ(VeldaneXApp::ErrorMsg("Cannot write /x"), wxID_OK);
    EXPECT_EQ(prompt.message, L"Cannot write /x");
    EXPECT_EQ(prompt.caption, L"Veldane");
    EXPECT_EQ(prompt.style & (wxOK | wxICON_ERROR), wxOK | wxICON_ERROR);
}

} // namespace
} // namespace vdtest
