// The main-frame fixture's steps, compiled once for every test file that uses it.
#include "app/ui/MainFrameStartPage.h"
#include "MainFrameFixture.h"

#include <wx/aui/auibook.h>

#include "commands/CommandIds.h"
#include "support/EventWait.h"
#include "support/RecordingPrompt.h"
#include "support/TypeIntoFileChooser.h"

#include "foundation/services/UiScale.h"
#include "widgets/ui/BmpProvider.h"

namespace vdtest {

MainFrameTest::MainFrameTest()
{
    vdConfig::SetupPaths("", "");
    vd::InstallAppServices(&services_);
    vd::InstallMessageSink(&vd::TheWindowMessageSink());
    // The pictures are there before any window, as the program's start loads them: the controls that take
    // theirs when made show them as a user sees them.
    vdBmpProvider::Init(korta_util::GetScale());
    UseTestSessions();
}

MainFrameTest::~MainFrameTest()
{
    DestroyFrame();
    vdBmpProvider::DeInit();
    vd::InstallMessageSink(nullptr);
    vd::InstallAppServices(nullptr);
    VeldaneXFrame::SetSessionMaker({});
    vdConfig::Cleanup();
}

VeldaneXFrame* MainFrameTest::StartFrame()
{
    // A frame made after one that closed (a merge tool's save ends the program) is a new start of the program:
    // the close marked on the services would keep every compare of the new frame from reporting its end.
    if (!VeldaneXFrame::Existing())
        services_.m_bWinCloseClicked = false;
    frame_ = VeldaneXFrame::GetInstance();
    frame_->Show();
    frame_->SetAppStarted();
    frame_->StartPage().CheckNewSessionOption();
    Pump();
    return frame_;
}

void MainFrameTest::DestroyFrame()
{
    if (VeldaneXFrame* f = VeldaneXFrame::Existing())
        f->Destroy();
    Pump();
    frame_ = nullptr;
}

bool MainFrameTest::PumpUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return done();
        WaitForEvent();
        Pump();
    }
    return true;
}

bool MainFrameTest::Settle()
{
    bool reached = false;
    frame_->CallAfter([&reached] { reached = true; });
    const bool ran = PumpUntil([&reached] { return reached; });
    Pump();
    return ran;
}

bool MainFrameTest::WaitForReport()
{
    return PumpUntil([this] {
        const vdMDIChildFrame* s = frame_->GetActiveSessionFrame();
        return !s || !s->IsReportRunning();
    });
}

TestSessionFrame* MainFrameTest::Open(int mode, const wxString& file1, const wxString& file2)
{
    vdOpenSession* opened = nullptr;
    frame_->NewSessionMode(mode, -1, 0, &opened, -1);
    auto* session = dynamic_cast<TestSessionFrame*>(opened);
    if (session) {
        session->m_files[0] = file1;
        session->m_files[1] = file2;
    }
    Pump();
    return session;
}

void MainFrameTest::PressTabCloseButton(int page)
{
    wxAuiNotebookEvent close(wxEVT_AUINOTEBOOK_PAGE_CLOSE, frame_->GetNotebook()->GetId());
    close.SetSelection(page);
    close.SetEventObject(frame_->GetNotebook());
    frame_->GetNotebook()->GetEventHandler()->ProcessEvent(close);
}

void MainFrameTest::SaveAsAnswering(const wxString& typed, int answer, const std::wstring& askedEnd,
                                   const std::wstring& failedEnd)
{
    const auto endsWith = [](const std::wstring& text, const std::wstring& end) {
        return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    {
        RecordingPrompt prompt(answer);
        TypeIntoFileChooser chooser(typed);
        Command(ID_FILE_SAVE_AS);
        ASSERT_EQ(chooser.shown, 1);
        ASSERT_EQ(prompt.asked, failedEnd.empty() ? 1 : 2) << "nothing was said before the file was written";
        EXPECT_TRUE(endsWith(prompt.messages.front(), askedEnd)) << wxString(prompt.messages.front()).ToStdString();
        if (!failedEnd.empty()) {
            EXPECT_TRUE(endsWith(prompt.messages.back(), failedEnd)) << wxString(prompt.messages.back()).ToStdString();
        }
    }
    Pump();
}

} // namespace vdtest
