// The session frame in a notebook: text and three-way layouts both ways, the compare on its worker with the
// go tool, caption and Output summary, an unreadable input, stop or close while a compare runs, and how a new
// session's set-up ends: the focus request and the move to the first difference.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <wx/aui/auibar.h>
#include <wx/eventfilter.h>
#include <wx/stattext.h>

#include "SessionFrameFixture.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/ViewMode.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/RemoteAnswer.h"
#include "model/MainTextWrapper.h"
#include "model/TextCompareEngines.h"
#include "session/SessionDetails.h"
#include "session/SessionSettings.h"
#include "sessionframe/ui/GoButton.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "binary/ui/BinaryCompareFrm.h"
#include "widgets/ui/AddressToolBar.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "support/PumpUntil.h"
#include "text/TextModes.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

wxRect ScreenRect(wxWindow* w) { return w->GetScreenRect(); }

TEST_F(SessionFrame, TextSessionComparesOnItsWorkerAndShowsItsSummary)
{
    vdMDIChildFrame* f = Open(VD_MODE_TEXT, {File("left.txt", "one\ntwo\n"), File("right.txt", "one\n2\n")});
    ASSERT_EQ(book_->GetPageCount(), 1u);
    EXPECT_EQ(book_->GetPageText(0), "left.txt | right.txt");
    EXPECT_EQ(f->TextView().m_pTxtCompareFrm1->GetFileCombo()->GetWindowText(), wxString(f->m_strFile1));
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_READY);

    f->Compare(0);
    EXPECT_TRUE(f->IsCompareRunning());
    ASSERT_TRUE(WaitForResult(*f));
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_REFRESH);
    EXPECT_TRUE(f->m_bFirstCompareDone);
    EXPECT_FALSE(f->m_bCompareAborted);
    EXPECT_TRUE(f->GetErrorNotice().empty());
    ASSERT_EQ(host_.lines.size(), 1u);
    EXPECT_NE(host_.lines[0].find(L"First file name: " + f->m_strFile1), std::wstring::npos);
    EXPECT_NE(host_.lines[0].find(L"1 Block(s) diff"), std::wstring::npos);
    EXPECT_EQ(host_.lines[0].find(L"identical"), std::wstring::npos);
    EXPECT_TRUE(f->TextView().m_pTxtCompareFrm1->GetAddressBar()->IsEnabled());
}

TEST_F(SessionFrame, TwoAndThreePanesLieSideBySideOrOneAboveTheOther)
{
    struct Case {
        const char* name;
        int mode;
        int panes;
    };
    for (const Case& c : {Case{"text", VD_MODE_TEXT, 2}, Case{"three-way", VD_MODE_TEXT_3WAY, 3}}) {
        std::vector<std::wstring> files = {File("a.txt", "a\n"), File("b.txt", "b\n"), File("c.txt", "c\n")};
        vdMDIChildFrame* f = Open(c.mode, files);
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        vdxTextCompareFrm* panes[3] = {f->TextView().m_pTxtCompareFrm1, f->TextView().m_pTxtCompareFrm2,
                                       f->TextView().m_pTxtCompareFrm3};
        EXPECT_EQ(panes[2]->IsShown(), c.panes == 3) << c.name;
        EXPECT_EQ(book_->GetPageText(static_cast<size_t>(book_->FindPage(f))),
                  c.panes == 3 ? "a.txt | b.txt | c.txt" : "a.txt | b.txt")
            << c.name;
        EXPECT_EQ(f->TextView().m_pRelPane23->IsShown(), c.panes == 3) << c.name;

        ASSERT_TRUE(f->GetVerticalMode()) << c.name; // side by side by default
        Pump(std::chrono::milliseconds(50));
        Screenshot(std::string(c.name) + "-vertical");
        for (int p = 1; p < c.panes; ++p) {
            EXPECT_GT(ScreenRect(panes[p]).GetLeft(), ScreenRect(panes[p - 1]).GetRight()) << c.name << p;
            EXPECT_EQ(ScreenRect(panes[p]).GetTop(), ScreenRect(panes[0]).GetTop()) << c.name << p;
        }
        EXPECT_TRUE(f->TextView().m_toolbarGoButtonTMS1->IsShown()) << c.name;
        EXPECT_EQ(f->TextView().m_toolbarGoButtonTMS2->IsShown(), c.panes == 3) << c.name;

        f->ChangeViewMode(true);
        Pump(std::chrono::milliseconds(50));
        Screenshot(std::string(c.name) + "-horizontal");
        EXPECT_FALSE(f->GetVerticalMode()) << c.name;
        for (int p = 1; p < c.panes; ++p) {
            EXPECT_GT(ScreenRect(panes[p]).GetTop(), ScreenRect(panes[p - 1]).GetBottom()) << c.name << p;
            EXPECT_EQ(ScreenRect(panes[p]).GetLeft(), ScreenRect(panes[0]).GetLeft()) << c.name << p;
        }
        EXPECT_FALSE(f->TextView().m_toolbarGoButtonTMS1->IsShown()) << c.name;
        EXPECT_TRUE(panes[0]->GetPaneTools()->IsShown()) << c.name;

        f->Compare(0);
        ASSERT_TRUE(WaitForResult(*f)) << c.name;
        EXPECT_EQ(f->m_iGoButtonState, VD_GO_REFRESH) << c.name;
    }
}

