// The owner-drawn list without painting: font metrics, the scroll range with the ruler row, one-row lists,
// bringing rows into view, hit tests, row states through the list and the invalidate message.
#include <gtest/gtest.h>

#include <vector>

#include <wx/app.h>
#include <wx/frame.h>

#include "config/Config.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "textview/ui/ListCtrlWnd.h"

namespace {

// Replaces the repaint of a row by a note of its number, so a test can compare which rows were
// invalidated and in what order. It also opens the stored scroll data and the paint flag of the
// base class for reading.
class RecordingList : public CListCtrlWnd {
public:
    using CListCtrlWnd::CListCtrlWnd;
    void InvalidateItem(int row) override { invalidated.push_back(row); }
    const tagSCROLLINFO& Stored() const { return m_scrollInfo; }
    bool DoPaint() const { return m_bDoPaint; }
    std::vector<int> invalidated;
};

class ListWindow : public testing::Test {
protected:
    void SetUp() override
    {
        vdConfig::SetupPaths("", "");
        frame_ = new wxFrame(nullptr, wxID_ANY, "list", wxDefaultPosition, wxSize(500, 600));
        frame_->Show();
    }
    void TearDown() override
    {
        // Destroy only queues a top-level window for deletion; the idle pass carries it out, and
        // the lists go with the frame as its children. That is why the tests never delete a list
        // themselves.
        frame_->Destroy();
        wxTheApp->ProcessIdle();
    }
    // A list of the given id and frame id whose client area holds `rows` whole rows plus a few pixels.
    RecordingList* MakeList(int id, unsigned char frameId, int rows)
    {
        auto* list = new RecordingList(2, frame_, id, wxPoint(0, 0), wxSize(400, 100));
        list->SetFrameID(frameId);
        list->SetFontNew(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE)), 0);
        // The height is computed from the row height, so the font has to be set before this. The
        // five spare pixels are less than one text row, which is at least 18 high, so 20 rows give
        // a page of 20. Map rows of two pixels would fit two more into them.
        list->SetClientSize(380, rows * list->GetItemHeight() + 5);
        // A resize alone leaves the old page size in place, so the count is refreshed here by
        // hand.
        list->UpdateCountPerPage();
        return list;
    }
    wxFrame* frame_ = nullptr;
};

TEST_F(ListWindow, FontMetrics)
{
    RecordingList* list = MakeList(11023, 0, 20);
    EXPECT_GE(list->GetItemHeight(), 18);
    EXPECT_EQ(list->GetCountPerPage(), 20);
    EXPECT_GT(list->GetCtrlCharWidth(), 3.0);
    EXPECT_LT(list->GetCtrlCharWidth(), 20.0);
    EXPECT_GT(list->GetRulerDrawData().iRulerHeight, 0) << "text panes carry the column ruler";
    EXPECT_EQ(list->GetRulerDrawData().bDisplayColumnRuler, vdConfig::Instance()->DisplayColumnRuler());

    RecordingList* map = MakeList(kLeftMapId, 3, 40);
    EXPECT_EQ(map->GetItemHeight(), 2) << "map rows are two pixels high";
    EXPECT_EQ(map->GetRulerHeight(), 0);
    RecordingList* git = MakeList(kGitPaneListId, 7, 5);
    EXPECT_GE(git->GetItemHeight(), 22);
}

// A list whose toolkit measures every text as nothing, as a font not yet laid out can.
class UnmeasuringList : public CListCtrlWnd {
public:
    using CListCtrlWnd::CListCtrlWnd;

protected:
    // GetTextExtent ends up in this virtual function, so every text measured through it comes out
    // as zero. A caller may leave out measures it does not want, hence the null check on each
    // pointer.
    void DoGetTextExtent(const wxString&, int* x, int* y, int* descent, int* externalLeading,
                         const wxFont*) const override
    {
        for (int* out : {x, y, descent, externalLeading})
            if (out)
                *out = 0;
    }
};

// Font measures are shared by every list of the font; one that measured nothing must not leave that to the others.
TEST_F(ListWindow, AFontThatMeasuresNothingIsMeasuredAgain)
{
    // A font no other test takes, large enough that its letters are taller than the least row height.
    const wxFont font(wxFontInfo(31).Family(wxFONTFAMILY_TELETYPE).Italic());
    // The blind list has to come first: it is the one that meets the font unmeasured, so whatever
    // it leaves in the shared measures is what the second list finds.
    auto* blind = new UnmeasuringList(2, frame_, 11023, wxPoint(0, 0), wxSize(400, 100));
    blind->SetFrameID(0);
    blind->SetFontNew(font, 0);
    // With nothing measured the row height falls back to its minimum of 18, while the character
    // width stays at zero.
    EXPECT_EQ(blind->GetItemHeight(), 18);
    EXPECT_EQ(blind->GetCtrlCharWidth(), 0.0);

    auto* list = new RecordingList(2, frame_, 11023, wxPoint(0, 0), wxSize(400, 100));
    list->SetFrameID(0);
    list->SetFontNew(font, 0);
    int letterWidth = 0;
    int letterHeight = 0;
    list->GetTextExtent(wxT("A"), &letterWidth, &letterHeight);
    // If the letter were no taller than 18, the minimum row height would hide whether the font had
    // been measured again.
    ASSERT_GT(letterHeight, 18);
    EXPECT_EQ(list->GetItemHeight(), letterHeight);
    // Half a letter's width is a loose bound that holds whatever way the average is taken, yet
    // rules out the zero left by the first list.
    EXPECT_GT(list->GetCtrlCharWidth(), letterWidth / 2.0);
}

