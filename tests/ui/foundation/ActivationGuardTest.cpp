// The activation guard around message boxes, its delayed release on the main thread, and the window prompt.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>

#include "support/ModalAnswers.h"
#include "support/PumpUntil.h"
#include "foundation/services/ActivateDisabler.h"
#include "foundation/ui/MessageBox.h"
#include "foundation/ui/WindowAppServices.h"

namespace {

class ActivationGuard : public testing::Test {
protected:
    void SetUp() override { vd::InstallAppServices(&services); }
    void TearDown() override
    {
        wxTheApp->ProcessPendingEvents();
        vd::InstallAppServices(nullptr);
    }
    int Level() const { return services.m_iDisableOnActivate.load(); }

    vd::WindowAppServices services;
};

TEST_F(ActivationGuard, MessageBoxHoldsLevelOneOnlyWhileShownAndLeavesHigherLevels)
{
    struct Case {
        int before;
        int during;
        int after;
    };
    for (Case c : {Case{0, 1, 0}, Case{2, 2, 2}}) {
        SCOPED_TRACE(c.before);
        services.m_iDisableOnActivate = c.before;
        int during = -1;
        wxString message;
        wxString caption;
        vdtest::ModalAnswers answers(wxID_YES, [&](wxDialog* dialog) {
            during = Level();
            auto* box = wxDynamicCast(dialog, wxMessageDialog);
            ASSERT_NE(box, nullptr);
            message = box->GetMessage();
            caption = box->GetTitle();
        });
        EXPECT_EQ(korta_util::VDxMessageBox("Overwrite?", "Veldane", wxYES_NO | wxICON_QUESTION), wxYES);
        EXPECT_EQ(answers.shown, 1);
        EXPECT_EQ(message, "Overwrite?");
        EXPECT_EQ(caption, "Veldane");
        EXPECT_EQ(during, c.during);
        EXPECT_EQ(Level(), c.after);
    }
}

TEST_F(ActivationGuard, DelayedReleaseArrivesOnTheMainThreadAndSparesALevelRaisedMeanwhile)
{
    {
        korta_util::CVDOnActivateDisabler guard(50);
        EXPECT_EQ(Level(), 1);
    }
    EXPECT_EQ(Level(), 1) << "the release must come later on the main thread, not at scope end";
    EXPECT_TRUE(vdtest::PumpUntil([this] { return Level() == 0; }));

    {
        korta_util::CVDOnActivateDisabler guard(10);
        services.m_iDisableOnActivate = 2; // a Git command raised it while the guard was held
    }
    // A timer due well after the release's has fired once the release has.
    wxTimer later;
    bool fired = false;
    later.Bind(wxEVT_TIMER, [&fired](wxTimerEvent&) { fired = true; });
    later.StartOnce(300);
    EXPECT_TRUE(vdtest::PumpUntil([&fired] { return fired; }));
    EXPECT_EQ(Level(), 2);
}

// The window thread never sleeps out the delay: the guard's end returns at once, and the release arrives on a timer
// while the window goes on handling its events.
TEST_F(ActivationGuard, ADelayedReleaseLeavesTheWindowThreadRunning)
{
    constexpr int kDelayMs = 10000;
    const auto ended = std::chrono::steady_clock::now();
    {
        korta_util::CVDOnActivateDisabler guard(kDelayMs);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - ended, std::chrono::milliseconds(kDelayMs / 2)) << "it slept";
    bool handled = false;
    wxTheApp->CallAfter([&handled] { handled = true; });
    EXPECT_TRUE(vdtest::PumpUntil([&handled] { return handled; }));
    EXPECT_EQ(Level(), 1) << "released before its time";
}

// A request a worker queued is dropped with services gone before the main thread came to it, a delayed one too.
TEST(WindowAppServicesLifetime, ARequestStillQueuedWhenTheServicesGoIsDropped)
{
    for (const int delayMs : {0, 50}) {
        SCOPED_TRACE(delayMs);
        auto services = std::make_unique<vd::WindowAppServices>();
        std::thread([&] { services->PostSetDisableOnActivate(2, 2, delayMs); }).join();
        services.reset();
        bool handled = false;
        wxTheApp->CallAfter([&handled] { handled = true; });
        // Run behind it, the request would write to the freed services (the sanitizer's report ends the run).
        EXPECT_TRUE(vdtest::PumpUntil([&handled] { return handled; }));
    }
}

TEST_F(ActivationGuard, NestedGuardsKeepTheOuterLevelUntilTheFirstEnds)
{
    korta_util::CVDOnActivateDisabler outer(0);
    {
        korta_util::CVDOnActivateDisabler inner(0);
        EXPECT_EQ(Level(), 1);
    }
    EXPECT_EQ(Level(), 0); // whichever ends first with no delay clears the guard's level
}

TEST_F(ActivationGuard, WindowPromptAnswersWithWindowIdsFromAnyThread)
{
    vd::WindowPrompt prompt;
    struct Case {
        int boxAnswer;
        long style;
        int expected;
    };
    for (Case c : {Case{wxID_YES, wxYES_NO, wxID_YES}, Case{wxID_NO, wxYES_NO, wxID_NO},
                   Case{wxID_OK, wxOK, wxID_OK}, Case{wxID_CANCEL, wxYES_NO | wxCANCEL, wxID_CANCEL}}) {
        vdtest::ModalAnswers answers(c.boxAnswer);
        EXPECT_EQ(prompt.MessageBox(L"Question", L"Veldane", c.style), c.expected);
    }

    // A worker's question is shown by the main thread while the worker waits for the answer.
    vdtest::ModalAnswers answers(wxID_YES);
    int fromWorker = 0;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        fromWorker = prompt.MessageBox(L"From a worker", L"Veldane", wxYES_NO);
        done = true;
    });
    while (!done) {
        wxTheApp->ProcessPendingEvents();
        std::this_thread::yield();
    }
    worker.join();
    EXPECT_EQ(fromWorker, wxID_YES);
    EXPECT_EQ(answers.shown, 1);
}

} // namespace