// Engines whose every line compare fails with one error code.
class FailingEngines : public vd::TextCompareEngines {
public:
    int CompareTables(const vd::stLineCompareJob&) override { return -39; }
};

TEST_F(SessionFrame, AFailedCompareShowsItsErrorNotIdentical)
{
    struct Case {
        const char* name;
        bool engineFails; // otherwise the second input is not there
        const wchar_t* notice;
        const wchar_t* output;
    };
    const Case cases[] = {
        {"unreadable", false, L"Cannot load the file for comparison. It might be locked or unavailable.",
         L"Cannot Open File(s)"},
        {"engine-error", true, L"The files could not be compared (error -39).",
         L"The files could not be compared (error -39)."},
    };
    for (const Case& c : cases) {
        host_.lines.clear();
        const std::wstring second = c.engineFails ? File("b.txt", "same\n") : (dir_.path() / "gone.txt").wstring();
        vdMDIChildFrame* f = Open(VD_MODE_TEXT, {File("a.txt", "same\n"), second});
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        if (c.engineFails)
            f->GetTextModes()->GetMTW()->SetEngines(std::make_unique<FailingEngines>());
        f->Compare(0);
        ASSERT_TRUE(WaitForResult(*f)) << c.name;
        EXPECT_TRUE(f->m_bCompareAborted) << c.name;
        EXPECT_EQ(f->m_iGoButtonState, VD_GO_READY) << c.name;
        EXPECT_EQ(f->GetErrorNotice(), wxString(c.notice)) << c.name;
        EXPECT_TRUE(f->m_pErrorNotice->IsShown()) << c.name;
        Screenshot(c.name);
        ASSERT_EQ(host_.lines.size(), 1u) << c.name;
        EXPECT_NE(host_.lines[0].find(c.output), std::wstring::npos) << c.name;
        EXPECT_EQ(host_.lines[0].find(L"identical"), std::wstring::npos) << c.name;
    }
}

TEST_F(SessionFrame, ACompareQueuedFromAnotherThreadRunsOnTheSession)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"one\ntwo\n", "one\n2\n"});
    f->m_bComparisonCompleted = false;
    std::thread([f] { f->SendTMSCompareEvent(0, 0, false, false); }).join();
    EXPECT_FALSE(f->m_bComparisonCompleted) << "queued, not run on the sending thread";
    ASSERT_TRUE(WaitForResult(*f));
    EXPECT_EQ(f->GetSessionDetails()->m_nNumBlocks, 1);
    EXPECT_FALSE(f->m_bCompareAborted);
}

// Keeps the compare workers' reports from the windows, in the order they came, until the test lets each go on.
class HeldReports : public vd::MessageSink {
public:
    HeldReports() { vd::InstallMessageSink(this); }
    ~HeldReports() override
    {
        vd::InstallMessageSink(&vd::TheWindowMessageSink());
        while (Count() > 0)
            ReleaseFirst();
    }
    bool Post(vd::PostedMessage message) override
    {
        if (message.type != vdxEVT_THREAD_COMPLETED_EVENT)
            return vd::TheWindowMessageSink().Post(std::move(message));
        std::lock_guard<std::mutex> lock(lock_);
        held_.push_back(std::move(message));
        return true;
    }
    std::size_t Count()
    {
        std::lock_guard<std::mutex> lock(lock_);
        return held_.size();
    }
    void ReleaseFirst()
    {
        vd::PostedMessage first;
        {
            std::lock_guard<std::mutex> lock(lock_);
            first = std::move(held_.front());
            held_.pop_front();
        }
        vd::TheWindowMessageSink().Post(std::move(first));
    }

private:
    std::mutex lock_;
    std::deque<vd::PostedMessage> held_;
};