TEST_F(ListWindow, ScrollRangeWithTheRulerRow)
{
    RecordingList* list = MakeList(11023, 0, 20);
    list->SetDisplayColumnRuler(true);
    list->SetItemCount(100, true);
    // The ruler takes up one row in both figures: 100 items make a range of 101, and a page of 20
    // becomes 21. GetItemCount(true) takes that row off again, GetItemCount(false) leaves it in.
    EXPECT_EQ(list->Stored().nMax, 101);
    EXPECT_EQ(list->Stored().nPage, 21u);
    EXPECT_EQ(list->GetItemCount(true), 100);
    EXPECT_EQ(list->GetItemCount(false), 101);

    list->SetItemCount(10, true);
    // Ten items fit on the page of 20, so the range gets no extra row. GetItemCount(true) still
    // takes one off for the ruler, which gives 9.
    EXPECT_EQ(list->Stored().nMax, 10);
    EXPECT_EQ(list->GetItemCount(true), 9);

    list->SetDisplayColumnRuler(false);
    list->SetItemCount(100, true);
    EXPECT_EQ(list->Stored().nMax, 100);
    EXPECT_EQ(list->GetRulerHeight(), 0);

    RecordingList* bottom = MakeList(kBottomViewTopId, 5, 3);
    EXPECT_EQ(bottom->GetCountPerPage(), 1) << "one row per page whatever the height";
    bottom->SetItemCount(7, true);
    // This list has no ruler row to add or take off, so both counts are the 7 that were set.
    EXPECT_EQ(bottom->GetItemCount(true), 7);
    EXPECT_EQ(bottom->GetItemCount(false), 7);
}

TEST_F(ListWindow, EnsureVisibleAndHitTests)
{
    RecordingList* list = MakeList(11023, 0, 20);
    list->SetDisplayColumnRuler(false);
    list->SetItemCount(200, true);
    // The steps run in order on one list, each starting from the top row the last one left. With a
    // page of 20, a row below the page becomes the top row, and centring row 55 gives 55 - 20 / 2
    // = 45.
    struct Step {
        const char* name;
        int row, center, flag;
        int top;
    } steps[] = {
        {"a visible row stays", 10, 0, 0, 0},
        {"a row below the page", 50, 0, 0, 50},
        {"visible again", 55, 0, 0, 50},
        {"centred", 55, 1, 0, 45},
        {"on top", 55, 1, 4, 55},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(list->EnsureVisible(s.row, s.center, s.flag), 1) << s.name;
        EXPECT_EQ(list->GetTopIndex(), s.top) << s.name;
    }
    EXPECT_EQ(list->EnsureVisible(-1, 0, 0), 0);

    const int h = list->GetItemHeight();
    vdxtagLVHITTESTINFO hit;
    // The top row is still 55 from the last step, and the point lies one pixel inside the fourth
    // row on screen: 55 + 3 = 58.
    hit.pt = wxPoint(5, 3 * h + 1);
    EXPECT_EQ(list->SubItemHitTest(&hit), 58);
    EXPECT_EQ(hit.iItem, 58);
    list->Scroll(wxVERTICAL, wxSize(0, 180)); // the last page
    EXPECT_EQ(list->GetTopIndex(), 180);
    // Counting down 25 rows from 180 would give 205, past the 200 items, so the answer is held at
    // 199.
    hit.pt = wxPoint(5, 25 * h);
    EXPECT_EQ(list->SubItemHitTest(&hit), 199) << "below the last row: the last row";

    // The argument works both ways: a visible row is replaced by its position on the page, 195 -
    // 180 = 15, and a hidden one is left as it was.
    int onScreen = 195;
    EXPECT_EQ(list->IsItemVisible(onScreen), 1);
    EXPECT_EQ(onScreen, 15);
    int hidden = 20;
    EXPECT_EQ(list->IsItemVisible(hidden), 0);
    EXPECT_EQ(hidden, 20);
    wxRect r;
    ASSERT_EQ(list->GetItemRect(195, &r, 0), 1);
    EXPECT_EQ(r.GetTop(), 15 * h);
    EXPECT_EQ(r.GetHeight(), h);
}

