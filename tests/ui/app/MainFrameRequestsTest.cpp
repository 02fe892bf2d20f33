// Requests and message boxes of worker threads run on the main thread, and the worker gets the answer.
#include <atomic>
#include <thread>

#include <wx/checkbox.h>
#include <wx/process.h>
#include <wx/txtstrm.h>

#include "MainFrameFixture.h"
#include "app/ui/MainFrameWorkerRequests.h"
#include "app/ui/VeldaneXApp.h"
#include "foundation/services/MessageBoxButtons.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/ui/MessageEvent.h"
#include "git/InvokeGit.h"
#include "model/PdfText.h"
#include "support/DocumentFixtures.h"
#include "support/ModalAnswers.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

class MainFrameRequestsTest : public MainFrameTest {
protected:
    MainFrameRequestsTest() { StartFrame(); }

    // Runs body on a worker while the main thread keeps handling events, until the worker is done.
    void OnWorker(const std::function<void()>& body)
    {
        std::atomic<bool> done{false};
        std::thread worker([&] {
            body();
            done = true;
        });
        PumpUntil([&] { return done.load(); });
        worker.join();
    }
};

TEST_F(MainFrameRequestsTest, RequestRunsOnTheMainThreadAndAnswersTheWorker)
{
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id handledOn;
    frame_->Bind(wxEventTypeTag<wxCommandEvent>(vdxEVT_GET_PASSWORD), [&](wxCommandEvent& e) {
        handledOn = std::this_thread::get_id();
        auto* record = static_cast<stSendMessageParams*>(e.GetClientData());
        record->sMessageData = "secret";
        record->iDlgRet = 4;
        record->iRet = 0x100000007ull; // only the low 32 bits come back
    });
    int answer = 0;
    stSendMessageParams request;
    request.sMessageData = "old";
    OnWorker([&] { answer = frame_->WorkerRequests().VDX_SendMessage(60003, &request); });
    EXPECT_EQ(handledOn, mainThread);
    EXPECT_EQ(answer, 7);
    EXPECT_EQ(request.sMessageData, "secret");
    EXPECT_EQ(request.pMsgMutex, nullptr); // the sender's pair is gone with the call

    // Unknown numbers and missing records are refused without posting.
    stSendMessageParams unknown;
    EXPECT_EQ(frame_->WorkerRequests().VDX_SendMessage(60001, &unknown), 0);
    EXPECT_EQ(frame_->WorkerRequests().VDX_SendMessage(60003, nullptr), 0);
}

TEST_F(MainFrameRequestsTest, RequestWithoutAHandlerStillReleasesTheWorker)
{
    stSendMessageParams request;
    int answer = -1;
    // Adding a row to a Git pane's list has no main-thread handler.
    OnWorker([&] { answer = frame_->WorkerRequests().VDX_SendMessage(60009, &request); });
    EXPECT_EQ(answer, 0);
}

TEST_F(MainFrameRequestsTest, RarExtractionsAreHandedOverOneAtATime)
{
    frame_->Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_USE_RAR_ARCHIVE), [](wxCommandEvent& e) {
        static_cast<stSendMessageParams*>(e.GetClientData())->iRet = 1;
    });
    auto sendTwo = [&](int operation) {
        stSendMessageParams first;
        stSendMessageParams second;
        first.iAux1 = second.iAux1 = operation;
        std::atomic<int> done{0};
        std::thread a([&] {
            frame_->WorkerRequests().VDX_SendMessage(60008, &first);
            ++done;
        });
        std::thread b([&] {
            frame_->WorkerRequests().VDX_SendMessage(60008, &second);
            ++done;
        });
        // Nothing handled yet: extractions queue one request, listings both.
        for (int i = 0; i < 100 && vd::PendingSendCount() < 2; ++i)
            wxMilliSleep(5);
        const std::size_t waiting = vd::PendingSendCount();
        PumpUntil([&] { return done.load() == 2; });
        a.join();
        b.join();
        EXPECT_EQ(first.iRet, 1u);
        EXPECT_EQ(second.iRet, 1u);
        return waiting;
    };
    EXPECT_EQ(sendTwo(2), 1u);
    EXPECT_EQ(sendTwo(1), 2u);
}