// Runs the window events until everything queued for the session so far has been handled.
void HandleQueuedFor(vdMDIChildFrame& f)
{
    bool reached = false;
    f.CallAfter([&reached] { reached = true; });
    ASSERT_TRUE(vdtest::PumpUntil([&reached] { return reached; }));
}

// A compare's worker ends before the window shows its result: until then the session has not completed it, and
// a compare started in between (a merge's) is the session's own; the earlier report is outdated and shows nothing.
TEST_F(SessionFrame, ACompareCountsAsCompletedOnlyOnceItsOwnResultIsShown)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"one\ntwo\n", "one\n2\n"});
    ASSERT_TRUE(f->m_bComparisonCompleted);
    HeldReports reports;
    f->Compare(0);
    ASSERT_TRUE(vdtest::PumpUntil([&] { return reports.Count() == 1 && !f->IsCompareRunning(); }));
    EXPECT_FALSE(f->m_bComparisonCompleted) << "the result on show is the earlier compare's";

    f->GetTextModes()->CompareAll(); // as a merge compares again
    ASSERT_TRUE(f->IsCompareRunning());
    ASSERT_TRUE(vdtest::PumpUntil([&] { return reports.Count() == 2 && !f->IsCompareRunning(); }));
    reports.ReleaseFirst();
    HandleQueuedFor(*f);
    EXPECT_FALSE(f->m_bComparisonCompleted) << "the outdated report showed its result over the newer compare";

    reports.ReleaseFirst();
    ASSERT_TRUE(vdtest::PumpUntil([f] { return f->m_bComparisonCompleted && !f->IsCompareRunning(); }));
    EXPECT_EQ(f->GetSessionDetails()->m_nNumBlocks, 1);
    EXPECT_FALSE(f->m_bCompareAborted);
}

// A pane bar's Open from FTP tool asks for the dialog by the pane's kind: a Git session's mode would offer
// neither files nor folders to its text panes, and a smart binary session's binary pane is a binary pane all the same.
TEST_F(SessionFrame, APaneBarsRemoteToolAsksForTheDialogOfThePanesKind)
{
    const std::wstring a = File("a.bin", "one\n"), b = File("b.bin", "two\n");
    struct Case {
        const char* name;
        int opened, session, expected;
    };
    const Case cases[] = {
        {"a text session", VD_MODE_TEXT, VD_MODE_TEXT, VD_MODE_TEXT},
        {"a Git session's text pane", VD_MODE_TEXT, VD_MODE_GIT, VD_MODE_TEXT},
        {"a smart binary session", VD_MODE_BINARY_SMART, VD_MODE_BINARY_SMART, VD_MODE_BINARY_FAST},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdMDIChildFrame* f = Open(c.opened, {a, b});
        f->SetCompareMode(c.session);
        wxWindow* bar = c.opened == VD_MODE_TEXT ? static_cast<wxWindow*>(f->TextPane(2)->GetAddressBar())
                                                 : f->View<vdBinaryView>().Pane(2)->GetAddressBar();
        auto* tools = dynamic_cast<vdxAddressToolBar*>(bar);
        ASSERT_NE(tools, nullptr);
        wxAuiToolBar* strip = tools->FindToolStrip(vd::addressbar::kRemoteOpenTool);
        ASSERT_NE(strip, nullptr) << "the bar has the tool";
        host_.remoteOpens.clear();
        wxCommandEvent click(wxEVT_TOOL, vd::addressbar::kRemoteOpenTool);
        click.SetEventObject(strip);
        strip->GetEventHandler()->ProcessEvent(click);
        EXPECT_EQ(host_.remoteOpens, (std::vector<std::pair<int, int>>{{2, c.expected}}));
    }
}

