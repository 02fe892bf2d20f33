// The themed column header in a window: columns added from their descriptions, widths set through the header
// and kept in the descriptions (a locked one keeps its own), the column under a point, and the painted cells with
// the column under the mouse pointer highlighted.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/uiaction.h>

#include "ThemedFrameTest.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "textview/ui/HeaderCtrlEx.h"

namespace {

class HeaderCtrlExTest : public vdtest::ThemedFrameTest {
protected:
    HeaderCtrlExTest() : ThemedFrameTest("header", wxSize(500, 200), true) {}
    void SetUp() override
    {
        ThemedFrameTest::SetUp();
        header_ = new CHeaderCtrlEx(0, frame_, 11031, wxPoint(0, 0), wxSize(400, 24));
        header_->AddDataToList("Name", 120, 0, 0, 1, true);
        header_->AddDataToList("Size", 80, 0, 1, 2, true);
        header_->AddDataToList("Date", 90, 0, 2, 3, true);
        header_->ResetFramesWidths();
        Pump();
    }
    static void Pump()
    {
        for (int i = 0; i < 20; ++i) {
            wxTheApp->Yield(true);
            wxMilliSleep(5);
        }
    }
    CHeaderCtrlEx* header_ = nullptr;
};

TEST_F(HeaderCtrlExTest, ColumnsWidthsAndTheColumnUnderAPoint)
{
    ASSERT_EQ(header_->GetColumnCount(), 3u);
    EXPECT_EQ(header_->GetFrame(), 2);
    EXPECT_EQ(header_->GetColumnWidth(0), 120);
    EXPECT_EQ(header_->GetColumnWidth(3), 0) << "past the last column";
    EXPECT_EQ(header_->GetFrameWidth(), 290u);
    EXPECT_EQ(header_->FindColumnByID(3), 2);
    EXPECT_TRUE(header_->Columns().IsColOn(2));

    header_->SetColumnWidth(1, 55, true, false, false);
    EXPECT_EQ(header_->GetColumnWidth(1), 55) << "exactly the width given, not a fitted one";
    EXPECT_EQ(header_->GetFrameWidth(), 265u);
    EXPECT_TRUE(header_->ForbidSetSame()) << "set again once the width is in";

    // A locked column keeps its stored width when asked so, and the lock can be reset with a width change.
    header_->Columns().LockColumn(3);
    bool locked = false;
    EXPECT_EQ(header_->SetColumnWidthInList(2, 10, false, &locked), 0u);
    EXPECT_TRUE(locked);
    int pos = -1;
    EXPECT_EQ(header_->GetColumnWidthByID(3, nullptr, &pos, false), 90);
    header_->SetColumnWidth(2, 70, false, true, true);
    EXPECT_EQ(header_->GetColumnWidthByID(3, nullptr, &pos, false), 70);
    header_->ChangeColumnWidth(1, 0.5);
    EXPECT_EQ(header_->GetColumnWidth(0), 60);

    const int h = header_->GetClientSize().GetHeight();
    struct Hit {
        int x, y, column;
    } hits[] = {{0, 2, 0}, {60, 2, 0}, {61, 2, 1}, {185, 2, 2}, {186, 2, -1}, {10, h, -1}, {10, -1, -1}};
    for (const Hit& hit : hits)
        EXPECT_EQ(header_->ColumnAt(wxPoint(hit.x, hit.y)), hit.column) << hit.x << "," << hit.y;

    // Saved states and widths come back onto the columns by id.
    const wxString saved = header_->SaveColumnsData();
    EXPECT_EQ(saved, "1|1|60|2|1|55|3|1|70|");
    header_->SetColumnsData("2|9|33|");
    header_->ReadColumnsData();
    EXPECT_FALSE(header_->Columns().IsColOn(2)) << "denied now";
    EXPECT_EQ(header_->Columns().SaveColumnsData(), L"1|1|60|2|9|33|3|1|70|");

    header_->RemoveColumns(false);
    EXPECT_EQ(header_->GetColumnCount(), 0u);
    EXPECT_TRUE(header_->Columns().Columns().empty());
}

TEST_F(HeaderCtrlExTest, CellsArePaintedAndTheColumnUnderThePointerHighlighted)
{
    const kortaThemes::ThemePropertyListCtrl colours(0);
    const wxColour highlight = kortaThemes::wxCol(colours.scrollBar.color.knob.highlighted);
    const wxColour border = kortaThemes::wxCol(colours.header.color.border);
    auto paint = [&](const wxRect& shown = wxRect()) {
        wxBitmap bitmap(header_->GetClientSize());
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        header_->PaintHeader(dc, shown);
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    };
    auto at = [](const wxImage& image, int x, int y) {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    };
    const int y = header_->GetClientSize().GetHeight() / 2;

    wxUIActionSimulator mouse;
    mouse.MouseMove(header_->ClientToScreen(wxPoint(150, y)));
    Pump();
    ASSERT_EQ(header_->GetHighlightedColumn(), 1);
    wxImage image = paint();
    EXPECT_EQ(at(image, 125, 2), highlight) << "the column under the pointer";
    EXPECT_NE(at(image, 20, 2), highlight) << "the others take the header's gradient";
    EXPECT_EQ(at(image, 120, 2), border) << "a border line at each column's right";
    EXPECT_EQ(at(image, 350, 2), wxColour(*wxBLACK)) << "nothing right of the last column";

    // Scrolled by 30 pixels the cells move left with the list below them.
    header_->SetScrolledOffset(30);
    image = paint();
    EXPECT_EQ(at(image, 90, 2), border);

    // Painting only a part (what a parent shows of a wide header) paints that part as the whole paint does,
    // border and caption pixels alike, and leaves out the columns wholly outside it.
    const wxRect shown(100, 0, 40, header_->GetClientSize().GetHeight()); // inside the second column
    const wxImage part = paint(shown);
    for (int py = 0; py < shown.height; ++py)
        for (int px = shown.x; px < shown.GetRight(); ++px)
            ASSERT_EQ(at(part, px, py), at(image, px, py)) << px << "," << py;
    for (const int px : {20, 220}) {
        EXPECT_NE(at(image, px, 2), wxColour(*wxBLACK)) << px;
        EXPECT_EQ(at(part, px, 2), wxColour(*wxBLACK)) << px << ": the first and last columns lie wholly outside";
    }
}

} // namespace