TEST_F(MainFrameRequestsTest, WorkerMessageBoxShowsOnTheMainThread)
{
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id shownOn;
    ModalAnswers answers(wxID_NO, [&](wxDialog*) { shownOn = std::this_thread::get_id(); });
    int answer = 0;
    OnWorker([&] {
        answer = MainFrameWorkerRequests::StartVDxMessageBoxExThread(L"Replace it?", 0, nullptr, wxYES_NO,
                                                                     wxICON_QUESTION, nullptr, nullptr, 0, nullptr,
                                                                     false);
    });
    EXPECT_EQ(answers.shown, 1);
    EXPECT_EQ(shownOn, mainThread);
    EXPECT_EQ(answer, wxNO);
}

TEST_F(MainFrameRequestsTest, ProductMessageBoxKeepsItsAnswerAndHidesDoNotShowAgainWhenAsked)
{
    for (bool offerDoNotShow : {false, true}) {
        SCOPED_TRACE(offerDoNotShow);
        bool checkShown = !offerDoNotShow;
        ModalAnswers answers(kMsgResultNo, [&](wxDialog* d) {
            if (wxWindow* check = d->FindWindow(kMsgIdDoNotShowAgain))
                checkShown = check->IsShown();
        });
        unsigned saved = 1; // shown, no answer yet
        int answer = 0;
        OnWorker([&] {
            answer = MainFrameWorkerRequests::StartVDxMessageBoxExThread(L"Overwrite %s?", 7, &saved, kMsgTypeYesNo,
                                                                         0, L"%s", L"b.txt", 0, nullptr,
                                                                         offerDoNotShow);
        });
        EXPECT_EQ(answers.shown, 1);
        EXPECT_EQ(answer, kMsgResultNo);
        EXPECT_EQ(saved, (unsigned(kMsgResultNo) << 1) | 1u);
        EXPECT_EQ(checkShown, offerDoNotShow);
    }
}

TEST_F(MainFrameRequestsTest, ProductMessageBoxShowsOrAnswersFromTheSavedValue)
{
    struct Row {
        const char* name;
        const wchar_t* text;
        unsigned id;
        unsigned saved;
        bool tickDoNotShow;
        int shown;
        int answer;
        unsigned savedAfter;
    };
    const Row rows[] = {
        {"shown, answered No", L"Go on?", 0, 1, false, 1, kMsgResultNo, (unsigned(kMsgResultNo) << 1) | 1u},
        {"No and do not show again", L"Go on?", 0, 1, true, 1, kMsgResultNo, unsigned(kMsgResultNo) << 1},
        {"stored OK, not shown", L"Go on?", 0, unsigned(kMsgResultOK) << 1, false, 0, kMsgResultOK,
         unsigned(kMsgResultOK) << 1},
        {"an id alone still asks", nullptr, 60006, 1, false, 1, kMsgResultNo, (unsigned(kMsgResultNo) << 1) | 1u},
        {"neither text nor id", nullptr, 0, 1, false, 0, 0, 1},
    };
    for (const Row& row : rows) {
        wxWindow* parent = nullptr;
        ModalAnswers answers(kMsgResultNo, [&](wxDialog* d) {
            parent = d->GetParent();
            auto* check = dynamic_cast<wxCheckBox*>(d->FindWindow(kMsgIdDoNotShowAgain));
            if (row.tickDoNotShow && check) {
                check->SetValue(true);
                wxCommandEvent click(wxEVT_CHECKBOX, kMsgIdDoNotShowAgain);
                click.SetEventObject(check);
                check->GetEventHandler()->ProcessEvent(click);
            }
        });
        unsigned saved = row.saved;
        const int answer =
            VeldaneXApp::VDxMessageBoxEx(row.text, row.id, saved, kMsgTypeYesNo, 0, nullptr, nullptr, 0, nullptr,
                                         nullptr, nullptr);
        EXPECT_EQ(answers.shown, row.shown) << row.name;
        EXPECT_EQ(answer, row.answer) << row.name;
        EXPECT_EQ(saved, row.savedAfter) << row.name;
        if (row.shown) {
            EXPECT_EQ(parent, frame_) << row.name; // over the main frame, whatever window is on top
        }
    }
}