// The remote Open dialog is not modal: its answer may come while the session compares or is closing. It is then
// dropped: the go tool keeps its stop state and the pane keeps the input the compare reads.
TEST_F(SessionFrame, ARemoteAnswerArrivingWhileTheSessionIsBusyChangesNothing)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"one\ntwo\n", "one\n2\n"});
    ASSERT_TRUE(f->m_bComparisonCompleted);
    const std::wstring second = f->GetSessionDetails()->GetFileName(2);
    const auto answer = [f] {
        auto* reply = new stFTPResponse;
        reply->sRemotePath = "ftp://127.0.0.1:1//open/other.txt";
        reply->btFrameNum = 2;
        wxCommandEvent event(vdxEVT_SET_FTP_NAME);
        event.SetClientData(reply);
        f->GetEventHandler()->ProcessEvent(event);
    };
    // Nothing is pumped in between: the compare is the session's until its end is handled here.
    f->Compare(0);
    ASSERT_TRUE(f->IsCompareRunning());
    const int running = f->m_iGoButtonState;
    answer();
    EXPECT_EQ(f->m_iGoButtonState, running) << "the go tool of the running compare";
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(2), second) << "while compared";
    ASSERT_TRUE(WaitForResult(*f));
    const int idle = f->m_iGoButtonState;
    f->m_bSessionClosed = 1;
    answer();
    f->m_bSessionClosed = 0;
    EXPECT_EQ(f->m_iGoButtonState, idle) << "a closing session";
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(2), second) << "a closing session";
}

// A worker waiting for the window to handle its event goes on only once that very event was handled: handlers of
// events of other kinds queued before it (the go tool's state, the address bars) do not release it.
TEST_F(SessionFrame, AWorkerWaitingForItsEventGoesOnOnlyOnceThatEventWasHandled)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"one\n", "two\n"});
    const wxEventType probe = wxNewEventType();
    std::atomic<bool> probeHandled{false};
    f->Bind(wxEventTypeTag<wxCommandEvent>(probe), [&probeHandled](wxCommandEvent&) { probeHandled = true; });
    struct Case {
        const char* name;
        void (*earlier)(vdMDIChildFrame&);
    };
    const Case cases[] = {
        {"go tool state", [](vdMDIChildFrame& s) { s.SendSetGoStateMessage(VD_GO_REFRESH, false, false); }},
        {"address bars", [](vdMDIChildFrame& s) { s.enable_but(1, true); }},
    };
    for (const Case& c : cases) {
        probeHandled = false;
        std::atomic<int> wentOn{-1}; // 1 after its own event was handled, 0 before
        std::mutex lock;
        std::condition_variable queued;
        bool earlierQueued = false;
        std::thread worker([&] {
            // Several of them, so that the window is still busy with the rest when the first is handled.
            for (int i = 0; i < 50; ++i)
                c.earlier(*f);
            {
                std::lock_guard<std::mutex> hold(lock);
                earlierQueued = true;
            }
            queued.notify_one();
            const bool answered = f->PostAndWait(probe);
            wentOn = answered && probeHandled ? 1 : 0;
        });
        {
            std::unique_lock<std::mutex> hold(lock);
            queued.wait(hold, [&earlierQueued] { return earlierQueued; });
        }
        ASSERT_TRUE(vdtest::PumpUntil([&wentOn] { return wentOn >= 0; })) << c.name;
        worker.join();
        EXPECT_EQ(wentOn, 1) << c.name;
    }
}

// A compare keeps the tables it read, with the merges made since; after ResetResultOutput the next one reads
// the files again.
TEST_F(SessionFrame, AfterResetResultOutputTheNextCompareReadsTheFilesAgain)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"same\n", "same\n"});
    ASSERT_TRUE(f->GetSessionDetails()->m_bSame);
    File("input2.txt", "changed\n");
    f->ResetResultOutput();
    f->m_bComparisonCompleted = false;
    f->Compare(0);
    ASSERT_TRUE(WaitForResult(*f));
    EXPECT_FALSE(f->GetSessionDetails()->m_bSame);
    EXPECT_EQ(f->GetSessionDetails()->m_nNumBlocks, 1);
}

