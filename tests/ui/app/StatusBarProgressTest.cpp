// Status-bar progress records posted for the session on top reach the real main frame's texts and gauge.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include <wx/app.h>
#include <wx/gauge.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include "MainFrameFixture.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/StatusInfo.h"
#include "support/PumpUntil.h"

namespace {

class StatusBarProgressTest : public vdtest::MainFrameTest {
protected:
    StatusBarProgressTest()
    {
        StartFrame();
        bar_ = frame_->GetStatusBar();
    }

    // Puts a text session on top, as reports need one.
    void SessionOnTop() { session_ = Open(VD_MODE_TEXT); }

    // Posts the record the way producers do and lets the frame handle it.
    void Post(const STATUSINFO& info)
    {
        vdxPostPrgrsMessage(info, false);
        wxTheApp->Yield(true);
    }
    static STATUSINFO Record(const wchar_t* text, std::uint32_t pos)
    {
        STATUSINFO info;
        info.text_ = text;
        info.pos_ = pos;
        info.iCompareMode = VD_MODE_TEXT;
        info.wsAdditionalMessage_ = "Comparing";
        return info;
    }
    bool GaugeShown() const { return frame_->wndProgressCtrl_ && frame_->wndProgressCtrl_->IsShown(); }

    vdtest::TestSessionFrame* session_ = nullptr;
    wxStatusBar* bar_ = nullptr;
};

TEST_F(StatusBarProgressTest, RecordWritesBothFieldsAndShowsGaugeAtItsPosition)
{
    SessionOnTop();
    EXPECT_EQ(frame_->wndProgressCtrl_, nullptr); // no gauge before the first one is wanted
    Post(Record(L"Reading left file", 37));
    EXPECT_EQ(bar_->GetStatusText(0), "Comparing");
    EXPECT_EQ(bar_->GetStatusText(1), "Reading left file");
    ASSERT_NE(frame_->wndProgressCtrl_, nullptr);
    EXPECT_TRUE(frame_->wndProgressCtrl_->IsShown());
    EXPECT_EQ(frame_->wndProgressCtrl_->GetRange(), 100);
    EXPECT_EQ(frame_->wndProgressCtrl_->GetValue(), 37);

    // Marquee 2 stops at 0; a nested step leaves the gauge alone but still writes its text.
    STATUSINFO stop = Record(L"Stopping", 80);
    stop.iMarquee = 2;
    Post(stop);
    EXPECT_EQ(frame_->wndProgressCtrl_->GetValue(), 0);
    STATUSINFO nested = Record(L"Nested step", 90);
    nested.bHideOnReqursive = true;
    Post(nested);
    EXPECT_EQ(bar_->GetStatusText(1), "Nested step");
    EXPECT_TRUE(GaugeShown());
    EXPECT_EQ(frame_->wndProgressCtrl_->GetValue(), 0);
}

TEST_F(StatusBarProgressTest, HidingRecordsHideAVisibleGauge)
{
    SessionOnTop();
    struct Case {
        const char* name;
        const wchar_t* text;
        std::uint32_t flags;
        int forceToHide;
        bool nested;
        const char* field1After; // what field 1 holds afterwards
    };
    const Case cases[] = {
        {"text only", L"Only text", 1, 0, false, "Only text"},
        {"force to hide", L"Not written", 0, 1, false, "Shown"},
        {"empty nested step", L"", 0, 0, true, "Shown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Post(Record(L"Shown", 50));
        ASSERT_TRUE(GaugeShown());
        STATUSINFO info = Record(c.text, 10);
        info.nFlags_ = c.flags;
        info.bForceToHide = c.forceToHide;
        info.bHideOnReqursive = c.nested;
        Post(info);
        EXPECT_FALSE(GaugeShown());
        EXPECT_EQ(bar_->GetStatusText(1), c.field1After);
    }
}

TEST_F(StatusBarProgressTest, EmptyTextWithoutFlagsChangesNothing)
{
    SessionOnTop();
    Post(Record(L"Shown", 64));
    STATUSINFO empty = Record(L"", 5);
    empty.wsAdditionalMessage_ = "Other";
    Post(empty);
    EXPECT_EQ(bar_->GetStatusText(0), "Comparing");
    EXPECT_EQ(bar_->GetStatusText(1), "Shown");
    EXPECT_TRUE(GaugeShown());
    EXPECT_EQ(frame_->wndProgressCtrl_->GetValue(), 64);
}

TEST_F(StatusBarProgressTest, TextFillingTheFieldShowsWithoutGauge)
{
    SessionOnTop();
    Post(Record(L"Wide", 40));
    ASSERT_TRUE(GaugeShown());
    // Field 1 takes at most three quarters of the bar: a text that long leaves under 50 pixels of room.
    const std::wstring longText(400, L'W');
    STATUSINFO info = Record(longText.c_str(), 60);
    vdxPostPrgrsMessage(info, false);
    wxTheApp->Yield(true);
    EXPECT_EQ(bar_->GetStatusText(1), wxString(longText));
    EXPECT_FALSE(GaugeShown());
}

TEST_F(StatusBarProgressTest, RecordWithoutSessionOnTopWritesNothing)
{
    // Posted while a session is on top, handled after it has gone.
    SessionOnTop();
    vdxPostPrgrsMessage(Record(L"Late", 20), false);
    frame_->SessionNotebook().CompleteSessionClosing(session_);
    wxTheApp->Yield(true);
    EXPECT_EQ(bar_->GetStatusText(1), "");
    EXPECT_EQ(frame_->wndProgressCtrl_, nullptr);
}

TEST_F(StatusBarProgressTest, ABurstOfReportsEndsShowingTheNewest)
{
    SessionOnTop();
    // A worker reports faster than the frame handles: all are queued before the first is handled.
    std::thread worker([] {
        for (std::uint32_t pos = 0; pos <= 60; pos += 5) {
            const std::wstring text = L"Comparing " + std::to_wstring(pos) + L"%";
            STATUSINFO info = Record(text.c_str(), pos);
            info.wsAdditionalMessage_ = pos == 60 ? "b.txt" : "a.txt";
            vdxPostPrgrsMessage(info, false);
        }
    });
    worker.join();
    ASSERT_TRUE(vdtest::PumpUntil([&] { return bar_->GetStatusText(1) == "Comparing 60%"; }));
    EXPECT_EQ(bar_->GetStatusText(0), "b.txt");
    ASSERT_TRUE(GaugeShown());
    EXPECT_EQ(frame_->wndProgressCtrl_->GetValue(), 60);

    // A burst ending in a nested step shows that step's text; the gauge stays as it was.
    std::thread nested([] {
        vdxPostPrgrsMessage(Record(L"Comparing 70%", 70), false);
        STATUSINFO step = Record(L"Hashing", 0);
        step.bHideOnReqursive = true;
        vdxPostPrgrsMessage(step, false);
    });
    nested.join();
    ASSERT_TRUE(vdtest::PumpUntil([&] { return bar_->GetStatusText(1) == "Hashing"; }));
    EXPECT_EQ(frame_->wndProgressCtrl_->GetValue(), 60) << "the superseded 70 % was not drawn";

    // A record handed to the frame without being posted is never taken for an old one.
    STATUSINFO direct = Record(L"Direct", 15);
    wxCommandEvent event(vdxEVT_WM_STATUS_BAR_WRITE);
    event.SetClientObject(new STATUSINFO(direct));
    frame_->ProcessWindowEvent(event);
    EXPECT_EQ(bar_->GetStatusText(1), "Direct");
    EXPECT_EQ(frame_->wndProgressCtrl_->GetValue(), 15);
}

TEST_F(StatusBarProgressTest, WorkerHideRequestRunsOnTheMainThread)
{
    SessionOnTop();
    services_.HideProgressGauge(); // nothing to hide yet
    EXPECT_EQ(frame_->wndProgressCtrl_, nullptr);
    Post(Record(L"Shown", 30));
    ASSERT_TRUE(GaugeShown());
    std::thread worker([this] { services_.HideProgressGauge(); });
    worker.join();
    EXPECT_TRUE(GaugeShown()); // only queued so far
    wxTheApp->Yield(true);
    EXPECT_FALSE(GaugeShown());
}

} // namespace