TEST_F(MainFrameRequestsTest, MessageBoxAskedOnTheMainThreadShowsDirectly)
{
    ModalAnswers answers(wxID_OK);
    const std::size_t before = vd::PendingSendCount();
    const int answer = MainFrameWorkerRequests::StartVDxMessageBoxExThread(L"Done.", 0, nullptr, wxOK, 0, nullptr,
                                                                           nullptr, 0, nullptr, false);
    EXPECT_EQ(answers.shown, 1);
    EXPECT_EQ(answer, wxOK);
    EXPECT_EQ(vd::PendingSendCount(), before);
}

TEST_F(MainFrameRequestsTest, APdfRequestConvertsTheFileOnTheMainThreadAndReportsHowItWent)
{
    TempDir dir;
    MakePdf(dir.path() / "in.pdf", {"first line", "second line"});
    stSendMessageParams request;
    request.sAux1 = wxString::FromUTF8((dir.path() / "in.pdf").string());
    request.sAux2 = wxString::FromUTF8((dir.path() / "out.txt").string());
    OnWorker([&] { frame_->WorkerRequests().VDX_SendMessage(60007, &request); });
    EXPECT_TRUE(request.bProcessed_);
    EXPECT_TRUE(request.bAux1);
    EXPECT_EQ(static_cast<int>(request.iRet), doc_OK);
    const std::string text = readBytes(dir.path() / "out.txt");
    EXPECT_NE(text.find("first line"), std::string::npos) << text;
    EXPECT_NE(text.find("second line"), std::string::npos) << text;

    // A file that is no PDF comes back as a failure with its reason, and the worker is still woken.
    dir.write("bad.pdf", "not a document");
    stSendMessageParams bad;
    bad.sAux1 = wxString::FromUTF8((dir.path() / "bad.pdf").string());
    bad.sAux2 = wxString::FromUTF8((dir.path() / "bad.txt").string());
    OnWorker([&] { frame_->WorkerRequests().VDX_SendMessage(60007, &bad); });
    EXPECT_TRUE(bad.bProcessed_);
    EXPECT_FALSE(bad.bAux1);
    EXPECT_LT(static_cast<int>(bad.iRet), 0);
}

TEST_F(MainFrameRequestsTest, ARarRequestTheProgramCannotServeStillWakesTheWorker)
{
    for (int operation : {1, 2, 3}) {
        SCOPED_TRACE(operation);
        stSendMessageParams request;
        request.iAux1 = operation;
        OnWorker([&] { frame_->WorkerRequests().VDX_SendMessage(60008, &request); });
        EXPECT_TRUE(request.bProcessed_);
        EXPECT_EQ(request.iRet, 0u);
        EXPECT_TRUE(request.vwsList_.empty());
    }
}

TEST_F(MainFrameRequestsTest, AWorkersGitCommandRunsToItsEndWithItsOutputErrorsAndExitStatus)
{
    stInvokeGitParams params;
    params.wsCommand_ = L"sh -c \"echo out; echo err 1>&2; exit 3\"";
    OnWorker([&] { korta_util::UseGitApp(params); });
    EXPECT_TRUE(params.bProcessed_);
    EXPECT_FALSE(params.bAbandoned_);
    EXPECT_EQ(params.lPid_, 3);
    EXPECT_EQ(params.awsOut_, (CStringListW{L"out"}));
    EXPECT_EQ(params.awsErrors_, (CStringListW{L"err"}));
}

TEST_F(MainFrameRequestsTest, AnAsynchronousGitRunStartsWithItsProcessObjectAndTheWorkerReadsItsOutput)
{
    // The process object frees itself when the run ends, after telling its end here.
    auto* process = new wxProcess();
    std::atomic<int> status{-1};
    wxString output;
    process->Bind(wxEVT_END_PROCESS, [&](wxProcessEvent& event) {
        if (wxInputStream* in = process->GetInputStream()) {
            wxTextInputStream text(*in);
            output = text.ReadLine();
        }
        status = event.GetExitCode();
        event.Skip();
    });
    stInvokeGitParams params;
    params.bAsync_ = true;
    params.pProcess_ = process;
    params.wsCommand_ = L"sh -c \"echo started\"";
    OnWorker([&] { korta_util::UseGitApp(params); });
    EXPECT_TRUE(params.bProcessed_);
    EXPECT_GT(params.lPid_, 0);
    ASSERT_TRUE(PumpUntil([&] { return status.load() >= 0; })) << "the run never ended";
    EXPECT_EQ(status.load(), 0);
    EXPECT_EQ(output, "started");
}

} // namespace
} // namespace vdtest