TEST_F(SessionFrame, StopDuringACompareEndsTheWorker)
{
    std::string big;
    for (int i = 0; i < 200000; ++i)
        big += "line " + std::to_string(i % 977) + "\n";
    for (const bool byGoTool : {false, true}) {
        SCOPED_TRACE(byGoTool ? "go tool" : "stop request");
        vdMDIChildFrame* f = Open(VD_MODE_TEXT, {File("a.txt", big), File("b.txt", big + "tail\n")});
        f->Compare(0);
        if (byGoTool) {
            // Pressed once the tool offers to stop: it stops instead of starting anew.
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!(f->m_iGoButtonState & VD_GO_ABORT) && std::chrono::steady_clock::now() < limit)
                Pump();
            ASSERT_TRUE(f->m_iGoButtonState & VD_GO_ABORT);
            f->GoTool().PlayToolBar(true);
        } else {
            f->StopCompare();
        }
        ASSERT_TRUE(WaitForResult(*f));
        EXPECT_TRUE(f->m_bCompareAborted);
        EXPECT_FALSE(f->in_progress);
        EXPECT_EQ(f->m_iGoButtonState & VD_GO_ABORT, 0);
    }
}

TEST_F(SessionFrame, ClosingDuringACompareEndsTheWorkerFirst)
{
    std::string big;
    for (int i = 0; i < 200000; ++i)
        big += "row " + std::to_string(i % 313) + "\n";
    vdMDIChildFrame* f = Open(VD_MODE_TEXT, {File("a.txt", big), File("b.txt", "x\n" + big)});
    f->Compare(0);
    ASSERT_TRUE(f->IsCompareRunning());
    book_->DeletePage(static_cast<size_t>(book_->FindPage(f))); // destroys the frame at once
    Pump(std::chrono::milliseconds(100));
    EXPECT_EQ(book_->GetPageCount(), 0u);
}

TEST_F(SessionFrame, AStoredSessionKeepsItsOptionsAndComparesOnlyTheColumnsItsRangesSwitchOn)
{
    // The files differ only in column 4: a compare of columns 1 to 3 finds them identical.
    const std::wstring left = File("left.txt", "abc1\nsame\n"), right = File("right.txt", "abc2\nsame\n");
    vdMDIChildFrame* first = Open(VD_MODE_TEXT, {left, right});
    vdSessionDetails* d = first->GetSessionDetails();
    ASSERT_EQ(d->SetStructurDataFromTextCompIgnor(L"1-3", 1, 1, false), 1);
    d->m_CompareIgnoreData.nSwitchTextCompareIgnore = kCompareOnlyListedColumns;
    // A stored option that differs from the configured default.
    const bool relationLines = !vdConfig::Instance()->RelationLinesMode();
    d->m_bRelationLinesMode = relationLines;
    std::wstring uuid;
    stSessionSettingsSource source;
    source.pFrameUUID = &uuid;
    source.paneFiles = {left, right, L""};
    const std::wstring stored = GetSessionSettings(d, source);
    ASSERT_FALSE(stored.empty());

    int index = 0;
    auto* again = new vdMDIChildFrame(0, book_, "stored", index, false, stored, false, false, false);
    Pump();
    EXPECT_EQ(again->GetSessionDetails()->m_bRelationLinesMode, relationLines) << "the defaults do not override it";
    const stCompareIgnoreRanges& ranges = again->GetSessionDetails()->m_CompareIgnoreData;
    EXPECT_EQ(ranges.TC_Compare.dwPositionsListSize, 3u) << "the stored ranges mark their columns";
    EXPECT_EQ(ranges.TC_Ignore.dwPositionsListSize, 0u) << "ignore ranges were not switched on";
    host_.lines.clear();
    again->Compare(0);
    ASSERT_TRUE(WaitForResult(*again));
    ASSERT_FALSE(host_.lines.empty());
    EXPECT_NE(host_.lines.back().find(L"identical"), std::wstring::npos) << wxString(host_.lines.back());
}

TEST_F(SessionFrame, NewSessionWithoutInputsWaitsForThem)
{
    int index = 0;
    auto* f = new vdMDIChildFrame(0, book_, "new", index, VD_MODE_TEXT_3WAY, 0, -1, false, false);
    Pump();
    EXPECT_EQ(f->GetCompareMode(), VD_MODE_TEXT_3WAY);
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_REFRESH); // nothing named yet: state 4, as a new session starts
    EXPECT_FALSE(f->IsCompareRunning());
    EXPECT_TRUE(f->TextView().m_pTxtCompareFrm3->IsShown());
}

