// The size limits of a table session's sides when the layout is arranged again: each side panel keeps at least
// 1 % of the frame's client size and takes at most 90 % of it, a maximised side included, whatever its path;
// an address bar of 24 pixels or more keeps its height within those widths, a lower one its own limits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "SessionFrameFixture.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/UiScale.h"
#include "sessionframe/ui/table/TableView.h"
#include "table/ui/TableCompareFrm.h"

namespace {

class TablePaneLimits : public SessionFrame {
protected:
    // Side 1's file lies in folders whose names make its path far wider than the frame.
    vdMDIChildFrame* ComparedWithALongPath()
    {
        std::filesystem::path deep = dir_.path();
        for (int n = 0; n < 6; ++n)
            deep /= std::string(60, static_cast<char>('a' + n));
        std::filesystem::create_directories(deep);
        const std::filesystem::path left = deep / "left.csv";
        {
            std::ofstream(left) << "1,a\n2,b\n";
        }
        vdMDIChildFrame* f = Open(VD_MODE_TABLE, {left.wstring(), File("right.csv", "1,a\n2,B\n")});
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        f->Compare(0);
        EXPECT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(30));
        return f;
    }
};

TEST_F(TablePaneLimits, ASideKeepsOnePercentAndTakesAtMostNinetyPercentOfTheFrame)
{
    vdMDIChildFrame* f = ComparedWithALongPath();
    vdTableView& view = f->View<vdTableView>();
    vdxTableCompareFrm* sides[2] = {view.GetTableFrm1(), view.GetTableFrm2()};
    struct Turn {
        bool vertical; // side by side
        int enlarged;  // the side maximised
    };
    for (const Turn turn : {Turn{true, 1}, Turn{true, 2}, Turn{false, 1}, Turn{false, 2}}) {
        SCOPED_TRACE(std::string(turn.vertical ? "side by side" : "one above the other") + ", side " +
                     std::to_string(turn.enlarged) + " maximised");
        if (turn.vertical)
            f->ViewVertical(true, turn.enlarged, false);
        else
            f->ViewHorizontal(true, turn.enlarged, false);
        Pump(std::chrono::milliseconds(50));
        const wxSize client = f->GetClientSize();
        const wxSize least(static_cast<int>(client.x * 0.01), static_cast<int>(client.y * 0.01));
        const wxSize most(static_cast<int>(client.x * 0.9), static_cast<int>(client.y * 0.9));
        for (vdxTableCompareFrm* side : sides) {
            EXPECT_EQ(side->GetMinSize(), least);
            EXPECT_EQ(side->GetMaxSize(), most);
            // Along the split: within the limits, and inside the frame.
            const wxRect r = side->GetRect();
            const int extent = turn.vertical ? r.GetWidth() : r.GetHeight();
            EXPECT_LE(extent, turn.vertical ? most.x : most.y);
            EXPECT_GE(extent, turn.vertical ? least.x : least.y);
            EXPECT_LE(r.GetRight(), client.x - 1);
            EXPECT_LE(r.GetBottom(), client.y - 1);
            // A bar of at least 24 pixels keeps its height, its width within the side's limits.
            wxWindow* bar = side->GetAddressBar();
            const int height = bar->GetSize().y;
            ASSERT_GE(height, static_cast<int>(vd::VDScale(24)));
            EXPECT_EQ(bar->GetMinSize(), wxSize(least.x, height));
            EXPECT_EQ(bar->GetMaxSize(), wxSize(most.x, height));
            EXPECT_LE(bar->GetRect().GetRight(), client.x - 1);
        }
        const wxRect small = sides[turn.enlarged == 1 ? 1 : 0]->GetRect();
        EXPECT_GT(turn.vertical ? small.GetWidth() : small.GetHeight(), 0) << "the other side still shows";
    }
    Screenshot("table-side-limits");

    // A bar lower than 24 pixels is left its own limits when the layout is arranged again.
    wxWindow* bar2 = sides[1]->GetAddressBar();
    const int low = static_cast<int>(vd::VDScale(24)) - 4;
    bar2->SetMinSize(wxSize(7, low));
    bar2->SetMaxSize(wxSize(-1, low));
    bar2->SetSize(bar2->GetSize().x, low);
    f->ViewVertical(false, 0, true);
    Pump(std::chrono::milliseconds(50));
    EXPECT_EQ(bar2->GetMinSize(), wxSize(7, low));
    EXPECT_EQ(bar2->GetMaxSize(), wxSize(-1, low));
}

} // namespace
