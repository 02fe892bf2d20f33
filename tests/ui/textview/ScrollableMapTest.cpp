// The scrollable difference map of a real compare painted row by row: both sides of a changed row in the
// difference colour a shade apart, a row the left file lacks half in the match colour, the marked row grey and, in
// relation-lines mode, the active row lit only on the focused pane's half.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "TestTextSession.h"
#include "config/Config.h"
#include "foundation/ui/ToolkitColours.h"
#include "textview/ui/ListCtrlDiffMap.h"
#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "ThemedFrameTest.h"

using kortaThemes::ThemeLibrary;

void PrintTo(const wxColour& colour, std::ostream* os);

namespace {

constexpr int kWidth = 20;

class ScrollableMap : public vdtest::ThemedFrameTest {
protected:
    ScrollableMap() : ThemedFrameTest("map", wxSize(300, 300), true) {}
    CListCtrlDiffMap* MakeMap(TestTextViewSession& session, int rows)
    {
        auto* map = new CListCtrlDiffMap(&session, frame_, kLeftMapId, wxPoint(0, 0), wxSize(kWidth, 200));
        map->SetClientSize(kWidth, 200);
        map->UpdateCountPerPage();
        map->SetItemCount(rows, false);
        return map;
    }
    wxImage Paint(CListCtrlDiffMap* map)
    {
        wxBitmap bitmap(map->GetClientSize());
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
        dc.Clear();
        map->PaintRows(dc);
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }
    // The colour of the left and right half of a row, taken in its middle.
    static std::pair<wxColour, wxColour> Halves(const wxImage& image, CListCtrlDiffMap* map, int row)
    {
        const int y = row * map->GetItemHeight() + map->GetItemHeight() / 2;
        auto at = [&](int x) { return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)); };
        return {at(2), at(kWidth - 3)};
    }
    wxColour Match() { return kortaThemes::wxCol(Colours().textCompare.matchText.bg_); }
    wxColour Dark() { return korta_util::GetContrastingShade(kortaThemes::wxCol(Colours().textCompare.differenceText.bg_)); }

};

TEST_F(ScrollableMap, RowsShowBothSidesOfThePair)
{
    // Row 1 changed; rows 3 and 4 added on the right; row 6 exists on neither side.
    ComparedTextPair pair("a\nb\nc\n", "a\nX\nc\nd\ne\n");
    ASSERT_TRUE(pair.compared);
    TestTextViewSession session(pair);
    CListCtrlDiffMap* map = MakeMap(session, 8);
    ASSERT_GT(map->GetItemHeight(), 0);
    ASSERT_NE(Match(), Dark());
    wxImage image = Paint(map);
    struct Case {
        int row;
        wxColour left, right;
        const char* why;
    } cases[] = {
        {0, Match(), Match(), "matching row"},
        {1, Dark(), Dark(), "changed row"},
        {3, Dark(), Dark(), "an added line differs on its map row"},
        {6, Match(), Match(), "a row past both files shows the match colour on both halves"},
    };
    for (const Case& c : cases) {
        auto [left, right] = Halves(image, map, c.row);
        EXPECT_EQ(left, c.left) << "row " << c.row << ": " << c.why;
        EXPECT_EQ(right, c.right) << "row " << c.row << ": " << c.why;
    }

    // The focused (marked) row is grey over everything.
    map->SetItemState(1, LVIS_FOCUSED, LVIS_FOCUSED, 0);
    image = Paint(map);
    EXPECT_EQ(Halves(image, map, 1).first, wxColour(198, 198, 198));
    EXPECT_EQ(Halves(image, map, 1).second, wxColour(198, 198, 198));

    // Filtered views leave the map unpainted.
    session.state.showFilter = 1;
    image = Paint(map);
    EXPECT_EQ(Halves(image, map, 1).first, wxColour(255, 0, 255));
}

TEST_F(ScrollableMap, ActiveRowInRelationLinesModeLightsTheFocusedHalf)
{
    ComparedTextPair pair("a\nb\nc\n", "a\nX\nc\n");
    ASSERT_TRUE(pair.compared);
    TestTextViewSession session(pair);
    CListCtrlDiffMap* map = MakeMap(session, 4);
    const wxColour active = kortaThemes::wxCol(Colours().textCompare.activeLine.bg_);
    map->SetItemState(1, LVIS_DROPHILITED, LVIS_DROPHILITED, 0);
    struct Case {
        bool relationLines;
        int activeView;
        bool leftLit, rightLit;
    } cases[] = {{false, 1, true, true}, {true, 1, true, false}, {true, 2, false, true}};
    for (const Case& c : cases) {
        session.state.relationLines = c.relationLines;
        session.activeView = c.activeView;
        auto [left, right] = Halves(Paint(map), map, 1);
        EXPECT_EQ(left == active, c.leftLit) << c.relationLines << "/" << c.activeView;
        EXPECT_EQ(right == active, c.rightLit) << c.relationLines << "/" << c.activeView;
    }
}

} // namespace