// Every request to move the focus to a pane, as its handler receives it.
class JumpRequests : public wxEventFilter {
public:
    struct Request {
        int delay, pane;
        bool click;
    };
    JumpRequests() { wxEvtHandler::AddFilter(this); }
    ~JumpRequests() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == vdxEVT_JUMP_TO_FRAME)
            if (auto* params =
                    static_cast<stKORTASendMessageParams*>(static_cast<wxCommandEvent&>(event).GetClientData()))
                seen.push_back({params->iAux1, params->iAux2, params->bAux1});
        return Event_Skip;
    }
    std::vector<Request> seen;
};

TEST_F(SessionFrame, ANewTextSessionGivenNoNameWaitsForOneAndAsksOnceForTheFocus)
{
    struct Case {
        const char* name;
        int mode;
        bool named;
        int goState;
        bool focusAsked;
    };
    const Case cases[] = {
        {"no names", VD_MODE_TEXT, false, VD_GO_REFRESH, true},
        {"one name", VD_MODE_TEXT, true, VD_GO_READY, false},
        {"three-way, no names", VD_MODE_TEXT_3WAY, false, VD_GO_REFRESH, true},
        {"three-way, one name", VD_MODE_TEXT_3WAY, true, VD_GO_READY, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JumpRequests requests;
        vdMDIChildFrame* f =
            Open(c.mode, {c.named ? File("one.txt", "a\n") : std::wstring(), std::wstring(), std::wstring()});
        ASSERT_EQ(f->GetCompareMode(), c.mode);
        // Long enough for the request's own wait to have passed.
        Pump(std::chrono::milliseconds(700));
        EXPECT_EQ(f->m_iGoButtonState, c.goState);
        EXPECT_FALSE(f->IsCompareRunning());
        if (!c.focusAsked) {
            EXPECT_TRUE(requests.seen.empty());
        } else {
            ASSERT_EQ(requests.seen.size(), 1u);
            EXPECT_EQ(requests.seen[0].delay, 500);
            EXPECT_EQ(requests.seen[0].pane, 1);
            EXPECT_TRUE(requests.seen[0].click);
        }
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump(std::chrono::milliseconds(20));
    }
}

// With "Move the view to First Difference after Comparing" on, a new session's first compare makes its first
// difference current, and only the first: a later compare leaves the difference the user went to.
TEST_F(SessionFrame, TheFirstCompareOfANewSessionMovesToTheFirstDifferenceWhenTheUserAsksForIt)
{
    struct Case {
        const char* name;
        int mode;
        bool moveAfterCompare;
    };
    const Case cases[] = {
        {"text, on", VD_MODE_TEXT, true},
        {"text, off", VD_MODE_TEXT, false},
        {"three-way, on", VD_MODE_TEXT_3WAY, true},
    };
    const std::string same = "one\ntwo\nthree\nfour\nfive\n";
    const std::string changed = "one\ntwo\nTHREE\nfour\nFIVE\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        struct InstalledServices {
            vd::AppServices services;
            InstalledServices() { vd::InstallAppServices(&services); }
            ~InstalledServices() { vd::InstallAppServices(nullptr); }
        } app;
        app.services.m_bNavigateAfterStart = c.moveAfterCompare ? 1 : 0;
        std::vector<std::string> texts{same, changed};
        if (c.mode == VD_MODE_TEXT_3WAY)
            texts.push_back(same);
        vdMDIChildFrame* f = Compared(c.mode, texts);
        CTextModes& tm = *f->GetTextModes();
        // The line of the difference the pair in view holds as current.
        auto current = [&tm] { return tm.m_nViewMode == VD_VIEW_PAIR12 ? tm.m_nActiveLine12 : tm.m_nActiveLine23; };
        EXPECT_EQ(current() == 2, c.moveAfterCompare) << current();
        if (c.moveAfterCompare) {
            // The second difference is current when the session compares again: it stays so.
            tm.OnGoNext(false, false, false);
            Pump();
            ASSERT_EQ(current(), 4);
            f->m_bComparisonCompleted = false;
            f->Compare(0);
            ASSERT_TRUE(WaitForResult(*f));
            Pump(std::chrono::milliseconds(100));
            EXPECT_NE(current(), 2) << "the first difference is not made current again";
        }
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump(std::chrono::milliseconds(20));
    }
}

} // namespace