TEST_F(ListWindow, ClientRectanglesAndAMoveThatKeepsTheSize)
{
    RecordingList* list = MakeList(11023, 0, 20);
    const wxSize client = list->GetClientSize();
    const wxPoint origin = list->GetClientAreaOrigin();
    wxRect area;
    list->GetClientRectLP(area);
    EXPECT_EQ(area, wxRect(origin, client));
    // No corner of the client area is expected at -7, so a field left unwritten shows up.
    tagRECTVDX corners{-7, -7, -7, -7};
    tagRECTVDX* pCorners = &corners;
    list->GetClientRectLP(pCorners);
    EXPECT_EQ(corners.left, origin.x);
    EXPECT_EQ(corners.top, origin.y);
    EXPECT_EQ(corners.right, origin.x + client.GetWidth() - 1) << "the corners are inclusive";
    EXPECT_EQ(corners.bottom, origin.y + client.GetHeight() - 1);
    tagRECTVDX* none = nullptr;
    list->GetClientRectLP(none);
    EXPECT_EQ(none, nullptr);

    // The page is stale after a resize that did not fit it; the move fits it again.
    list->SetClientSize(client.GetWidth(), 10 * list->GetItemHeight() + 5);
    ASSERT_EQ(list->GetCountPerPage(), 20);
    const wxSize size = list->GetSize();
    tagRECTVDX target{30, 40, 31, 41};
    list->MoveWindowNew(&target);
    EXPECT_EQ(list->GetPosition(), wxPoint(30, 40));
    EXPECT_EQ(list->GetSize(), size) << "only the corner of the rectangle counts";
    EXPECT_EQ(list->GetCountPerPage(), 10);
}

TEST_F(ListWindow, RowStatesRepaintTheirRows)
{
    RecordingList* list = MakeList(11023, 0, 20);
    list->SetItemCount(30, false);
    list->ApplyClick(4, false, false, 1);
    list->ApplyClick(7, false, true, 1);
    // The first click repaints row 4. The second extends from there to row 7 and repaints the
    // whole range, so row 4 appears twice.
    EXPECT_EQ(list->invalidated, (std::vector<int>{4, 4, 5, 6, 7}));
    // Rows 4 and 6 hold state 2 alone; the row clicked last, 7, has state 1 as well and is the one
    // GetFirstSelectedItem returns.
    EXPECT_EQ(list->GetItemState(4, 3), 2u);
    EXPECT_EQ(list->GetItemState(7, 3), 3u);
    vdxtagLVITEMW item;
    item.iItem = 6;
    ASSERT_EQ(list->GetItem(&item), 1);
    EXPECT_EQ(item.state, 2u);
    EXPECT_EQ(list->GetFirstSelectedItem(), 7);

    list->invalidated.clear();
    EXPECT_EQ(list->SetItemState(12, 3, 3, 1), 1);
    // Row 13 has neither state, so clearing both changes nothing: the call returns 0 and no
    // repaint is recorded.
    EXPECT_EQ(list->SetItemState(13, 0, 3, 1), 0);
    EXPECT_EQ(list->invalidated, (std::vector<int>{12}));

    int line = 0;
    // The line passed in is 0, yet the step is counted from row 12, the row just given both
    // states.
    EXPECT_EQ(list->CalculateNewSelectedLine(ROW_PAGE_DOWN, line), 1);
    EXPECT_EQ(line, 29) << "from row 12 a page of 20 ends on the last row";
    EXPECT_EQ(list->GetLastSelectedItem(), -1);
}

TEST_F(ListWindow, InvalidateMessage)
{
    RecordingList* list = MakeList(11023, 0, 10);
    // Sends the flags in a heap record, as the message expects. The handler takes ownership, frees
    // the record and clears the pointer, so a new one is needed for each post and nothing is
    // deleted here.
    auto post = [list](std::uint64_t flags) {
        wxCommandEvent event(vdxWM_INVALIDATE_ITEM);
        auto* params = new stPostMessageParams;
        params->wParam = flags;
        event.SetClientData(params);
        list->ProcessWindowEvent(event);
        EXPECT_EQ(event.GetClientData(), nullptr) << "the handler frees the record";
    };
    // The list is hidden first, so that the next post has something to show again.
    post(16 | 32);
    EXPECT_FALSE(list->IsShown());
    EXPECT_TRUE(list->DoPaint()) << "the drawing context was rebuilt";
    post(8 | 3);
    EXPECT_TRUE(list->IsShown());
    wxCommandEvent none(vdxWM_INVALIDATE_ITEM);
    list->ProcessWindowEvent(none); // without a record nothing happens
    EXPECT_TRUE(list->IsShown());
}

} // namespace
