// Which rows a list's paint draws: inside a paint only the rows the toolkit asked to repaint, outside one every
// row on the page.
#include <gtest/gtest.h>

#include <vector>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>

#include "config/Config.h"
#include "textview/ui/ListCtrlWnd.h"

namespace {

// Runs the list's own row painting inside a real paint event, but notes the row numbers instead of
// drawing, so a test sees exactly which rows were asked for.
class RowRecordingList : public CListCtrlWnd {
public:
    RowRecordingList(wxWindow* parent) : CListCtrlWnd(2, parent, 11023, wxPoint(0, 0), wxSize(300, 200))
    {
        // Tells the toolkit that the paint handler looks after the background, so it is not erased
        // beforehand.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            PaintRows(dc);
        });
    }
    int DrawItemNew(vdxtagDRAWITEMSTRUCT* dis) override
    {
        drawn.push_back(static_cast<int>(dis->itemID));
        return 1;
    }
    std::vector<int> drawn;
};

class ListPaintRegion : public testing::Test {
protected:
    void SetUp() override
    {
        vdConfig::SetupPaths("", "");
        frame_ = new wxFrame(nullptr, wxID_ANY, "rows", wxDefaultPosition, wxSize(400, 400));
        list_ = new RowRecordingList(frame_);
        list_->SetFontNew(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE)), 0);
        // The font comes first because the height is a multiple of its row height; the page is
        // then counted from that height.
        list_->SetClientSize(300, 10 * list_->GetItemHeight());
        list_->UpdateCountPerPage();
        list_->SetItemCount(100, false);
        frame_->Show();
        // The first paint of a new window covers all of it.
        for (int i = 0; i < 5; ++i) {
            wxTheApp->Yield();
            list_->Update();
        }
        // With the page moved to row 20, a position on screen and a row number can't be mistaken
        // for each other: position 3 is row 23.
        list_->Scroll(wxVERTICAL, wxSize(0, 20));
        Settle();
    }
    void TearDown() override
    {
        frame_->Destroy();
        wxTheApp->ProcessIdle();
    }
    // Carries out the repaints still waiting and only then empties the record. Clearing first
    // would let a late paint add its rows to the next check.
    void Settle()
    {
        list_->Update();
        wxTheApp->Yield();
        list_->drawn.clear();
    }
    // Rows start below the ruler, if there is one, so position 3 begins at the ruler height plus
    // three row heights.
    wxRect RowRect(int onScreen) const
    {
        const int h = list_->GetItemHeight();
        return wxRect(0, list_->GetRulerHeight() + onScreen * h, list_->GetClientSize().GetWidth(), h);
    }
    wxFrame* frame_ = nullptr;
    RowRecordingList* list_ = nullptr;
};

TEST_F(ListPaintRegion, APaintDrawsTheRowsItWasAskedFor)
{
    ASSERT_EQ(list_->GetTopIndex(), 20);
    const int page = list_->GetCountPerPage();
    ASSERT_EQ(page, 10);
    struct Case {
        const char* name;
        int fromRow, toRow; // rows on screen refreshed, inclusive
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"one row", 3, 3, {23}},
        {"the first row", 0, 0, {20}},
        {"two neighbours", 6, 7, {26, 27}},
        {"the whole page", 0, page - 1, {20, 21, 22, 23, 24, 25, 26, 27, 28, 29}},
    };
    for (const Case& c : cases) {
        wxRect area = RowRect(c.fromRow);
        area.Union(RowRect(c.toRow));
        // RefreshRect only marks the area; Update then paints it before returning, so the record
        // can be read straight away.
        list_->RefreshRect(area, false);
        list_->Update();
        EXPECT_EQ(list_->drawn, c.expected) << c.name;
        Settle();
    }
}

TEST_F(ListPaintRegion, AFullRefreshAndAPaintOutsideAPaintEventDrawTheWholePage)
{
    list_->Refresh(false);
    list_->Update();
    // An assertion that stops the test, since front and back must not be called on an empty
    // vector.
    ASSERT_FALSE(list_->drawn.empty());
    EXPECT_EQ(list_->drawn.front(), 20);
    EXPECT_GE(list_->drawn.back(), 29);
    Settle();

    wxClientDC dc(list_);
    // No paint event is running here, and Settle has emptied the record, so the rows below come
    // from this call alone.
    EXPECT_GE(list_->PaintRows(dc), 10);
    EXPECT_EQ(list_->drawn.front(), 20);
    EXPECT_GE(list_->drawn.back(), 29);
}

} // namespace
