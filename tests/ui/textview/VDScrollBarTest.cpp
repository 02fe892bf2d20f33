// The pane scroll bar: scroll info and what it reports, hiding while wrapping, the offsets of a scrolled line
// measured in the pane's font, and the invalidate message.
#include <gtest/gtest.h>

#include "ThemedFrameTest.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "textview/ui/ListCtrlWnd.h"
#include "textview/ui/VDScrollBar.h"

namespace {

// The bar carries its theme's colours, so it is made with the theme library loaded, as the program makes it.
class ScrollBarWindow : public vdtest::ThemedFrameTest {
protected:
    ScrollBarWindow() : ThemedFrameTest("bar", wxSize(500, 300)) {}
    void SetUp() override
    {
        // The base has to run first: it loads the themes and creates frame_, the parent of both
        // windows below.
        ThemedFrameTest::SetUp();
        bar_ = new VDScrollBar(frame_, wxID_ANY, wxPoint(0, 250), wxSize(400, 16));
        // The list lends its font to the bar, which turns scrolled columns into pixels with it.
        list_ = new CListCtrlWnd(2, frame_, 11023, wxPoint(0, 0), wxSize(400, 200));
        list_->SetFontNew(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE)), 0);
        frame_->Show();
    }
    // The range starts at 0 in each test. Only its end, the page and the position vary.
    static tagSCROLLINFO Info(int max, unsigned page, int pos)
    {
        tagSCROLLINFO info{28, SIF_ALL, 0, max, page, pos, 0};
        return info;
    }
    VDScrollBar* bar_ = nullptr;
    CListCtrlWnd* list_ = nullptr;
};

TEST_F(ScrollBarWindow, ScrollInfoAndWrapping)
{
    // A null info is accepted and reported as no change.
    EXPECT_EQ(bar_->SetScrollInfo(nullptr, false), 0);
    tagSCROLLINFO info = Info(120, 50, 10);
    EXPECT_EQ(bar_->SetScrollInfo(&info, false), 1) << "now there is something to scroll";
    EXPECT_TRUE(bar_->IsShown());
    EXPECT_EQ(bar_->SetScrollInfo(&info, false), 0) << "nothing changed";
    tagSCROLLINFO read{};
    ASSERT_EQ(bar_->GetScrollInfo(&read, SIF_ALL), 1);
    EXPECT_EQ(read.nPos, 10);
    EXPECT_EQ(read.nMax, 120);
    EXPECT_EQ(read.nPage, 50u);
    // The minimum starts at 9 so that reading 0 afterwards proves it was written. The page comes
    // back as the return value.
    int max = 0, min = 9;
    EXPECT_EQ(bar_->GetScrollRangePage(max, min), 50);
    EXPECT_EQ(max, 120);
    EXPECT_EQ(min, 0);

    // The same numbers are passed again, so the 1 comes from the wrap flag alone.
    EXPECT_EQ(bar_->SetScrollInfo(&info, true), 1) << "the wrap flag changed";
    EXPECT_FALSE(bar_->IsShown()) << "never shown while wrapping";
    bar_->Show(true);
    EXPECT_FALSE(bar_->IsShown());
    // A page of 50 covers the whole range up to 30, so NeedScroll is false, yet the bar is shown.
    tagSCROLLINFO small = Info(30, 50, 0);
    EXPECT_EQ(bar_->SetScrollInfo(&small, false), 1);
    EXPECT_TRUE(bar_->IsShown()) << "shown when not wrapping, also with nothing to scroll";
    EXPECT_FALSE(bar_->NeedScroll());
}

TEST_F(ScrollBarWindow, OffsetsOfAScrolledLine)
{
    tagSCROLLINFO info = Info(200, 40, 0);
    bar_->SetScrollInfo(&info, false);
    // The literal is split after the two bytes of the accented letter because a hex escape takes
    // in every hex digit that follows, and the c, d, e and f would become part of it.
    const std::string line = "\tab\xC3\xA9" "cdefgh\n";
    EXPECT_EQ(bar_->SetScrollPosForLine(7, 0, nullptr, 0, 4, false, list_), 1) << "moving the thumb";
    // With tabs 4 columns wide, the tab fills columns 0 to 3 and a, b and the accented letter fill
    // 4 to 6. Position 7 thus hides exactly these, the tab adds 4 - 1 = 3 columns, and the
    // two-byte letter adds one extra byte.
    EXPECT_EQ(bar_->SetScrollPosForLine(7, 1, line.data(), static_cast<int>(line.size()), 4, false, list_), 0);
    int chars = 0, pixels = 0, tabs = 0;
    vd::stUTF8OffsetData utf8;
    bar_->GetOffset(chars, pixels, 0, &tabs, &utf8);
    EXPECT_EQ(chars, 7);
    EXPECT_EQ(pixels, list_->GetStringWidthW(L"    ab\u00E9", 7));
    EXPECT_EQ(tabs, 3);
    EXPECT_EQ(utf8.uiUTF8Offset, 1u);
    EXPECT_EQ(utf8.iUTF8StartPos, 4);
    bar_->GetOffset(chars, pixels, 1, nullptr, nullptr);
    EXPECT_EQ(chars, 7) << "the thumb position, as painting asks";

    // A line shorter than the position keeps the column and pixel offsets.
    const std::string shortLine = "xy\n";
    // Position 50 lies past the two letters, so the 7 measured before stays, while the tab count
    // is replaced by 0.
    bar_->SetScrollPosForLine(50, 1, shortLine.data(), static_cast<int>(shortLine.size()), 4, false, list_);
    bar_->GetOffset(chars, pixels, 0, &tabs, nullptr);
    EXPECT_EQ(chars, 7);
    EXPECT_EQ(tabs, 0);

    EXPECT_EQ(bar_->SetScrollPosForLine(0, 1, line.data(), static_cast<int>(line.size()), 4, false, list_), 0);
    bar_->GetOffset(chars, pixels, 0, &tabs, &utf8);
    EXPECT_EQ(chars, 0) << "position 0 resets";
    EXPECT_EQ(pixels, 0);
    EXPECT_EQ(utf8.iUTF8StartPos, -1);

    bar_->SetScrollInfo(&info, true);
    bar_->SetScrollPosForLine(7, 1, line.data(), static_cast<int>(line.size()), 4, false, list_);
    bar_->GetOffset(chars, pixels, 1, nullptr, nullptr);
    EXPECT_EQ(chars, 0) << "while wrapping the offsets are 0";
    EXPECT_EQ(pixels, 0);
}

TEST_F(ScrollBarWindow, InvalidateMessage)
{
    tagSCROLLINFO info = Info(200, 40, 0);
    bar_->SetScrollInfo(&info, false);
    // Despite its name, the helper has the event handled before it returns, so visibility can be
    // checked at once.
    auto post = [this](std::uint64_t flags) {
        wxCommandEvent event(vdxWM_INVALIDATE_ITEM);
        auto* params = new stPostMessageParams;
        params->wParam = flags;
        event.SetClientData(params);
        bar_->ProcessWindowEvent(event);
    };
    // Flag 16 hides the bar and flag 8 shows it. The further bits in 8 | 3 do not stop it from
    // being shown.
    post(16);
    EXPECT_FALSE(bar_->IsShown());
    post(8 | 3);
    EXPECT_TRUE(bar_->IsShown());
    bar_->SetScrollInfo(&info, true);
    post(8);
    EXPECT_FALSE(bar_->IsShown()) << "showing obeys the wrap rule";
}

} // namespace
